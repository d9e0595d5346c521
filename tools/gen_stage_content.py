#!/usr/bin/env python3
"""Generates the stage content: area maps, enemy templates and treasure-box templates.

Writes content/StageMap/*.json, content/EnemyObjects/*.json and content/ItemBoxObjects/*.json
from the compact tables below. Run from anywhere; the output is committed.

The roster (which enemies live in which stage, the bosses) follows content/BALANCE.md; item
drop lists are drawn from the item table in content/master when it is present, so rerun this
script after the item table changes.
"""
import json
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")

GROUND_Y = -2.0  # world y of the ground line (feet of hero, enemies, boxes)

# ---------------------------------------------------------------------------------------------
# Story stages: (biome, number of areas, normal enemy numbers, boss enemy number).
# The number of areas grows with the story: 3 at the start, 6 near the end.
STAGES = {
    1: ("Meadow", 3, [1, 2, 3], 4),
    2: ("Meadow", 3, [1, 2, 3, 5], 6),
    3: ("Forest", 3, [5, 7, 8], 9),
    4: ("Forest", 3, [7, 8, 10], 11),
    5: ("Forest", 4, [10, 12, 13], 14),
    6: ("Cave", 4, [12, 13, 15], 16),
    7: ("Cave", 4, [15, 17, 18], 19),
    8: ("Cave", 4, [17, 18, 21], 20),
    9: ("Desert", 4, [21, 22, 23], 24),
    10: ("Desert", 5, [22, 23, 25], 26),
    11: ("Desert", 5, [25, 27, 28], 29),
    12: ("Snow", 5, [27, 28, 30], 31),
    13: ("Snow", 5, [30, 32, 33], 34),
    14: ("Snow", 5, [32, 33, 35], 36),
    15: ("Volcano", 5, [35, 37, 38], 39),
    16: ("Volcano", 5, [37, 38, 43], 40),
    17: ("Volcano", 6, [43, 44, 47], 41),
    18: ("Castle", 6, [44, 47, 48], 42),
    19: ("Castle", 6, [48, 49, 50], 45),
    20: ("Castle", 6, [49, 50, 51], 46),
    21: ("Meadow", 6, [51, 52, 53], 54),
    22: ("Cave", 6, [52, 53, 55], 56),
    23: ("Snow", 6, [55, 58, 59], 57),
    24: ("Volcano", 6, [58, 59, 60, 61], 62),
    25: ("Castle", 6, [60, 61, 63, 64], 65),
}

# Quests: (biome, normal enemies, bosses in boss-number order). Boss pairs follow the quest
# boss table of the game state.
QUESTS = {
    1: ("Forest", [7, 8, 10, 12], [20, 40, 26]),
    2: ("Desert", [22, 23, 25, 27], [41, 57]),
    3: ("Snow", [30, 32, 33], [39]),
    4: ("Volcano", [44, 47, 48, 66], [42, 45, 46]),
    5: ("Castle", [61, 63, 64, 67], [68, 69, 70]),
}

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


def enemy_tier():
    """Stage level of every enemy: the first story stage it appears in (quests: their range)."""
    tier = {}
    for s, (_, _, normals, boss) in sorted(STAGES.items()):
        for e in normals + [boss]:
            tier.setdefault(e, s)
    quest_tier = {1: 8, 2: 12, 3: 15, 4: 20, 5: 25}
    for q, (_, normals, bosses) in QUESTS.items():
        for e in normals + bosses:
            tier.setdefault(e, quest_tier[q])
    for e in range(1, 71):
        tier.setdefault(e, 25)
    return tier


def boss_set():
    bosses = {boss for (_, _, _, boss) in STAGES.values()}
    for (_, _, qb) in QUESTS.values():
        bosses.update(qb)
    return bosses


def attack_pattern(rng, e, t, is_boss):
    """A repeating attack list that grows in variety and danger with the enemy's stage level."""
    if not is_boss:
        if t <= 3:
            return [PLAIN, PLAIN, rng.choice(NAMED_EARLY)]
        if t <= 7:
            return [PLAIN, rng.choice(NAMED_EARLY), PLAIN, rng.choice(NAMED_POISON + NAMED_PARALYSIS)]
        if t <= 14:
            return [PLAIN, rng.choice(NAMED_STRONG), PLAIN, rng.choice(NAMED_ELEMENT + NAMED_POISON)]
        if t <= 20:
            return [PLAIN, rng.choice(NAMED_ELEMENT), rng.choice(NAMED_PARALYSIS + NAMED_POISON), PLAIN,
                    rng.choice(NAMED_STRONG)]
        return [PLAIN, rng.choice(NAMED_LATE), PLAIN, rng.choice(NAMED_ELEMENT), rng.choice(NAMED_LATE)]
    # Bosses: a named attack, a skill with cut-in, and from the middle of the story fixed-damage
    # blows that ignore defence.
    if t <= 4:
        return [PLAIN, rng.choice(NAMED_EARLY), PLAIN, rng.choice([27, 36])]
    if t <= 9:
        return [PLAIN, rng.choice(NAMED_POISON + NAMED_PARALYSIS), rng.choice(NAMED_STRONG), rng.choice(SKILL_MID)]
    if t <= 16:
        return [PLAIN, rng.choice(NAMED_ELEMENT), rng.choice(SKILL_MID), PLAIN, rng.choice(NAMED_STRONG),
                rng.choice(SKILL_MID)]
    if t <= 20:
        return [PLAIN, rng.choice(NAMED_LATE), rng.choice(SKILL_FIXED), rng.choice(NAMED_ELEMENT), PLAIN,
                rng.choice(SKILL_MID)]
    pattern = [PLAIN, rng.choice(NAMED_LATE), rng.choice(SKILL_LATE), rng.choice(NAMED_FIXED), PLAIN,
               rng.choice(SKILL_MID)]
    if e == 70:
        pattern.append(SKILL_FINAL)
    return pattern


# ---------------------------------------------------------------------------------------------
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
    weights = {1: 60, 2: 50, 3: 40, 4: 25, 5: 12, 6: 6, 7: 2}
    nos = [p[0] for p in pick]
    table = [weights.get(p[1], 10) * (2 if is_boss and p[1] >= 4 else 1) for p in pick]
    return nos, table


def write(rel, obj):
    path = os.path.join(CONTENT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def gen_enemies(rng, items):
    tier = enemy_tier()
    bosses = boss_set()
    for e in range(1, 71):
        t = tier[e]
        is_boss = e in bosses
        nos, table = drop_list(rng, items, t, is_boss)
        write(f"EnemyObjects/Enemy{e}", {
            "enemyId": e,
            "boss": is_boss,
            "enemyAttackTime": round((2.2 if is_boss else 2.8) - min(t, 25) * 0.02, 2),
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
        m["bossTrigger"] = {"x": round(trigger, 2), "bossBGMNo": 3 if t < 20 else 4}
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
    quest_tier = {1: 8, 2: 12, 3: 15, 4: 20, 5: 25}
    for q, (biome, normals, bosses) in QUESTS.items():
        t = quest_tier[q]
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
    rng = random.Random(20261222)
    gen_enemies(rng, ITEMS)
    gen_maps(rng)
    gen_boxes()
    print("gen_stage_content: wrote", len(STAGES), "stages,", len(QUESTS), "quests, 70 enemies")
