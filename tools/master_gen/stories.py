"""Story texts of the 25 stages, the opening and ending event talks, and the help topics."""

# (English, Japanese) story of each story stage.
STORIES = [
    ("Slimes have spilled out over the meadow beyond Hearthvale. Since the great ward-runes "
     "began to crack, monsters grow bolder every night. Clear the road, young warden, and see "
     "what lurks behind the herd.",
     "ハースベイルの外れの野原に、スライムがあふれ出した。大いなる守護ルーンにひびが入って以来、"
     "魔物は夜ごとに勢いを増している。若き守り人よ、道を切り開き、群れの奥に潜むものを確かめよ。"),
    ("The hill road east is the only way to the other towns, and a wolf pack now hunts along it. "
     "Their leader's howl carries for miles.",
     "東の丘の小道は、ほかの町へ通じるただひとつの道。いまそこをオオカミの群れが狩り場にしている。"
     "群れ長の遠吠えは、はるか遠くまで響く。"),
    ("The trees of Whisperwood murmur in their sleep. Something poisons the forest from within, "
     "and the mushrooms have begun to walk.",
     "ささやきの森の木々が、眠りの中でうめいている。何かが森を内側から蝕み、キノコまでもが歩き出した。"),
    ("Venom hornets guard the road to Greenmoor. Their queen has built her nest around an old "
     "ward-stone. Break the nest and the forest town will open its gates to you.",
     "グリーンムーアへの道を毒蜂が守っている。女王バチは古い守護石を囲むように巣を作った。"
     "巣を破れば、森の町は門を開いてくれるだろう。"),
    ("Deep in the moss lies the first ward-rune you have seen with your own eyes, split from "
     "edge to edge. An owlbear makes its den beside it.",
     "苔むす森の奥に、初めて目にする守護ルーンがあった。端から端まで裂けている。"
     "そのそばにアウルベアが巣を構えていた。"),
    ("Greenmoor's miners fled Echo Cavern when the stone itself stood up. Every sound echoes "
     "twice here; the second one is rarely yours.",
     "岩そのものが立ち上がり、グリーンムーアの坑夫たちはこだまの洞窟から逃げ出した。"
     "ここではあらゆる音が二度響く。二度目の音が自分のものであることは、まずない。"),
    ("Below the cavern, the dead of an old war walk their tunnels again, drilled into ranks by "
     "a captain who never stopped giving orders.",
     "洞窟の下では、古い戦の死者たちが再び坑道を歩いている。命令をやめなかった隊長のもと、"
     "隊列を組んで。"),
    ("The miasma has a source: a wraith that feeds on the broken rune at the bottom of the "
     "depths. Hold your breath, and your nerve.",
     "瘴気には源があった。深淵の底で、砕けたルーンを喰らうレイスだ。息を止め、心を強く持て。"),
    ("Beyond the caves the land burns white. Scorpions crackle with stolen lightning, and a "
     "colossus of sand and thunder walks the dunes.",
     "洞窟を抜けると、大地は白く焼けていた。サソリは奪った雷をまとい、砂と雷の巨人が砂丘を歩く。"),
    ("The ruins of Stormglass were a rune temple once. Now a storm wyvern nests in its broken "
     "dome. Drive it out and the oasis town of Sandhaven will welcome you.",
     "雷砂の遺跡は、かつてルーンの神殿だった。いまは崩れた円蓋に嵐の飛竜が巣くっている。"
     "追い払えば、オアシスの町サンドヘイブンが迎えてくれるだろう。"),
    ("A tower that is not always there. The sorcerer who raises it serves someone greater, "
     "and he calls the lightning his own.",
     "いつもそこにあるとは限らない塔。それを呼び出す魔術師は、さらに大きな何者かに仕え、"
     "雷を己のものと称している。"),
    ("The northern pass is sealed by ice that walks. Frost wolves run in the blizzard, and the "
     "cold bites through any armor.",
     "北の峠は、歩く氷にふさがれている。吹雪の中をフロストウルフが駆け、寒さはどんな鎧も貫く。"),
    ("Under the glacier lake a drake sleeps with one eye open. The runes beneath the ice glow "
     "a sick, pale blue.",
     "氷河湖の底で、片目を開けたままドレイクが眠る。氷の下のルーンは、病んだ青白い光を放っている。"),
    ("At the top of the world the Yeti Lord rules the storm. Past his peak lies Frostgate, the "
     "last town before the fire mountains.",
     "世界の頂で、イエティロードが吹雪を支配している。その頂の先に、炎の山々の手前の最後の町、"
     "フロストゲートがある。"),
    ("The mountain's flanks glow with embers that never go out. A crimson drake circles the "
     "smoke, hunting anything that moves.",
     "山腹には決して消えない残り火が光る。紅蓮のドレイクが煙の中を旋回し、動くものすべてを狙う。"),
    ("This is where the ward-runes were forged, long ago. The forge still burns, and what it "
     "makes now is not a rune.",
     "遥か昔、守護ルーンはここで鍛えられた。鍛冶場の炎はまだ燃えているが、いま生み出されるのはルーンではない。"),
    ("An archmage of flame keeps the crater open like a door. Through it, the way to the Fallen "
     "Keep. Close it behind you — if you can.",
     "炎の大魔導士が、火口を扉のように開け続けている。その先に、堕ちた城へ続く道がある。"
     "通り抜けたら閉ざしてしまえ。できるものなら。"),
    ("The Black Knight was a Runeward once, the finest of them. He guards the keep's gate for "
     "the dragon now. Ask him why with your blade.",
     "黒騎士はかつて守り人だった。誰よりも優れた守り人だった。いまは竜のために城門を守っている。"
     "その理由は、刃で問え。"),
    ("The walls whisper the names of everyone who fell here. The Lich has gathered the shards of "
     "the Runeheart, and reads them like a book.",
     "壁は、ここで倒れた者すべての名をささやく。リッチは源紋の欠片を集め、本のように読み解いている。"),
    ("The Tempest Dragon broke the Runeheart and made a throne of the storm. Everything has led "
     "here. Ward the world, warden.",
     "嵐竜テンペストは源紋を砕き、嵐を玉座とした。すべてはここへ続いていた。守り人よ、世界を守れ。"),
    ("The storm is over, yet twilight will not leave the meadow. Something has come through the "
     "last crack before it closed.",
     "嵐は去った。だが黄昏が野原から消えない。最後の裂け目が閉じる前に、何かが通り抜けてきたのだ。"),
    ("Far below Echo Cavern, the crystals sing. The song is a warning, and a colossus of crystal "
     "keeps it.",
     "こだまの洞窟のはるか下で、水晶が歌っている。その歌は警告であり、水晶の巨人がそれを守っている。"),
    ("An ancient sanctum sleeps beneath the snow, and in its heart an elder treant still "
     "remembers the first runes.",
     "雪の下に太古の聖域が眠る。その中心で、エルダートレントがいまも最初のルーンを覚えている。"),
    ("In the deepest furnace of the mountain, the Ifrit was born from the forge's fire. It does "
     "not want to be put out.",
     "山の最も深い炉で、イフリートは鍛冶場の炎から生まれた。炎は消されることを望まない。"),
    ("The Runeheart Citadel holds the source of every rune. An inferno dragon coils around it. "
     "Beyond lies a throne in the abyss, and rumors of what sits on it.",
     "源紋の城塞には、すべてのルーンの源がある。そのまわりに業火竜が巻きついている。"
     "その先には深淵の玉座があり、そこに座すものの噂が流れている。"),
]
assert len(STORIES) == 25

