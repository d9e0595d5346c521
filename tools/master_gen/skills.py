"""The skill table. Attack skills cover the attack numbers 1-25 of the damage rules; defense
skills cover the kinds 1-6. The rows at skill numbers 5, 6, 9, 10, 25, 26 and 27 are healing
skills because the recovery share is looked up by skill number - 1 (0.6, 0.75, 0.3, 0.3, 0.5,
0.7, 1.0; every other healing row restores 0.4).

Damage texts give the damage of each hit (the animation decides how many hits land).

Each entry: English name, Japanese name, attack number (0 for defense), defense kind (0 for
attack), recovery effect number (1 small heal, 2 heal, 3 great heal, 4 full heal, 5 antidote,
6 unbind, 7 purify, 8 heal and cure), cool time, SP cost, cut-in, usable while paralyzed,
English description, Japanese description.
"""

SKILLS = [
    ("Power Slash", "パワースラッシュ", 1, 0, 0, 4, 3, False, False,
     "A heavy, committed cut. 1.5x attack per hit.", "力を込めた一太刀。1撃ごとに攻撃力の1.5倍のダメージ。"),
    ("Crushing Blow", "クラッシュブロウ", 2, 0, 0, 5, 4, False, False,
     "Puts your strength behind the blade. 1.5x attack plus STR per hit.", "腕力を乗せて叩き斬る。1撃ごとに攻撃力の1.5倍＋STRに応じたダメージ。"),
    ("Swift Cut", "スウィフトカット", 3, 0, 0, 4.5, 4, False, False,
     "A cut too quick to see. 1.5x attack plus AGI per hit.", "目にも留まらぬ斬撃。1撃ごとに攻撃力の1.5倍＋AGIに応じたダメージ。"),
    ("Cyclone Slash", "サイクロンスラッシュ", 4, 0, 0, 6, 6, False, False,
     "A whirling flurry of cuts. 2x attack per hit.", "旋風のように斬り刻む。1撃ごとに攻撃力の2倍のダメージ。"),
    ("Healing Light", "ヒーリングライト", 0, 1, 2, 18, 14, False, False,
     "A warm light closes your wounds. Restores 60% of max HP.", "温かな光が傷をふさぐ。最大HPの60%を回復。"),
    ("Greater Heal", "グレーターヒール", 0, 1, 3, 22, 22, False, False,
     "A prayer answered in full. Restores 75% of max HP.", "祈りが大きな癒やしとなる。最大HPの75%を回復。"),
    ("Heavy Smash", "ヘヴィスマッシュ", 5, 0, 0, 7, 8, False, False,
     "A crushing downward blow. 2x attack plus STR per hit.", "渾身の振り下ろし。1撃ごとに攻撃力の2倍＋STRに応じたダメージ。"),
    ("Gale Strike", "ゲイルストライク", 6, 0, 0, 7, 8, False, False,
     "Strikes like a gust of wind. 2x attack plus AGI per hit.", "疾風のごとく斬り抜ける。1撃ごとに攻撃力の2倍＋AGIに応じたダメージ。"),
    ("First Aid", "ファーストエイド", 0, 1, 1, 10, 4, False, False,
     "Quick field dressing. Restores 30% of max HP.", "手早い応急手当て。最大HPの30%を回復。"),
    ("Herbal Remedy", "ハーブレメディ", 0, 4, 8, 12, 6, False, False,
     "Bitter herbs that mend and purge. Restores 30% of max HP and cures poison.", "苦い薬草で傷と毒を癒やす。最大HPの30%を回復し、毒を治す。"),
    ("Crescent Wave", "クレセントウェーブ", 7, 0, 0, 8, 10, False, False,
     "Sends a crescent of force at the foe. 2x attack plus STR and AGI per hit.", "三日月の剣圧を飛ばす。1撃ごとに攻撃力の2倍＋STRとAGIに応じたダメージ。"),
    ("Flame Edge", "フレイムエッジ", 8, 0, 0, 7, 9, False, False,
     "A blade wreathed in fire. Fire damage, 1.8x attack plus STR or AGI per hit.", "炎をまとった刃。1撃ごとに攻撃力の1.8倍＋STRかAGIに応じた炎属性ダメージ。"),
    ("Thunder Edge", "サンダーエッジ", 9, 0, 0, 7, 9, False, False,
     "A blade crackling with lightning. Thunder damage, 1.8x attack plus STR or AGI per hit.", "雷をまとった刃。1撃ごとに攻撃力の1.8倍＋STRかAGIに応じた雷属性ダメージ。"),
    ("Tide Edge", "タイドエッジ", 10, 0, 0, 7, 9, False, False,
     "A blade that cuts like a breaking wave. Water damage, 1.8x attack plus STR or AGI per hit.", "荒波のごとき刃。1撃ごとに攻撃力の1.8倍＋STRかAGIに応じた水属性ダメージ。"),
    ("Rising Slash", "ライジングスラッシュ", 11, 0, 0, 2.5, 4, False, False,
     "An upward cut, ready again in moments. 1.5x attack per hit.", "斬り上げの一撃。すぐに再使用できる。1撃ごとに攻撃力の1.5倍のダメージ。"),
    ("Iron Rend", "アイアンレンド", 12, 0, 0, 3, 5, False, False,
     "A quick brutal hack. 1.5x attack plus STR per hit.", "素早く叩き割る。1撃ごとに攻撃力の1.5倍＋STRに応じたダメージ。"),
    ("Shadow Step", "シャドウステップ", 13, 0, 0, 3, 5, False, True,
     "Slips behind the foe and strikes. 1.5x attack plus AGI per hit. Usable while paralyzed.", "影のように背後を突く。1撃ごとに攻撃力の1.5倍＋AGIに応じたダメージ。麻痺中も使える。"),
    ("Blade Tempest", "ブレードテンペスト", 14, 0, 0, 12, 20, True, False,
     "A storm of steel. 3x attack plus STR and AGI per hit.", "鋼の嵐。1撃ごとに攻撃力の3倍＋STRとAGIに応じたダメージ。"),
    ("Inferno Blade", "インフェルノブレード", 15, 0, 0, 9, 16, True, False,
     "Engulfs the foe in roaring flame. Fire damage, 2.6x attack plus STR or AGI per hit.", "業火で敵を包み込む。1撃ごとに攻撃力の2.6倍＋STRかAGIに応じた炎属性ダメージ。"),
    ("Thunderclap", "サンダークラップ", 16, 0, 0, 9, 16, True, False,
     "Calls down a bolt from the sky. Thunder damage, 2.6x attack plus STR or AGI per hit.", "天より雷を呼び落とす。1撃ごとに攻撃力の2.6倍＋STRかAGIに応じた雷属性ダメージ。"),
    ("Maelstrom", "メイルストロム", 17, 0, 0, 9, 16, True, False,
     "Drowns the foe in a raging whirlpool. Water damage, 2.6x attack plus STR or AGI per hit.", "渦潮に敵を呑み込む。1撃ごとに攻撃力の2.6倍＋STRかAGIに応じた水属性ダメージ。"),
    ("Sundering Arc", "サンダリングアーク", 18, 0, 0, 5, 10, False, False,
     "A wide arc that splits armor. 2.3x attack per hit.", "鎧ごと断ち割る大振り。1撃ごとに攻撃力の2.3倍のダメージ。"),
    ("Titan Breaker", "タイタンブレイカー", 19, 0, 0, 6, 12, False, False,
     "Raw strength made into a blow. 1.2x attack plus a lot of STR per hit.", "怪力をそのまま叩きつける。1撃ごとに攻撃力の1.2倍＋STRに大きく応じたダメージ。"),
    ("Phantom Rush", "ファントムラッシュ", 20, 0, 0, 6, 12, False, True,
     "A flurry from every side. 1.2x attack plus a lot of AGI per hit. Usable while paralyzed.", "四方からの連撃。1撃ごとに攻撃力の1.2倍＋AGIに大きく応じたダメージ。麻痺中も使える。"),
    ("Soothing Wind", "スージングウィンド", 0, 5, 8, 16, 14, False, True,
     "A gentle wind that eases body and nerves. Restores 50% of max HP and cures paralysis.", "やさしい風が体と心をほぐす。最大HPの50%を回復し、麻痺を治す。"),
    ("Verdant Blessing", "ヴァーダントブレス", 0, 4, 8, 20, 20, False, False,
     "The forest's blessing. Restores 70% of max HP and cures poison.", "森の祝福。最大HPの70%を回復し、毒を治す。"),
    ("Miracle", "ミラクル", 0, 1, 4, 40, 40, False, True,
     "Once in a battle, a miracle. Restores all HP. Usable while paralyzed.", "ここ一番の奇跡。HPを全回復する。麻痺中も使える。"),
    ("Valiant Storm", "ヴァリアントストーム", 21, 0, 0, 8, 16, False, False,
     "A hero's flurry. 1.3x attack plus STR and AGI per hit.", "勇者の連撃。1撃ごとに攻撃力の1.3倍＋STRとAGIに応じたダメージ。"),
    ("Grand Cleave", "グランドクリーヴ", 22, 0, 0, 10, 22, True, False,
     "Splits the very ground. 3x attack per hit.", "大地ごと両断する。1撃ごとに攻撃力の3倍のダメージ。"),
    ("Sacred Barrage", "セイクリッドバラージュ", 23, 0, 0, 11, 26, True, False,
     "A barrage of holy cuts. 2.5x attack plus a lot of STR per hit.", "聖なる光の連続斬り。1撃ごとに攻撃力の2.5倍＋STRに大きく応じたダメージ。"),
    ("Starfall Dance", "スターフォールダンス", 24, 0, 0, 14, 34, True, False,
     "A dance of blades like falling stars. 3.3x attack plus a lot of AGI per hit.", "流星のごとき剣の舞。1撃ごとに攻撃力の3.3倍＋AGIに大きく応じたダメージ。"),
    ("Final Radiance", "ファイナルレディアンス", 25, 0, 0, 12, 30, True, False,
     "The runes' light gathered in one cut. 2.5x attack plus STR and AGI per hit.", "ルーンの光を一閃に込める。1撃ごとに攻撃力の2.5倍＋STRとAGIに応じたダメージ。"),
    ("Antidote", "アンチドート", 0, 2, 5, 8, 3, False, False,
     "Draws the poison out. Cures poison.", "毒を抜き去る。毒を治す。"),
    ("Unbind", "アンバインド", 0, 3, 6, 8, 3, False, True,
     "Shakes off numbness. Cures paralysis; usable while paralyzed.", "しびれを振り払う。麻痺を治す。麻痺中も使える。"),
    ("Purify", "ピュリファイ", 0, 6, 7, 10, 6, False, True,
     "Cleanses body and mind. Cures poison and paralysis; usable while paralyzed.", "心身を清める。毒と麻痺を治す。麻痺中も使える。"),
    ("Mending", "メンディング", 0, 1, 1, 14, 8, False, False,
     "Knits flesh back together. Restores 40% of max HP.", "傷口をつなぎ合わせる。最大HPの40%を回復。"),
    ("Clear Mind", "クリアマインド", 0, 5, 8, 14, 10, False, True,
     "Steadies the body. Restores 40% of max HP and cures paralysis.", "心を静め体を整える。最大HPの40%を回復し、麻痺を治す。"),
    ("Cleansing Dew", "クレンジングデュー", 0, 4, 8, 14, 10, False, False,
     "Morning dew that washes venom away. Restores 40% of max HP and cures poison.", "朝露が毒を洗い流す。最大HPの40%を回復し、毒を治す。"),
    ("Sanctuary", "サンクチュアリ", 0, 6, 7, 6, 8, False, True,
     "A ward no curse can cross. Cures poison and paralysis; usable while paralyzed.", "呪いの届かぬ聖域。毒と麻痺を治す。麻痺中も使える。"),
]

