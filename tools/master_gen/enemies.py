"""Enemy names and the enemy table rows computed from the roster and the curve."""
from . import curve, roster

# English, Japanese names of enemies 1..70.
NAMES = [
    ("Green Slime", "グリーンスライム"),
    ("Horned Rabbit", "ツノウサギ"),
    ("Meadow Beetle", "ノハラカブト"),
    ("King Slime", "キングスライム"),
    ("Mandrake", "マンドラゴラ"),
    ("Alpha Wolf", "群れ長オオカミ"),
    ("Venom Hornet", "ドクバチ"),
    ("Toxic Toadstool", "ドクキノコ"),
    ("Blight Treant", "毒樹トレント"),
    ("Wild Boar", "ワイルドボア"),
    ("Queen Hornet", "女王バチ"),
    ("Will-o'-Wisp", "ウィルオウィスプ"),
    ("Poison Slime", "ポイズンスライム"),
    ("Owlbear", "アウルベア"),
    ("Skeleton", "スケルトン"),
    ("Stone Golem", "ストーンゴーレム"),
    ("Cave Centipede", "オオムカデ"),
    ("Rock Puppet", "ロックパペット"),
    ("Bone Captain", "骸骨隊長"),
    ("Miasma Wraith", "瘴気のレイス"),
    ("Aqua Slime", "アクアスライム"),
    ("Spark Scorpion", "スパークサソリ"),
    ("Thunder Mummy", "雷帯びのマミー"),
    ("Thunder Colossus", "雷鳴のコロッサス"),
    ("Thunder Jackal", "イカヅチジャッカル"),
    ("Storm Wyvern", "ストームワイバーン"),
    ("Spark Sprite", "スパークスプライト"),
    ("Thunder Adept", "雷の術士"),
    ("Lightning Sorcerer", "雷光の魔術師"),
    ("Frost Wolf", "フロストウルフ"),
    ("Ice Golem", "アイスゴーレム"),
    ("Frost Spirit", "氷の精霊"),
    ("Ice Slime", "アイススライム"),
    ("Frost Drake", "フロストドレイク"),
    ("Frost Knight", "フロストナイト"),
    ("Yeti Lord", "イエティロード"),
    ("Magma Golem", "マグマゴーレム"),
    ("Flame Spirit", "炎の精霊"),
    ("Crimson Drake", "紅蓮のドレイク"),
    ("Molten Colossus", "溶岩のコロッサス"),
    ("Flame Archmage", "炎の大魔導士"),
    ("Black Knight", "黒騎士"),
    ("Magma Slime", "マグマスライム"),
    ("Blaze Mantis", "ブレイズマンティス"),
    ("Lich", "リッチ"),
    ("Tempest Dragon", "嵐竜テンペスト"),
    ("Hellhound", "ヘルハウンド"),
    ("Cursed Armor", "呪われた鎧"),
    ("Dark Sorcerer", "闇の魔術師"),
    ("Plague Ghoul", "疫病のグール"),
    ("Storm Knight", "嵐の騎士"),
    ("Phantom", "ファントム"),
    ("Rune Golem", "ルーンゴーレム"),
    ("Storm Behemoth", "ストームベヒモス"),
    ("Tide Scorpion", "潮騒のサソリ"),
    ("Crystal Colossus", "水晶のコロッサス"),
    ("Elder Treant", "エルダートレント"),
    ("Inferno Lily", "業火の百合"),
    ("Tide Witch", "潮の魔女"),
    ("Wyvern", "ワイバーン"),
    ("Blaze Knight", "業火の騎士"),
    ("Ifrit", "イフリート"),
    ("Drowned Revenant", "水底の亡者"),
    ("Obsidian Golem", "黒曜のゴーレム"),
    ("Inferno Dragon", "業火竜インフェルノ"),
    ("Plasma Slime", "プラズマスライム"),
    ("Hex Witch", "呪詛の魔女"),
    ("Dread Paladin", "堕ちた聖騎士"),
    ("Rune Eater", "ルーンイーター"),
    ("Ancient Dragon", "太古の竜"),
]
assert len(NAMES) == 70

# hp, atk, def, accuracy multipliers and resistance to slashes (percent) by family.
FAMILY = {
    "Slime": (0.9, 0.9, 0.6, 0.9, 0),
    "Beast": (1.0, 1.15, 0.9, 1.1, 0),
    "Bug": (0.8, 1.0, 1.3, 1.0, 0),
    "Plant": (1.2, 0.9, 0.8, 0.9, 0),
    "Undead": (1.1, 1.0, 1.0, 0.95, 15),
    "Golem": (1.25, 1.0, 1.6, 0.85, 20),
    "Spirit": (0.85, 1.05, 0.5, 1.1, 40),
    "Knight": (1.1, 1.1, 1.4, 1.05, 10),
    "Mage": (0.85, 1.2, 0.7, 1.1, 0),
    "Dragon": (1.35, 1.2, 1.2, 1.05, 10),
}

# Element resistances (fire, thunder, water). 30 is neutral (x1.0), 0 a weakness (x1.3),
# 70 strong (x0.6), 120 nearly immune (x0.1).
FAMILY_RG = {
    "Slime": (30, 30, 30),
    "Beast": (0, 30, 30),
    "Bug": (0, 30, 50),
    "Plant": (0, 50, 70),
    "Undead": (0, 30, 60),
    "Golem": (70, 0, 30),
    "Spirit": (50, 50, 50),
    "Knight": (30, 0, 40),
    "Mage": (50, 50, 50),
    "Dragon": (50, 40, 40),
}