# Opening: the innkeeper walks up to the hero on the first morning. Ending: after stage 20.
OPENING = (
    "Oh, you're awake! Good morning, warden.|"
    "You know what's happening, don't you? The ward-runes around Hearthvale are cracking, and "
    "monsters are pouring over the meadow.|"
    "The elder says a Runeward must walk out there and mend the way. That's you now.|"
    "Talk to everyone in town before you go. The shop sells potions, and the rumor man always "
    "knows where the trouble is.|"
    "When you're ready, open the World Map and head for Dewgrass Meadow. Come back in one piece!",
    "あ、起きたのね！おはよう、守り人さん。|"
    "何が起きているか、わかってるでしょう？ハースベイルを囲む守護ルーンにひびが入って、"
    "野原に魔物があふれているの。|"
    "長老さまが言ってたわ。守り人が外へ出て、道を取り戻さなきゃって。つまり、あなたの出番よ。|"
    "出かける前に町のみんなと話してみて。道具屋では薬が買えるし、ウワサ屋はいつだって厄介ごとの在りかを知ってるわ。|"
    "準備ができたら、ワールドマップから露草の野原へ向かってね。無事に帰ってくるのよ！",
)
ENDING = (
    "The Tempest Dragon falls, and the storm above the throne tears apart.|"
    "From its heart, the shards of the Runeheart rise into the light and fit together again, "
    "one by one.|"
    "All across the land, the ward-runes glow warm and whole. The monsters fall silent.|"
    "In Hearthvale, the innkeeper steps out into the sunlight and laughs.|"
    "The road home is long, warden. But you are not done yet: the rumor shop has heard of "
    "places the dragon never touched.",
    "嵐竜テンペストが倒れ、玉座の上の嵐が引き裂かれた。|"
    "その中心から源紋の欠片が光の中へ舞い上がり、ひとつ、またひとつと元の形に戻っていく。|"
    "大地のいたるところで、守護ルーンが温かな光を取り戻した。魔物たちは静まりかえる。|"
    "ハースベイルでは、宿屋の娘が陽の光の中へ出て、笑った。|"
    "帰り道は長いよ、守り人さん。でも旅はまだ終わらない。ウワサ屋が、竜さえ触れなかった地の話を聞きつけたらしい。",
)

