"""The item table: 40 weapons, 35 armours, 25 accessories over rarities 1-7.

Each entry: English name, Japanese name, drop level (first story stage where it drops; quest
treasures carry their quest's level), rarity, then equip skills (skill numbers) for weapons
and armour, or the accessory bonus number (1-15).
"""
from . import curve

WEAPONS = [  # items 1-40
    ("Wooden Sword", "木の剣", 1, 1, [1]),
    ("Bronze Dagger", "青銅のダガー", 1, 1, [3]),
    ("Hunter's Knife", "狩人のナイフ", 2, 2, [3, 1]),
    ("Iron Sword", "鉄の剣", 2, 2, [1, 2]),
    ("Oak Cudgel", "樫の棍棒", 3, 1, [2]),
    ("Steel Rapier", "鋼のレイピア", 4, 3, [3, 4]),
    ("Hornet Stinger", "女王蜂の毒針剣", 4, 4, [1, 4]),
    ("Knight's Longsword", "騎士の長剣", 5, 2, [2, 4]),
    ("Ranger's Saber", "野伏のサーベル", 6, 3, [3, 8]),
    ("Boneblade", "骨の刃", 7, 3, [4, 7]),
    ("Flame Tongue", "炎の舌", 8, 4, [12, 4]),
    ("Miasma Edge", "瘴気の刃", 8, 5, [8, 11, 4]),
    ("Desert Scimitar", "砂漠のシミター", 9, 3, [15, 8]),
    ("Sparkblade", "雷光の剣", 9, 4, [13, 15]),
    ("Tidecutter", "潮断ちの剣", 10, 4, [14, 16]),
    ("Wyvern Fang", "飛竜の牙", 10, 5, [13, 7, 11]),
    ("Storm Saber", "嵐のサーベル", 11, 4, [13, 17]),
    ("Mirage Katana", "蜃気楼の刀", 11, 5, [17, 15, 12]),
    ("Frostbite Blade", "凍てつく刃", 12, 3, [14, 16]),
    ("Glacier Brand", "氷河の剣", 13, 4, [14, 22]),
    ("Drake Slayer", "竜殺しの大剣", 13, 5, [22, 13, 11]),
    ("Yeti Cleaver", "雪獣の大鉈", 14, 5, [23, 16, 14]),
    ("Ember Falchion", "残り火のファルシオン", 15, 4, [12, 22]),
    ("Volcanic Greatsword", "火山の大剣", 16, 5, [19, 23, 16]),
    ("Runed Spellblade", "ルーン刻みの魔剣", 17, 5, [19, 24, 22]),
    ("Hellfire Edge", "獄炎の刃", 17, 4, [19, 28]),
    ("Black Knight's Blade", "黒騎士の剣", 18, 6, [28, 23, 20]),
    ("Lichbane", "リッチ殺し", 19, 6, [24, 21, 19]),
    ("Tempest Fang", "嵐竜の牙", 20, 6, [20, 29, 28]),
    ("Twilight Blade", "黄昏の剣", 21, 5, [29, 22, 17]),
    ("Crystal Edge", "水晶の刃", 22, 6, [21, 29, 24]),
    ("Frozen Fang", "凍牙", 23, 5, [21, 30]),
    ("Ifrit's Scimitar", "イフリートの曲刀", 24, 6, [19, 30, 31]),
    ("Runeheart Blade", "源紋の聖剣", 25, 7, [31, 32, 18]),
    ("Dragonlord Sword", "竜王の剣", 25, 6, [18, 30, 29]),
    ("Forest Warden's Blade", "森番の剣", 8, 4, [11, 15]),
    ("Temple Relic Blade", "神殿の遺剣", 19, 6, [28, 20, 17]),
    ("Icebound Warblade", "氷封の戦剣", 19, 6, [21, 18]),
    ("Magma Heart Sword", "溶岩核の剣", 22, 7, [19, 18, 30]),
    ("Abyssal Runeblade", "深淵のルーンブレード", 27, 7, [32, 31, 18]),
]

