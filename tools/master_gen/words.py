"""UI texts and names: fixed words, option texts, enemy attacks, stages, towns and quests."""

# Fixed words and messages (English, Japanese), by where the game shows them.
WORDS = {
    "Word003": ("None", "なし"),  # empty equipment slot
    "Word004": ("Status", "ステータス"),  # status tab 1 header
    "Word005": ("Allot Points", "ポイント振り分け"),  # status tab 2 header
    "Word006": ("Items", "アイテム"),  # inventory tab header
    "Word007": ("Help", "ヘルプ"),  # help tab header
    "Word008": ("Attack", "攻撃力"),
    "Word009": ("Defense", "防御力"),
    "Word010": ("Cool time", "クールタイム"),
    "Word011": ("SP cost", "消費SP"),
    "Word012": ("Sell this item?", "このアイテムを売りますか？"),
    "Word013": ("Sell every item that is neither equipped nor locked?",
                "装備中・ロック中以外のアイテムをすべて売りますか？"),
    "Word014": ("Move this item to the item box?", "このアイテムをアイテムボックスへ預けますか？"),
    "Word015": ("Take this item back into your bag?", "このアイテムを手持ちに戻しますか？"),
    "Word016": ("The item box is full.", "アイテムボックスがいっぱいです。"),
    "Word017": ("Your bag is full.", "持ち物がいっぱいです。"),
    "Word018": ("Monster Book", "モンスター図鑑"),
    "Word019": ("Item Book", "アイテム図鑑"),
    "Word020": ("Owned", "所持数"),
    "Word021": ("Completion", "達成率"),
    "Word022": ("Level up!", "レベルアップ！"),
    "Word023": ("A new town can now be visited!", "新しい町へ行けるようになった！"),
    "Word024": ("New rumors reach the rumor shop!", "ウワサ屋に新しいウワサが入った！"),
    "Word025": ("The Tempest Dragon is defeated! Extra stages are open.",
                "嵐竜を打ち倒した！エクストラステージが解放された。"),
    "Word026": ("Location: ", "現在地："),  # prefix of the town name label
    "Word027": ("Rumor Lv", "ウワサLv"),
    "Word028": ("Drops: ", "ドロップ："),
    # Scene labels of the town and the world map.
    "TownWord001": ("Menu", "メニュー"),
    "TownWord002": ("Travel", "町を移動"),
    "TownWord003": ("World Map", "ワールドマップ"),
    "TownWord004": ("Talk", "話す"),
    "TownWord005": ("Close", "閉じる"),
    "TownWord009": ("Provisions", "道具屋"),
    "TownWord010": ("Item Box", "アイテムボックス"),
    "TownWord011": ("Rumor Shop", "ウワサ屋"),
    "TownWord012": ("Collection", "図鑑"),
    "TownWord013": ("Status Reset", "ステータスリセット"),
    "TownWord014": ("Where to?", "どの町へ行きますか？"),
    # Labels of the town menu (status, inventory, item details), as src/town/iteminfo/MenuTexts.md
    # lists them.
    "MenuWord001": ("STR", "ちから"),
    "MenuWord002": ("VIT", "たいりょく"),
    "MenuWord003": ("AGI", "すばやさ"),
    "MenuWord004": ("INT", "かしこさ"),
    "MenuWord005": ("HP", "HP"),
    "MenuWord006": ("SP", "SP"),
    "MenuWord007": ("Attack", "攻撃力"),
    "MenuWord008": ("Defense", "防御力"),
    "MenuWord009": ("Evasion", "回避"),
    "MenuWord010": ("Poison res.", "毒耐性"),
    "MenuWord011": ("Paralysis res.", "麻痺耐性"),
    "MenuWord012": ("Fire res.", "炎耐性"),
    "MenuWord013": ("Thunder res.", "雷耐性"),
    "MenuWord014": ("Water res.", "水耐性"),
    "MenuWord015": ("Level", "レベル"),
    "MenuWord016": ("To next level", "次のレベルまで"),
    "MenuWord017": ("Points left", "残りポイント"),
    "MenuWord018": ("Done", "決定"),
    "MenuWord019": ("Sort by type", "種類で並べる"),
    "MenuWord020": ("Sort by rarity", "レア度で並べる"),
    "MenuWord021": ("Sell all", "まとめて売る"),
    "MenuWord022": ("Lock", "ロック"),
    "MenuWord023": ("Equip", "装備する"),
    "MenuWord024": ("Sell", "売る"),
    "MenuWord025": ("To box", "ボックスへ"),
    "MenuWord026": ("To bag", "持ち物へ"),
    "MenuWord027": ("Yes", "はい"),
    "MenuWord028": ("No", "いいえ"),
    "MenuWord029": ("HP potions", "HP回復薬"),
    "MenuWord030": ("SP potions", "SP回復薬"),
    "MenuWord031": ("More values", "表示切替"),
    "MenuWord032": ("Equipment", "装備"),
    "MenuWord033": ("Items", "持ち物"),
    "MenuWord034": ("Choose an item to see its details.", "アイテムを選ぶと、くわしい情報が表示されます。"),
    "MenuWord035": ("Locked", "ロック中"),
    "MenuWord036": ("Lv", "Lv"),
    "MenuWord037": ("Equipped", "装備中"),
    "MenuWord038": ("Sell price", "売値"),
    "MenuWord039": ("If equipped (now → new)", "装備すると（今 → 新）"),
    "MenuWord040": ("Will sell", "売るアイテム"),
    "MenuWord041": ("After", "割り振り後"),
    "MenuWord042": ("Back", "もどる"),
    # Labels of the provisions shop and the item box.
    "ShopWord001": ("Buy", "買う"),
    "ShopWord002": ("Total", "合計"),
    "ShopWord003": ("each", "個"),
    "ShopWord004": ("Items stored", "預けたアイテム"),
    "ShopWord005": ("Tap an item to take it out or sell it.", "アイテムをタップすると、引き出したり売ったりできます。"),
    # Rumor shop, status reset shop and collection book.
    "ShopWord006": ("Page", "ページ"),
    "ShopWord007": ("Will you take on this quest?", "このクエストを受けますか？"),
    "ShopWord008": ("Current quest", "受けているクエスト"),
    "ShopWord010": ("For 10000 coins your STR, VIT, AGI and INT return to 5, and every point your levels "
                    "earned is yours to spend again.",
                    "10000コインで、ちから・たいりょく・すばやさ・かしこさを5に戻し、"
                    "レベルアップで得たポイントをすべて振り分け直せます。"),
    "ShopWord011": ("Price", "料金"),
    "ShopWord012": ("Reset", "リセットする"),
    "ShopWord013": ("Reset your status points?", "ステータスをリセットしますか？"),
    "ShopWord014": ("Spend all your status points first.", "先にステータスポイントをすべて振り分けてください。"),
    "ShopWord015": ("You don't have enough coins.", "コインが足りません。"),
    "ShopWord016": ("Monsters", "モンスター"),
    "ShopWord017": ("Items", "アイテム"),
    "ShopWord018": ("HP Potion", "HP回復薬"),
    "ShopWord019": ("SP Potion", "SP回復薬"),
    "ShopWord020": ("Yes", "はい"),
    "ShopWord021": ("No", "いいえ"),
    # The options window.
    "OptionWord001": ("Options", "オプション"),
    "OptionWord002": ("Sound", "サウンド"),
    "OptionWord003": ("On", "オン"),
    "OptionWord004": ("Off", "オフ"),
    "OptionWord005": ("Speed", "移動速度"),
    "OptionWord006": ("Normal", "ふつう"),
    "OptionWord007": ("Fast", "はやい"),
    "OptionWord008": ("Credits", "クレジット"),
    "OptionWord009": ("More Apps", "ほかのアプリ"),
    "OptionWord010": ("Privacy Policy", "プライバシーポリシー"),
    "OptionWord011": ("Back to Title", "タイトルへ戻る"),
    "OptionWord012": ("RUNEWARD\n\nDesign, programming, pictures and sound\nthe Runeward team\n\n"
                      "Typeface: M PLUS 1\n\nThank you for playing!",
                      "RUNEWARD\n\n企画・プログラム・グラフィック・サウンド\nRunewardチーム\n\n"
                      "フォント：M PLUS 1\n\nプレイしてくれてありがとう！"),
    # The stage screen and its windows.
    "StageWord001": ("Area", "エリア"),
    "StageWord002": ("SLASH", "斬る"),
    "StageWord003": ("To Map", "マップへ"),
    "StageWord004": ("BOSS APPROACHING!", "ボス出現！"),
    "StageWord005": ("Points left", "残りポイント"),
    "StageWord006": ("Leave this stage and return to the map?", "ステージを中断してマップに戻りますか？"),
    "StageWord007": ("Yes", "はい"),
    "StageWord008": ("No", "いいえ"),
    "StageWord009": ("Watch video", "動画で"),
    "StageWord010": ("To Town", "町へ戻る"),
    "StageWord011": ("To Map", "マップへ戻る"),
    "StageWord012": ("GAME OVER", "ゲームオーバー"),
    "StageWord013": ("STAGE CLEAR", "ステージクリア"),
    # The title screen.
    "TitleWord001": ("Start", "はじめる"),
    "TitleWord002": ("Quit the game?", "ゲームを終了しますか？"),
    "TitleWord003": ("Yes", "はい"),
    "TitleWord004": ("No", "いいえ"),
    "MapWord001": ("Story", "ストーリー"),
    "MapWord002": ("Rumor", "ウワサ"),
    "MapWord003": ("Go!", "出発！"),
    "MapWord004": ("Town", "町へ"),
    "MapWord005": ("Close", "閉じる"),
    "MapWord007": ("Difficulty", "難易度"),
    "MapWord008": ("Boss", "ボス"),
    "MapWord009": ("Areas", "エリア数"),
    "MapWord010": ("You hold no rumor.\nBuy one at the rumor shop in town.",
                   "ウワサを持っていません。\n町のウワサ屋で買いましょう。"),
}