# Share of max HP restored, by skill number - 1, as the recovery rule looks it up.
RECOVERY_SHARE = {4: 0.6, 5: 0.75, 8: 0.3, 9: 0.3, 24: 0.5, 25: 0.7, 26: 1.0}


def rows():
    out = []
    for i, (en, ja, atk, kind, eff, cool, cost, cutin, para, den, dja) in enumerate(SKILLS):
        no = i + 1
        heals = kind in (1, 4, 5)
        share = RECOVERY_SHARE.get(i, 0.4)
        # Descriptions state the share the rules give; keep them honest.
        if heals:
            assert f"{int(round(share * 100))}%" in den or (share == 1.0 and "all HP" in den), (en, share)
        if kind in (3, 5, 6):
            assert para, f"{en} cures paralysis and must be usable while paralyzed"
        assert (atk == 0) != (kind == 0), en
        out.append({
            "No": no, "AtkSkillNo": atk, "DefSkillNo": eff, "SkillType": kind,
            "SkillName": f"Skill{no:03d}", "SkillDescription": f"SkillInfo{no:03d}",
            "CoolTime": cool, "Cost": cost, "CanParalysis": para, "IsCutin": cutin,
        })
    assert sorted(r["AtkSkillNo"] for r in out if r["AtkSkillNo"]) == list(range(1, 26))
    assert {r["SkillType"] for r in out if r["SkillType"]} == set(range(1, 7))
    return out


def names():
    return [(s[0], s[1]) for s in SKILLS]


def descriptions():
    return [(s[9], s[10]) for s in SKILLS]