ARMOURS = [  # items 41-75
    ("Cloth Tunic", "布の服", 1, 1, [9]),
    ("Leather Vest", "革のベスト", 1, 1, [9]),
    ("Padded Jerkin", "綿入れの胴着", 2, 2, [9, 33]),
    ("Traveler's Cloak", "旅人のマント", 3, 2, [33]),
    ("Chainmail", "鎖かたびら", 4, 3, [9, 33]),
    ("Hornet-Silk Robe", "蜂絹のローブ", 4, 4, [10, 33]),
    ("Scale Mail", "うろこの鎧", 5, 2, [9, 34]),
    ("Forest Guard Armor", "森衛士の鎧", 6, 3, [10, 34]),
    ("Bone Plate", "骨の胸当て", 7, 3, [36, 33]),
    ("Miasma Ward Cloak", "瘴気よけの外套", 8, 5, [38, 35]),
    ("Desert Robe", "砂漠のローブ", 9, 3, [36, 34]),
    ("Sandscale Armor", "砂鱗の鎧", 10, 4, [10, 35]),
    ("Wyvern Leather", "飛竜革の鎧", 10, 5, [5, 35]),
    ("Sorcerer's Mantle", "魔術師の肩掛け", 11, 4, [37, 36]),
    ("Fur-Lined Coat", "毛皮のコート", 12, 3, [36, 33]),
    ("Frost Plate", "霜の鎧", 13, 4, [5, 34]),
    ("Drake Scale Mail", "竜鱗の鎧", 13, 5, [5, 38]),
    ("Yeti Hide Armor", "雪獣の毛皮鎧", 14, 5, [25, 38]),
    ("Ember Guard", "残り火の守り", 15, 4, [36, 35]),
    ("Magma Plate", "溶岩の鎧", 16, 5, [5, 37]),
    ("Archmage Robe", "大魔導士のローブ", 17, 5, [25, 35]),
    ("Black Iron Armor", "黒鉄の鎧", 18, 6, [6, 35]),
    ("Lich Shroud", "リッチの屍衣", 19, 6, [26, 37]),
    ("Tempest Mail", "嵐竜の鎧", 20, 6, [6, 39]),
    ("Twilight Cloak", "黄昏の外套", 21, 5, [25, 39]),
    ("Crystal Armor", "水晶の鎧", 22, 6, [26, 39]),
    ("Frozen Aegis", "凍てつく聖鎧", 23, 5, [6, 37]),
    ("Ifrit Plate", "イフリートの鎧", 24, 6, [26, 39]),
    ("Runeheart Armor", "源紋の聖鎧", 25, 7, [27, 39]),
    ("Dragonlord Mail", "竜王の鎧", 25, 6, [6, 39]),
    ("Forest Warden's Coat", "森番のコート", 8, 4, [10, 35]),
    ("Temple Guardian Plate", "神殿守護の鎧", 19, 6, [26, 35]),
    ("Glacier Warden Mail", "氷河番の鎧", 19, 6, [6, 37]),
    ("Volcanic Warplate", "火山の戦鎧", 22, 7, [27, 38]),
    ("Abyssal Aegis", "深淵の聖鎧", 27, 7, [27, 39]),
]

ACCESSORIES = [  # items 76-100
    ("Herb Charm", "薬草のお守り", 2, 1, 1),
    ("Guard Ring", "守りの指輪", 3, 2, 3),
    ("Amber Amulet", "琥珀のアミュレット", 5, 2, 2),
    ("Ember Talisman", "炎除けの護符", 9, 2, 6),
    ("Storm Talisman", "雷除けの護符", 9, 3, 7),
    ("Tide Talisman", "水除けの護符", 12, 3, 8),
    ("Antidote Ring", "解毒の指輪", 6, 3, 4),
    ("Stillness Ring", "不動の指輪", 8, 3, 5),
    ("Guardian Ring", "守護者の指輪", 10, 4, 9),
    ("Purity Amulet", "清浄のアミュレット", 13, 4, 10),
    ("Anchor Amulet", "錨のアミュレット", 15, 4, 11),
    ("Flamewall Charm", "炎壁のチャーム", 15, 5, 12),
    ("Thunderwall Charm", "雷壁のチャーム", 17, 5, 13),
    ("Tidewall Charm", "水壁のチャーム", 17, 5, 14),
    ("Aegis Ring", "聖盾の指輪", 18, 6, 15),
    ("Lucky Clover", "四つ葉のクローバー", 3, 3, 1),
    ("Hero's Medal", "勇者の勲章", 7, 4, 3),
    ("Dragon Scale Charm", "竜鱗のチャーム", 13, 5, 6),
    ("Sage's Earring", "賢者の耳飾り", 20, 6, 13),
    ("Mermaid's Tear", "人魚の涙", 22, 6, 14),
    ("Phoenix Feather", "不死鳥の羽根", 24, 7, 12),
    ("Runeheart Pendant", "源紋のペンダント", 25, 7, 15),
    ("Forest Spirit Charm", "森の精のお守り", 8, 5, 2),
    ("Temple Seal", "神殿の封印章", 19, 6, 9),
    ("Abyss Crown", "深淵の冠", 27, 7, 15),
]

assert len(WEAPONS) == 40 and len(ARMOURS) == 35 and len(ACCESSORIES) == 25


def sell_coin(d, r):
    return int(round(curve.coins(d) * (0.4 + 0.3 * r) / 5.0) * 5)


def rows():
    out = []
    no = 0

    def base(name_en, d, r, typ):
        nonlocal no
        no += 1
        return {
            "No": no, "ItemName": f"Item{no:03d}", "Type": typ, "RareLv": r, "DropLv": d,
            "SellCoin": max(5, sell_coin(d, r)), "MinAtk": 0, "MaxAtk": 0, "Def": 0, "PlusOption": 0,
            "EquipSkill1": 0, "EquipSkill2": 0, "EquipSkill3": 0,
        }

    for en, ja, d, r, skills in WEAPONS:
        row = base(en, d, r, 1)
        avg = curve.weapon_avg(d, r)
        row["MinAtk"] = max(1, int(round(avg * 0.75)))
        row["MaxAtk"] = max(row["MinAtk"] + 2, int(round(avg * 1.25)))
        for i, s in enumerate(skills):
            row[f"EquipSkill{i + 1}"] = s
        out.append(row)
    for en, ja, d, r, skills in ARMOURS:
        row = base(en, d, r, 2)
        row["Def"] = max(2, int(round(curve.armour_def(d, r))))
        for i, s in enumerate(skills):
            row[f"EquipSkill{i + 1}"] = s
        out.append(row)
    for en, ja, d, r, plus in ACCESSORIES:
        row = base(en, d, r, 3)
        row["PlusOption"] = plus
        out.append(row)
    return out


def names():
    return [(en, ja) for (en, ja, *_rest) in WEAPONS + ARMOURS + ACCESSORIES]