# Option effects by option number: (English, Japanese) label and the value text.
_ATK = ("Attack", "攻撃力")
_CRIT = ("Critical rate", "クリティカル率")
_CRITD = ("Critical damage", "クリティカルダメージ")
_SKILL = ("Skill damage", "スキルダメージ")
_MAXHIT = ("Max-damage chance", "最大ダメージ率")
_HPREC = ("HP recovery after battle", "戦闘後HP回復")
_SPREC = ("SP recovery after battle", "戦闘後SP回復")
_DEF = ("Defense", "防御力")
_HP = ("Max HP", "最大HP")
_SP = ("Max SP", "最大SP")
_CUT = ("Damage cut", "被ダメージ軽減")
_RPOI = ("Poison resistance", "毒耐性")
_RPAR = ("Paralysis resistance", "麻痺耐性")
_RFIR = ("Fire resistance", "炎耐性")
_RTHU = ("Thunder resistance", "雷耐性")
_RWAT = ("Water resistance", "水耐性")

OPTIONS = {
    1: (_ATK, "+10"), 2: (_CRIT, "+5%"), 3: (_CRITD, "+10%"), 4: (_SKILL, "+10%"), 5: (_MAXHIT, "+20%"),
    6: (_HPREC, "+10%"), 7: (_ATK, "+20"), 8: (_CRIT, "+10%"), 9: (_CRITD, "+15%"), 10: (_SKILL, "+15%"),
    11: (_MAXHIT, "+30%"), 12: (_HPREC, "+20%"), 13: (_SPREC, "+10%"), 14: (_ATK, "+30"), 15: (_CRIT, "+15%"),
    16: (_CRITD, "+20%"), 17: (_SKILL, "+20%"), 18: (_MAXHIT, "+40%"), 19: (_HPREC, "+30%"),
    20: (_SPREC, "+20%"), 21: (_ATK, "+50"), 22: (_CRIT, "+20%"), 23: (_CRITD, "+30%"),
    24: (_SKILL, "+30%"), 25: (_MAXHIT, "+50%"),
    27: (_DEF, "+10"), 28: (_HP, "+30"), 29: (_SP, "+10"), 30: (_CUT, "+10%"), 31: (_DEF, "+20"),
    32: (_HP, "+50"), 33: (_SP, "+20"), 34: (_CUT, "+15%"), 35: (_RPOI, "+10"), 36: (_RPAR, "+10"),
    37: (_DEF, "+30"), 38: (_HP, "+80"), 39: (_SP, "+30"), 40: (_CUT, "+20%"), 41: (_RPOI, "+20"),
    42: (_RPAR, "+20"), 43: (_DEF, "+50"), 44: (_HP, "+150"), 45: (_SP, "+50"), 46: (_CUT, "+25%"),
    47: (_RPOI, "+30"), 48: (_RPAR, "+30"),
    50: (_DEF, "+5"), 51: (_RPOI, "+5"), 52: (_RPAR, "+5"), 53: (_RFIR, "+5"), 54: (_RTHU, "+5"),
    55: (_RWAT, "+5"), 56: (_DEF, "+10"), 57: (_RPOI, "+10"), 58: (_RPAR, "+10"), 59: (_RFIR, "+10"),
    60: (_RTHU, "+10"), 61: (_RWAT, "+10"), 62: (_CRIT, "+5%"), 63: (_CRITD, "+5%"), 64: (_DEF, "+20"),
    65: (_RPOI, "+15"), 66: (_RPAR, "+15"), 67: (_RFIR, "+15"), 68: (_RTHU, "+15"), 69: (_RWAT, "+15"),
    70: (_CRIT, "+10%"), 71: (_CRITD, "+10%"), 72: (_CUT, "+10%"), 73: (_DEF, "+50"), 74: (_RPOI, "+20"),
    75: (_RPAR, "+20"), 76: (_RFIR, "+20"), 77: (_RTHU, "+20"), 78: (_RWAT, "+20"), 79: (_CRIT, "+15%"),
    80: (_CRITD, "+20%"), 81: (_CUT, "+15%"),
}
OPTION_SPECIAL = {
    26: ("10% chance to ignore defense", "10%の確率で防御無視"),
    49: ("5% chance to take only 1 damage", "5%の確率で被ダメージ1"),
}