# Help topics, three pages of four: (title en, detail en, title ja, detail ja).
HELP = [
    ("Battle basics",
     "In a stage your hero runs to the right on his own and stops at each enemy. Tap Slash to "
     "attack; hold it to keep slashing. The enemy attacks on its own timer, so keep an eye on "
     "your HP. Defeat the boss in the last area to clear the stage.",
     "バトルの基本",
     "ステージでは主人公が自動で右へ走り、敵の前で止まります。スラッシュボタンで攻撃、"
     "押し続けると連続で斬りつけます。敵は自分のタイミングで攻撃してくるので、HPから目を離さないように。"
     "最後のエリアのボスを倒せばステージクリアです。"),
    ("Skills and SP",
     "Your weapon gives up to three attack skills and your armor up to two defense skills. "
     "Each costs SP and then needs its cool time before it can be used again. While a skill "
     "plays, every gauge stops. Better gear brings stronger skills.",
     "スキルとSP",
     "武器は最大3つの攻撃スキルを、防具は最大2つの防御スキルを授けます。スキルはSPを消費し、"
     "使ったあとはクールタイムが終わるまで使えません。スキルの演出中はすべてのゲージが止まります。"
     "良い装備ほど強いスキルが使えます。"),
    ("Recovery",
     "HP and SP carry over from one area to the next. Potions bought at the provisions shop "
     "refill HP or SP completely and can be used at any time, even while paralyzed. Some treasure "
     "boxes refill HP or SP as well.",
     "回復について",
     "HPとSPはエリアをまたいで引き継がれます。道具屋で買える薬はHPまたはSPを全回復し、"
     "麻痺中でもいつでも使えます。宝箱の中にもHPやSPを回復してくれるものがあります。"),
    ("Poison and paralysis",
     "Poison makes every hit you take 1.5 times as strong and lasts until cured, even into the "
     "next area. Paralysis stops your slashes and most skills until the enemy's next attack "
     "ends. Antidote, Unbind and Purify cure them; resistances lower the chance.",
     "毒と麻痺",
     "毒を受けると被ダメージが1.5倍になり、治すまで次のエリアにも続きます。麻痺すると敵の次の攻撃が"
     "終わるまでスラッシュとほとんどのスキルが使えません。アンチドートやアンバインド、ピュリファイで治せます。"
     "耐性が高いほどかかりにくくなります。"),
    ("Elements",
     "Fire, thunder and water skills hit 1.3 times harder against enemies with no resistance. "
     "Water douses fire creatures, thunder runs through water and ice, and fire scatters the "
     "storm. Beasts, bugs, plants and undead burn; golems and knights conduct. Ghosts shrug off "
     "plain slashes: use skills.",
     "属性",
     "炎・雷・水のスキルは、耐性のない敵に1.3倍のダメージを与えます。炎の魔物には水、"
     "水や氷の魔物には雷、雷の魔物には炎が効きます。獣・虫・植物・アンデッドは炎に、"
     "ゴーレムと騎士は雷に弱い傾向があります。霊体にはスラッシュが効きにくいので、スキルを使いましょう。"),
    ("Equipment and rarity",
     "Items come in rarities from 1 to 7 stars. A dropped weapon, armor or accessory may carry "
     "up to four bonus options; the rarer the item, the more and the stronger they are. "
     "Accessories always carry their own fixed bonus as well.",
     "装備とレア度",
     "アイテムには星1から星7までのレア度があります。敵が落とした武器・防具・アクセサリーには"
     "最大4つのオプションが付くことがあり、レア度が高いほど数も効果も大きくなります。"
     "アクセサリーには固有のボーナスも必ず付いています。"),
    ("Status points",
     "Each level gives 5 status points. STR raises attack, VIT raises HP, AGI raises defense and "
     "evasion, INT raises SP and resistances. Put them in from the level-up window or the status "
     "screen; points left over wait for later.",
     "ステータスポイント",
     "レベルが上がるごとに5ポイント獲得します。STRは攻撃力、VITはHP、AGIは防御力と回避、"
     "INTはSPと耐性を上げます。レベルアップ画面かステータス画面で振り分けましょう。"
     "余ったポイントは後で使えます。"),
    ("Bag and item box",
     "You can carry 32 items. Lock an item to keep it from being sold. Sell what you no longer "
     "need for coins, or leave it in the item box in town, which holds 64. Equipped and locked "
     "items cannot be sold or stored.",
     "持ち物とアイテムボックス",
     "持ち歩けるアイテムは32個までです。ロックしたアイテムは売却されません。不要なアイテムは売って"
     "コインにするか、64個まで預けられる町のアイテムボックスへ。装備中・ロック中のアイテムは売却も"
     "預け入れもできません。"),
    ("Rumors and quests",
     "The rumor shop sells rumors of dangerous places. Each rumor becomes a quest with its own "
     "map, boss and number of areas; accept it to play it from the World Map. Clearing a quest "
     "uses it up. Later stages bring rarer rumors.",
     "ウワサとクエスト",
     "ウワサ屋では危険な場所のウワサを買えます。ウワサはマップ・ボス・エリア数の決まったクエストになり、"
     "受けるとワールドマップから挑めます。クリアするとクエストはなくなります。"
     "ストーリーが進むと、より珍しいウワサが入ります。"),
    ("Towns",
     "Clearing stages 4, 10 and 14 opens a new town. Every town has a provisions shop, an item "
     "box, a rumor shop, a collection keeper and a priest who resets your status points for "
     "10000 coins, once all points are spent.",
     "町について",
     "ステージ4・10・14をクリアすると新しい町へ行けるようになります。どの町にも道具屋、"
     "アイテムボックス、ウワサ屋、図鑑の管理人、そして10000コインでステータスポイントを"
     "振り直してくれる神官がいます（ポイントをすべて振り分けてから）。"),
    ("Collection book",
     "Every monster you defeat and every item it drops is written in the collection book. The "
     "monster pages also show what each monster can drop. Fill both books to 100%!",
     "図鑑",
     "倒したモンスターと、そのモンスターが落としたアイテムは図鑑に記録されます。"
     "モンスターのページでは、落とすアイテムも確認できます。両方の図鑑を100%にしよう！"),
    ("Saving and options",
     "The game saves by itself when you enter an area, clear a stage, fall in battle, and when "
     "you leave town after changing something. In the options you can turn sound off and switch between normal and "
     "high running speed.",
     "セーブとオプション",
     "エリアに入ったとき、ステージをクリアしたとき、戦闘で倒れたとき、そして町で何かを変えてから"
     "町を出るときに自動でセーブされます。オプションでは音のオン・オフと、走る速さ（通常・高速）を切り替えられます。"),
]
assert len(HELP) == 12
