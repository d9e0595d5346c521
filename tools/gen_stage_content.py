#!/usr/bin/env python3
"""Generates the stage content: area maps, enemy templates and treasure-box templates.

Writes content/StageMap/*.json, content/EnemyObjects/*.json and content/ItemBoxObjects/*.json
from the compact tables below. Run from anywhere; the output is committed.

The roster (which enemies live in which stage, the bosses, families, elements and stage
levels) and the hero curve are those of tools/master_gen/, which the master tables are written
from; item drop lists are drawn from the item table in content/master when it is present, so
rerun this script after the item table changes.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from master_gen import curve, roster  # noqa: E402
from master_gen.roster import QUESTS, STAGES  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")

GROUND_Y = -2.0  # world y of the ground line (feet of hero, enemies, boxes)

# Map levels of the quests: the level their area maps and treasure boxes are laid out for.
QUEST_MAP_LEVEL = {1: 8, 2: 12, 3: 15, 4: 20, 5: 25}

AREA_VARIANTS = 3  # regular areas per stage or quest: <n>_1 .. <n>_3

# ---------------------------------------------------------------------------------------------
# Enemy attack numbers by kind (the enemy fighter classifies 1..53).
PLAIN = 0
NAMED_EARLY = [1, 2, 3, 4]
NAMED_POISON = [5, 7, 9, 11]
NAMED_PARALYSIS = [6, 8, 10, 12, 13]
NAMED_STRONG = [14, 17, 19, 20]
NAMED_ELEMENT = [15, 16, 18, 21, 22, 23, 24, 25]
SKILL_MID = [27, 29, 30, 31, 32, 33, 34, 35, 36]
SKILL_FIXED = [26, 28, 38]
NAMED_LATE = [39, 40, 44, 46, 47, 49, 51, 52]
NAMED_FIXED = [41, 43, 45]
SKILL_LATE = [37, 48, 50, 53]
SKILL_FINAL = 42


ELEMENT_NAMED = {"fire": [16, 18, 21], "thunder": [22, 24], "water": [15, 23, 25], "poison": NAMED_POISON}
ELEMENT_SKILL = {"fire": [32, 33], "thunder": [29, 30, 35], "water": [34], "poison": [27, 31], "none": [27, 31, 36]}


# Drop weight of an item by its rarity: rarer items drop less often.
RARITY_WEIGHT = {1: 60, 2: 50, 3: 40, 4: 25, 5: 12, 6: 6, 7: 2}

# What the battle rules make of each attack number: (damage factor on the attack roll, fixed
# damage, ignores defence, is a skill). A boss's skill lands twice; the rest once.
ATTACK_RULES = {a: (1.0, 0, False, False) for a in range(0, 54)}
ATTACK_RULES.update({a: (1.2, 0, False, False) for a in (1, 2, 3, 4, 39)})
ATTACK_RULES.update({a: (1.3, 0, False, False) for a in (14, 17, 18, 19)})
ATTACK_RULES.update({20: (1.3, 0, True, False), 21: (1.1, 0, False, False), 22: (1.1, 0, False, False),
                     23: (1.1, 0, False, False), 24: (1.15, 0, False, False), 25: (1.2, 0, False, False),
                     47: (1.4, 0, False, False), 49: (1.25, 0, False, False)})
ATTACK_RULES.update({41: (0, 750, True, False), 43: (0, 600, True, False), 45: (0, 650, True, False)})
ATTACK_RULES.update({27: (1.3, 0, False, True), 29: (1.3, 0, False, True), 30: (1.2, 0, False, True),
                     31: (1.3, 0, True, True), 32: (1.25, 0, False, True), 33: (1.25, 0, False, True),
                     34: (1.3, 0, False, True), 35: (1.3, 0, False, True), 36: (1.0, 0, False, True),
                     50: (1.4, 0, False, True)})
ATTACK_RULES.update({26: (0, 350, True, True), 28: (0, 360, True, True), 38: (0, 340, True, True),
                     37: (0, 600, True, True), 48: (0, 500, True, True), 53: (0, 900, True, True),
                     42: (0, 4599, True, True)})

# Attacks with an element: a hero without that resistance takes 1.3 times as much.
ELEMENTAL = {15, 16, 18, 21, 22, 23, 24, 25, 39, 49, 29, 30, 32, 33, 34, 35, 50}

# No single enemy action (one blow, or a whole skill) may take more than this share of the HP
# of a hero of the enemy's level, critical hits included, before poison.
FAIR_SHARE = 0.45


def action_damage(a, atk, hero, is_boss, poisons):
    """The most one action takes at the top of the roll: one of its hits critical (both hits of a
    boss skill critical is a one-in-a-hundred chance), poisoned if the enemy can poison."""
    factor, fixed, ignores_def, is_skill = ATTACK_RULES.get(a, (1.0, 0, False, False))
    blow = (fixed if fixed else atk * (factor or 1.0)) * (1.5 if poisons else 1.0)
    if a in ELEMENTAL:
        blow *= 1.3
    guard = 0 if ignores_def else hero["def"]
    crit = max(1.0, blow * 1.25 - guard)  # a critical hit raises fixed damage too
    plain = max(1.0, blow - guard)
    return crit + (plain if is_skill and is_boss else 0)


POISONING = {5, 7, 9, 11, 44, 46, 51}


def first_met(e):
    """The stage level at which a player first meets the enemy: its first story stage, or the
    level a quest it appears in is played at, whichever comes first."""
    levels = [s for s, (_, _, normals, boss) in STAGES.items() if e in normals + [boss]]
    levels += [roster.QUEST_TIER[q] for q, (_, normals, bosses) in QUESTS.items() if e in normals + bosses]
    return min(levels)


def fair(attacks, e, t, is_boss, poisons):
    """Only the attacks a hero meeting the enemy for the first time takes without losing more
    than FAIR_SHARE of his HP (poisoned, when the enemy can poison him)."""
    atk = ENEMY_ATK.get(e)
    if atk is None:
        return attacks
    hero = curve.hero(min(t, first_met(e)))
    # An attack no harder than the enemy's plain blow adds no danger, whatever the blow is.
    limit = max(FAIR_SHARE * hero["hp"], action_damage(PLAIN, atk, hero, is_boss, poisons))
    return [a for a in attacks if action_damage(a, atk, hero, is_boss, poisons) <= limit]


def attack_pattern(rng, e, t, is_boss):
    """A repeating attack list: named attacks of the enemy's element and tier, plain blows
    between them, and for bosses skills with cut-in; fixed-damage blows only late."""
    family, element_no = roster.SPEC[e - 1]
    element = roster.ELEMENT_NAME[element_no]
    if t <= 5:
        named = NAMED_EARLY[:]
        if element == "poison":
            named = NAMED_POISON
        elif family in ("Spirit", "Golem", "Mage"):
            named = NAMED_EARLY + NAMED_PARALYSIS[:2]
    elif t < 18:
        named = ELEMENT_NAMED.get(element, NAMED_STRONG) + NAMED_STRONG[:2]
        if family in ("Spirit", "Mage"):
            named = named + NAMED_PARALYSIS[2:]
    else:
        named = NAMED_LATE + ELEMENT_NAMED.get(element, [])
        if t >= 21 and (is_boss or e >= 60):
            named = named + NAMED_FIXED
    # Only poison enemies poison: a poisoned hero takes half again from every later blow.
    poisons = element == "poison"
    if not poisons:
        named = [a for a in named if a not in POISONING]
    named = fair(named, e, t, is_boss, poisons) or [PLAIN]
    if not is_boss:
        if t <= 3:
            return [PLAIN, PLAIN, rng.choice(named)]
        return [PLAIN, rng.choice(named), PLAIN, rng.choice(named)]
    skills = ELEMENT_SKILL.get(element, ELEMENT_SKILL["none"])[:]
    if t >= 18:
        skills += SKILL_FIXED
    if t >= 21:
        skills += [37, 48, 50]
    # A boss with no skill its first opponent could take strikes plainly instead.
    skills = fair(skills, e, t, is_boss, poisons) or fair(SKILL_MID, e, t, is_boss, poisons) or [PLAIN]
    pattern = [PLAIN, rng.choice(named), rng.choice(skills)]
    if t > 4:
        pattern += [PLAIN, rng.choice(named), rng.choice(skills)]
    if e == 70:  # the last quest boss ends its long pattern with its strongest finishers
        pattern += [PLAIN, rng.choice(named)] + (fair([53, 42], e, t, is_boss, poisons) or [rng.choice(skills)])
    return pattern


def load_enemy_drops():
    """Item numbers each enemy drops: the item keys of its enemy-table row."""
    path = os.path.join(CONTENT, "master", "Entity_EnemyData_Normal.json")
    items = os.path.join(CONTENT, "master", "Entity_ItemData.json")
    try:
        with open(path, encoding="utf-8") as f:
            enemies = json.load(f)["sheets"][0]["list"]
        with open(items, encoding="utf-8") as f:
            by_key = {r["ItemName"]: i + 1 for i, r in enumerate(json.load(f)["sheets"][0]["list"])}
    except (OSError, ValueError, KeyError, IndexError):
        return {}
    drops = {}
    for i, row in enumerate(enemies):
        nos = [by_key[k.strip()] for k in str(row.get("DropItems", "")).split(",") if k.strip() in by_key]
        if nos:
            drops[i + 1] = nos
    return drops


def load_enemy_atk():
    """Attack value of every enemy of the master enemy table (empty without the table)."""
    path = os.path.join(CONTENT, "master", "Entity_EnemyData_Normal.json")
    try:
        with open(path, encoding="utf-8") as f:
            return {int(r["No"]): int(r["Atk"]) for r in json.load(f)["sheets"][0]["list"]}
    except (OSError, ValueError, KeyError, IndexError):
        return {}


def load_items():
    """(item number, rarity, drop level) of every item of the master item table, or a fallback."""
    master = os.path.join(CONTENT, "master")
    if os.path.isdir(master):
        for name in sorted(os.listdir(master)):
            if not name.endswith(".json"):
                continue
            try:
                with open(os.path.join(master, name), encoding="utf-8") as f:
                    data = json.load(f)
                rows = data["sheets"][0]["list"]
            except (OSError, ValueError, KeyError, IndexError, TypeError):
                continue
            if rows and isinstance(rows[0], dict) and "RareLv" in rows[0] and "ItemName" in rows[0]:
                return [(i + 1, int(r.get("RareLv", 1)), int(r.get("DropLv", 1) or 1)) for i, r in enumerate(rows)]
    print("gen_stage_content: no item table found, using a provisional list of 60 items", file=sys.stderr)
    return [(i, min(7, 1 + (i - 1) // 9), 1 + (i - 1) // 3) for i in range(1, 61)]


def drop_list(rng, items, t, is_boss):
    """Items whose drop level fits the enemy's stage level; rarer ones weigh less."""
    lo, hi = max(1, t - 4), t + (3 if is_boss else 1)
    pool = [it for it in items if lo <= it[2] <= hi]
    if len(pool) < 3:
        pool = sorted(items, key=lambda it: abs(it[2] - t))[:6]
    rng.shuffle(pool)
    pick = sorted(pool[: 4 if is_boss else 3])
    nos = [p[0] for p in pick]
    table = [RARITY_WEIGHT.get(p[1], 10) * (2 if is_boss and p[1] >= 4 else 1) for p in pick]
    return nos, table