PLUS_OPTIONS = {
    1: (_RPOI, "+10"), 2: (_RPAR, "+10"), 3: (_DEF, "+10"), 4: (_RPOI, "+15"), 5: (_RPAR, "+15"),
    6: (_RFIR, "+10"), 7: (_RTHU, "+10"), 8: (_RWAT, "+10"), 9: (_DEF, "+20"), 10: (_RPOI, "+20"),
    11: (_RPAR, "+20"), 12: (_RFIR, "+20"), 13: (_RTHU, "+20"), 14: (_RWAT, "+20"), 15: (_DEF, "+30"),
}


def option_texts():
    out = {}
    for no in range(1, 82):
        if no in OPTION_SPECIAL:
            out[f"Option{no:03d}"] = OPTION_SPECIAL[no]
            continue
        # The item window prefixes every option with "+", so the value carries no sign.
        (en, ja), v = OPTIONS[no]
        v = v.lstrip("+")
        out[f"Option{no:03d}"] = (f"{en} {v}", f"{ja}{v}")
    for no in range(1, 16):
        (en, ja), v = PLUS_OPTIONS[no]
        out[f"PlusOption{no:03d}"] = (f"{en} {v}", f"{ja}{v}")
    return out


ENEMY_SKILLS = [
    ("Tackle", "体当たり"), ("Bite", "かみつき"), ("Claw Swipe", "ひっかき"), ("Headbutt", "ずつき"),
    ("Poison Sting", "毒針"), ("Numbing Spores", "しびれ胞子"), ("Toxic Spit", "毒液"),
    ("Paralyzing Fang", "しびれ牙"), ("Venom Fang", "毒牙"), ("Stun Slam", "気絶打ち"),
    ("Poison Mist", "毒霧"), ("Binding Vines", "からみつくツタ"), ("Frozen Glare", "金縛りの眼光"),
    ("Rampage", "暴れ回る"), ("Water Jet", "水鉄砲"), ("Fire Breath", "火の息"), ("Crushing Charge", "猛突進"),
    ("Flame Fang", "炎の牙"), ("Bone Crush", "骨砕き"), ("Armor Pierce", "鎧通し"), ("Fireball", "火球"),
    ("Spark Bolt", "電撃"), ("Ice Shard", "氷のつぶて"), ("Thunder Lash", "雷の鞭"), ("Tidal Crash", "大波"),
    ("Soul Drain", "魂吸い"), ("Berserk", "狂乱の猛攻"), ("Doom Strike", "破滅の一撃"),
    ("Thunderstorm", "サンダーストーム"), ("Chain Lightning", "連鎖雷撃"), ("Shadow Blade", "影の刃"),
    ("Flame Burst", "フレイムバースト"), ("Inferno", "インフェルノ"), ("Blizzard", "ブリザード"),
    ("Lightning Spear", "雷槍"), ("Ground Slam", "大地割り"), ("Meteor", "メテオ"), ("Dark Nova", "ダークノヴァ"),
    ("Magma Claw", "溶岩の爪"), ("Thunder Roar", "雷鳴の咆哮"), ("Rune Breaker", "ルーン砕き"),
    ("Ragnarok", "ラグナロク"), ("Abyss Fang", "深淵の牙"), ("Plague Breath", "疫病の息"),
    ("Judgment", "断罪の刃"), ("Death Venom", "死毒"), ("Cataclysm", "大激震"), ("Void Ray", "虚無の光線"),
    ("Torrent", "激流"), ("Abyssal Tide", "深淵の大海嘯"), ("Miasma Cloud", "瘴気の雲"),
    ("Lightning Chains", "雷の鎖"), ("Annihilation", "殲滅の光"),
]
assert len(ENEMY_SKILLS) == 53

