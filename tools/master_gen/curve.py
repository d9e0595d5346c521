"""The balance curve: the hero a player has at each stage, and the enemy numbers derived from it.

Model of the hero at the start of story stage s (a player who cleared every stage and quest once):
  level L(s): 2s - 1 up to stage 20, then three levels a stage (stages 21-25 are longer), plus
  the levels the quests played before it bring (QUEST_LEVELS).
  status: the 5 points of each level spread 2 STR, 1 VIT, 1 AGI, 1 INT.
  gear: the weapon and armour that the stages before s drop (rarity 2-3).
Hero formulas (character statistics): HP = 5(L + VIT) + 20, attack = L + STR - 4 .. 2L + STR - 2,
defence = L/2 + 0.6(AGI - 5) + 2 + armour, evasion = L + AGI - 5.
"""

LEVEL_CAP = 99


# Levels the quests bring on top of the story, by the first story stage played after them
# (measured with the autoplayer: quest 1 after stage 16, quests 2 and 3 after stage 18,
# quest 4 after stage 21).
QUEST_LEVELS = {17: 1.0, 19: 3.0, 22: 2.0}


def quest_levels(s):
    return sum(v for first, v in QUEST_LEVELS.items() if s >= first)


def story_level(s):
    s = float(s)
    if s <= 20:
        return 2 * s - 1
    return 39 + 3 * (s - 20)


def level_at(s):
    """Entry level of story stage s for a player who clears every stage and quest once."""
    return story_level(s) + quest_levels(s)


def story_exp(t):
    """Experience one run of stage t must bring: its own levels, not those of the quests."""
    return exp_between(level_at(t), story_level(t + 1) + quest_levels(t))


def hero(s, gear_stage=None):
    """The model hero at stage s (fractional: partway through it); gear_stage is the stage
    whose start decides the gear (default s)."""
    L = level_at(s)
    p = 5 * (L - 1)
    st, vit, agi, intl = 5 + 0.4 * p, 5 + 0.2 * p, 5 + 0.2 * p, 5 + 0.2 * p
    # The first stages drop rarity 1-2 gear; from stage 4 on a player wears rarity 2-3.
    s = s if gear_stage is None else gear_stage
    r = min(2.5, 1 + 0.5 * (s - 1))
    w = weapon_avg(max(1.0, s - 1), r) if s >= 2 else 0.0
    a = armour_def(max(1.0, s - 1), r) if s >= 2 else 0.0
    return {
        "L": L,
        "hp": 5 * (L + vit) + 20,
        "sp": 2 * L + 3 * intl - 7,
        "slash": (L + st - 4 + 2 * L + st - 2) / 2 + w,
        "def": L / 2 + 0.6 * (agi - 5) + 2 + a,
        "avd": L + agi - 5,
        "str": st,
        "agi": agi,
    }


def weapon_avg(d, r):
    """Average attack of a weapon of drop level d and rarity r."""
    return (6 + 5.2 * (d - 1)) * (0.9 + 0.1 * r)


def armour_def(d, r):
    return (3 + 3 * (d - 1)) * (0.9 + 0.1 * r)


def next_exp(lv):
    if lv >= LEVEL_CAP:
        return 0
    return int(round(10 + 5 * lv + 0.8 * lv * lv))


def exp_between(l0, l1):
    total, lv = 0.0, l0
    while lv < l1:
        step = min(1.0, l1 - lv)
        total += next_exp(int(lv)) * step
        lv += step
    return total


# Enemies a run meets: areas x enemies per area (3 slots before stage 10, 4 after; one slot
# usually a box), plus the boss. BOSS_EXP_SHARE boss = that many normals' experience.
BOSS_EXP_SHARE = 5.0


def normals_per_run(s, areas):
    per_area = 1.9 if s < 10 else 2.45
    return areas * per_area


def coins(t):
    return int(round(6 + 3.6 * t + 0.21 * t * t))


def skill_scale(t, boss):
    """Weapons from stage 3 on carry multi-hit skills that roughly double the damage a hero
    deals over a fight (late ones more), so enemy HP grows by this on top of the slash curve."""
    ramp = min(1.0, max(0.0, (t - 2) / 11))
    late = min(1.0, max(0.0, (t - 13) / 10))  # the cut-in finishers of the last weapons
    return 1 + ramp * (1.6 if boss else 1.0) + late * (1.0 if boss else 0.3)