def write(rel, obj):
    path = os.path.join(CONTENT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def gen_enemies(rng, items):
    tier = roster.tiers()
    bosses = roster.bosses()
    drops = load_enemy_drops()
    rarity = {it[0]: it[1] for it in items}
    for e in range(1, 71):
        t = int(tier[e])
        is_boss = e in bosses
        if e in drops:
            nos = drops[e]
            table = [RARITY_WEIGHT.get(rarity.get(n, 1), 10) for n in nos]
        else:
            nos, table = drop_list(rng, items, t, is_boss)
        write(f"EnemyObjects/Enemy{e}", {
            "enemyId": e,
            "boss": is_boss,
            # Bosses from stage 5 on strike often and less hard each time, so that no single
            # blow or skill decides the fight and a potion can still answer.
            "enemyAttackTime": round(((2.2 if t < 5 else 1.3) if is_boss else 2.8) - min(t, 25) * 0.02, 2),
            "initEnemyAttackMaxTime": 1.4,
            "enemyAttackPatterns": attack_pattern(rng, e, t, is_boss),
            "dropItemNos": nos,
            "dropItemWeightTable": table,
        })


def box_choices(items, t):
    """Box contents: HP and SP recovery and a few items of the stage's level."""
    near = [it for it in items if abs(it[2] - t) <= 2 and it[1] <= 5] or items[:3]
    near = near[:3]
    return [-1, -2] + [it[0] for it in near], [40, 30] + [10] * len(near)


def area(rng, biome, wave_max, normals, t, sub, exits, boss=None):
    """One area map. Regular areas end in an exit; the end area holds the boss behind a trigger."""
    slots = []
    n_slots = 3 if t < 10 else 4
    x = 7.0
    box_nos, box_w = box_choices(ITEMS, t)
    for i in range(n_slots):
        is_box_slot = i == 1 or (n_slots == 4 and i == 3 and rng.random() < 0.5)
        enemies = sorted(rng.sample(normals, min(len(normals), 3)))
        if is_box_slot:
            kinds, kind_w = [1, 0, 2], [6, 3, 1]
        else:
            kinds, kind_w = [0, 1, 2], [8, 1, 1]
        slots.append({
            "x": round(x, 2), "y": GROUND_Y,
            "createTypeNos": kinds, "createTypeWeightTable": kind_w,
            "choiceNos1": enemies, "choiceWeightTable1": [4, 3, 3][: len(enemies)],
            "choiceNos2": box_nos, "choiceWeightTable2": box_w,
            "clearFlg": False, "bossFlg": False,
        })
        x += rng.uniform(6.0, 8.0)
    m = {"biome": biome, "groundY": GROUND_Y, "slots": slots}
    if boss is None:
        end = x + 2.0
        m["warp"] = {"x": round(end, 2), "waveNos": exits, "waveWeightTable": [1] * len(exits)}
    else:
        trigger = x - 1.0
        end = x + 6.0
        m["bossTrigger"] = {"x": round(trigger, 2), "bossBGMNo": 3 if t < 15 else 4 if t <= 20 else 5}
        m["slots"].append({
            "x": round(x + 2.5, 2), "y": GROUND_Y,
            "createTypeNos": [0], "createTypeWeightTable": [1],
            "choiceNos1": [boss], "choiceWeightTable1": [1],
            "choiceNos2": [-1], "choiceWeightTable2": [1],
            "clearFlg": True, "bossFlg": True,
        })
    m["stageData"] = {"stageWaveMax": wave_max, "areaMin": -3.0, "areaMax": round(end + 3.0, 2)}
    return m


def gen_maps(rng):
    for s, (biome, waves, normals, boss) in STAGES.items():
        for sub in range(1, AREA_VARIANTS + 1):
            exits = [a for a in range(2, AREA_VARIANTS + 1) if a != sub] or [2]
            write(f"StageMap/Stage{s}_{sub}", area(rng, biome, waves, normals, s, sub, exits))
        write(f"StageMap/Stage{s}_End", area(rng, biome, waves, normals, s, 0, [], boss))
    for q, (biome, normals, bosses) in QUESTS.items():
        t = QUEST_MAP_LEVEL[q]
        for sub in range(1, AREA_VARIANTS + 1):
            exits = [a for a in range(2, AREA_VARIANTS + 1) if a != sub] or [2]
            # A quest's number of areas comes from its record; the map's own setting is a default.
            write(f"StageMap/Quest{q}_{sub}", area(rng, biome, 2, normals, t, sub, exits))
        for b, boss in enumerate(bosses, start=1):
            write(f"StageMap/Quest{q}_End{b}", area(rng, biome, 2, normals, t, 0, [], boss))


def gen_boxes():
    for n in (1, 2, 3):
        write(f"ItemBoxObjects/ItemBox{n}", {"itemBoxType": n})


if __name__ == "__main__":
    ITEMS = load_items()
    ENEMY_ATK = load_enemy_atk()
    rng = random.Random(20261222)
    gen_enemies(rng, ITEMS)
    gen_maps(rng)
    gen_boxes()
    print("gen_stage_content: wrote", len(STAGES), "stages,", len(QUESTS), "quests, 70 enemies")
