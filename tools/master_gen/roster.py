"""Who lives where: story stages, quests, enemy families and elements, and the curve targets.

The stage content generator (tools/gen_stage_content.py) and the art factory
(src/art/EnemyArt.cpp) follow the same roster; content/BALANCE.md is written from here.
"""

# Story stages: biome, number of areas, normal enemy numbers, boss enemy number.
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

# Quests: biome, normal enemies, bosses in boss-number order (the game state's boss table).
QUESTS = {
    1: ("Forest", [7, 8, 10, 12], [20, 40, 26]),
    2: ("Desert", [22, 23, 25, 27], [41, 57]),
    3: ("Snow", [30, 32, 33], [39]),
    4: ("Volcano", [44, 47, 48, 66], [42, 45, 46]),
    5: ("Castle", [61, 63, 64, 67], [68, 69, 70]),
}
# Stage level a quest plays at (its rumor opens after stage 0 / 18 / 18 / 20 / 25; the grade-1
# rumor meets the stage-16 boss, so it is played after that stage).
QUEST_TIER = {1: 17, 2: 19, 3: 19, 4: 22, 5: 27}

# Stages whose clear opens a town or a rumor level, and the last story stage.
MILESTONES = {4, 10, 14, 18, 20, 25}

# Family and element of every enemy (element 0 none, 1 fire, 2 thunder, 3 water, 6 poison),
# as the art factory draws them.
SPEC = [
    ("Slime", 0), ("Beast", 0), ("Bug", 0), ("Slime", 0),  # 1-4
    ("Plant", 0), ("Beast", 0), ("Bug", 6), ("Plant", 6),  # 5-8
    ("Plant", 6), ("Beast", 0), ("Bug", 6), ("Spirit", 0),  # 9-12
    ("Slime", 6), ("Beast", 0), ("Undead", 0), ("Golem", 0),  # 13-16
    ("Bug", 0), ("Golem", 0), ("Undead", 0), ("Spirit", 6),  # 17-20
    ("Slime", 3), ("Bug", 2), ("Undead", 2), ("Golem", 2),  # 21-24
    ("Beast", 2), ("Dragon", 2), ("Spirit", 2), ("Mage", 2),  # 25-28
    ("Mage", 2), ("Beast", 3), ("Golem", 3), ("Spirit", 3),  # 29-32
    ("Slime", 3), ("Dragon", 3), ("Knight", 3), ("Beast", 3),  # 33-36
    ("Golem", 1), ("Spirit", 1), ("Dragon", 1), ("Golem", 1),  # 37-40
    ("Mage", 1), ("Knight", 0), ("Slime", 1), ("Bug", 1),  # 41-44
    ("Undead", 0), ("Dragon", 2), ("Beast", 1), ("Knight", 0),  # 45-48
    ("Mage", 0), ("Undead", 6), ("Knight", 2), ("Spirit", 0),  # 49-52
    ("Golem", 2), ("Beast", 2), ("Bug", 3), ("Golem", 3),  # 53-56
    ("Plant", 3), ("Plant", 1), ("Mage", 3), ("Dragon", 0),  # 57-60
    ("Knight", 1), ("Spirit", 1), ("Undead", 3), ("Golem", 1),  # 61-64
    ("Dragon", 1), ("Slime", 2), ("Mage", 6), ("Knight", 2),  # 65-68
    ("Mage", 0), ("Dragon", 0),  # 69-70
]

ELEMENT_NAME = {0: "none", 1: "fire", 2: "thunder", 3: "water", 6: "poison"}


def bosses():
    b = {boss for (_, _, _, boss) in STAGES.values()}
    for (_, _, qb) in QUESTS.values():
        b.update(qb)
    return b


def tiers():
    """Stage level of every enemy: the first story stage it appears in; quest-only ones by quest.
    The three final quest bosses rise by half a stage each so that Enemy070 leads them."""
    tier = {}
    for s, (_, _, normals, boss) in sorted(STAGES.items()):
        for e in normals + [boss]:
            tier.setdefault(e, float(s))
    tier.setdefault(66, 20.0)
    tier.setdefault(67, 26.0)
    tier.setdefault(68, 27.0)
    tier.setdefault(69, 27.5)
    tier.setdefault(70, 28.0)
    assert len(tier) == 70, sorted(set(range(1, 71)) - set(tier))
    return tier


def appearances():
    """Where each enemy appears: list of "S<n>" / "Q<n>" labels."""
    where = {e: [] for e in range(1, 71)}
    for s, (_, _, normals, boss) in sorted(STAGES.items()):
        for e in normals + [boss]:
            where[e].append(f"S{s}")
    for q, (_, normals, qb) in sorted(QUESTS.items()):
        for e in normals + qb:
            where[e].append(f"Q{q}")
    return where