STAGES = [
    ("Dewgrass Meadow", "露草の野原"), ("Windhill Path", "風丘の小道"), ("Whisperwood Edge", "ささやきの森・入口"),
    ("Hornet's Hollow", "毒蜂の巣窟"), ("Mossdeep Forest", "苔むす深き森"), ("Echo Cavern", "こだまの洞窟"),
    ("Ossuary Tunnels", "骨の坑道"), ("Miasma Depths", "瘴気の深淵"), ("Scorchsand Dunes", "灼熱の砂丘"),
    ("Stormglass Ruins", "雷砂の遺跡"), ("Mirage Spire", "蜃気楼の尖塔"), ("Frostfang Pass", "氷牙の峠"),
    ("Glacier Lake", "氷河湖"), ("Whiteout Peak", "白銀の頂"), ("Ember Slopes", "残り火の山腹"),
    ("Molten Forge", "溶岩の鍛冶場"), ("Crater of Ash", "灰の火口"), ("Gate of the Fallen Keep", "堕ちた城の門"),
    ("Hall of Whispers", "囁きの回廊"), ("Tempest Throne", "嵐の玉座"), ("Twilight Meadow", "黄昏の野原"),
    ("Crystal Abyss", "水晶の深淵"), ("Frozen Sanctum", "凍てつく聖域"), ("Ifrit's Cradle", "炎魔の揺りかご"),
    ("Runeheart Citadel", "源紋の城塞"),
]

TOWNS = [("Hearthvale", "ハースベイル"), ("Greenmoor", "グリーンムーア"), ("Sandhaven", "サンドヘイブン"),
         ("Frostgate", "フロストゲート")]

QUEST_STAGES = [("Lost Forest Trail", "迷いの森道"), ("Buried Desert Temple", "砂に埋もれた神殿"),
                ("Sealed Ice Cavern", "封じられた氷窟"), ("Heart of the Volcano", "火山の心臓部"),
                ("Abyssal Throne", "深淵の玉座")]