# Bosses that a player who never heals reaches levels above the curve (every lost run before
# brings experience and gear, and the quests before stage 19 bring more): stage level -> HP
# factor and added share of the hero's HP per hit.
BOSS_LIFT = {t: (1.2, 0.02) for t in range(10, 18)} | {19: (1.4, 0.03)}


def resistances(family, element):
    f, t, w = FAMILY_RG[family]
    if element == 1:  # fire: water puts it out
        f, w = 120, 0
    elif element == 2:  # thunder: fire scatters the storm
        t, f = 120, 0
    elif element == 3:  # water / ice: thunder runs through it, fire barely warms it
        w, t, f = 120, 0, max(f, 60)
    return f, t, w


def rows(drops):
    """Enemy table rows; drops maps an enemy number to its list of item name keys."""
    tier = roster.tiers()
    boss_set = roster.bosses()
    milestone_bosses = {roster.STAGES[s][3] for s in roster.MILESTONES} | {68, 69, 70}
    out = []
    for e in range(1, 71):
        t = tier[e]
        fam, el = roster.SPEC[e - 1]
        mh, ma, md, mc, rga = FAMILY[fam]
        is_boss = e in boss_set
        strong = e in milestone_bosses
        # A boss is met at the end of its stage, when the hero has most of the stage's levels.
        h = curve.hero(t + 0.8, gear_stage=t) if is_boss else curve.hero(t)
        # Share of the hero's HP one plain hit takes after defence.
        share = (0.10 if strong else 0.09) if is_boss else 0.07
        if is_boss and t > 8:  # later heroes wear better gear than the model: bosses keep up
            share += 0.012 * (t - 8)
        lift_hp, lift_share = BOSS_LIFT.get(t, (1.0, 0.0)) if is_boss else (1.0, 0.0)
        share += lift_share
        if is_boss and t < 5:  # the first bosses meet a hero without potions or armour skills
            share = 0.075
        if is_boss:  # bosses vary less by family, so every stage's boss outgrows the last
            mh, ma = (mh + 2) / 3, (ma + 2) / 3
        hp = 4.4 * h["slash"] * mh * ((5.5 if strong else 4.5) if is_boss else 1.0) * curve.skill_scale(t, is_boss)
        if is_boss and t < 4:  # the first bosses meet little gear, the stage-1 one perhaps no weapon
            hp *= 0.6 if t < 2 else 0.85
        if is_boss and t > 10:  # and last longer, so that skills alone do not end them
            hp *= 1 + 0.025 * (t - 10)
        hp *= lift_hp
        if e in (68, 69, 70):  # the rumor's last bosses stand above the whole story
            hp *= 1.25
        atk = (h["def"] + share * ma * h["hp"]) / 0.9
        df = 0.2 * h["slash"] * md * (1.25 if is_boss else 1.0)
        acc = 2.2 * h["L"] * mc * (1.15 if is_boss else 1.0)
        if is_boss:
            rga = rga + 5 if rga else 0
        if t < 3:
            rga = 0
        need = curve.story_exp(t)
        s = min(25, max(1, int(t)))
        n = curve.normals_per_run(s, roster.STAGES[s][1])
        unit = need / (n + curve.BOSS_EXP_SHARE) * 1.15
        exp = unit * (curve.BOSS_EXP_SHARE * (1.2 if strong else 1.0) if is_boss else 1.0)
        coin = curve.coins(t) * (3 if is_boss else 1)
        if t < 4:  # a potion bought before the first boss that can win must be in reach
            coin = int(round(coin * 1.25))
        rf, rt, rw = resistances(fam, el)
        out.append({
            "No": e,
            "EnemyName": f"Enemy{e:03d}",
            "Hp": max(8, int(round(hp))),
            "Atk": max(5, int(round(atk))),
            "Def": int(round(df)),
            "Accuracy": max(1, int(round(acc))),
            "RgAttack": rga,
            "RgFire": rf,
            "RgThunder": rt,
            "RgWater": rw,
            "DropCoin": coin,
            "Exp": max(3, int(round(exp))),
            "DropItems": ",".join(drops[e]),
        })
    return out


def check_strength(rows):
    """Every boss outmatches the normals it is met with, and each milestone boss every boss before."""
    by = {r["No"]: r for r in rows}
    groups = [(f"stage {s}", normals, [boss]) for s, (_, _, normals, boss) in roster.STAGES.items()]
    groups += [(f"quest {q}", normals, qb) for q, (_, normals, qb) in roster.QUESTS.items()]
    for label, normals, bs in groups:
        for b in bs:
            for n in normals:
                for key in ("Hp", "Atk"):
                    assert by[b][key] > by[n][key], (label, b, n, key, by[b][key], by[n][key])
    story_bosses = [roster.STAGES[s][3] for s in sorted(roster.STAGES)]
    for s in sorted(roster.MILESTONES):
        b = roster.STAGES[s][3]
        for earlier in story_bosses[: s - 1]:
            assert by[b]["Hp"] > by[earlier]["Hp"], ("milestone", s, b, earlier)
    for q in (68, 69, 70):
        assert all(by[q]["Hp"] > r["Hp"] for r in rows if r["No"] < 68), q
    assert by[70]["Hp"] > max(by[69]["Hp"], by[68]["Hp"])
