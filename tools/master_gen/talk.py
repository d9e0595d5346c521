"""Townsfolk talk. Seven people per town, rows 1-7 Hearthvale, 8-14 Greenmoor, 15-21 Sandhaven,
22-28 Frostgate (talkNo = row number). In each town the first five are the shopkeepers, whose
talk ends by opening their shop (after-talk events 1 provisions, 2 item box, 3 rumor shop,
4 collection book, 5 status reset); the last two are townsfolk with advice."""

# (after-talk event, English, Japanese); pages separated by "|".
TALKS = [
    # Hearthvale
    (1, "Welcome to my shop! Potions for the road, fresh every morning.|"
        "The green ones mend your wounds, the blue ones clear your head. Carry up to ten of each.",
        "いらっしゃい！旅のお供の薬なら、毎朝できたてだよ。|緑の薬は傷を、青い薬は気力を回復するよ。それぞれ10個まで持てるからね。"),
    (2, "Too much to carry? Leave it with old Brann.|"
        "I'll keep sixty-four things safe for you, and I never peek. Much.",
        "荷物が多すぎる？このブランじいさんに預けておきな。|64個まで大事に預かってやる。中身はのぞかんよ。たぶんな。"),
    (3, "Psst. Want to know where the real treasure is?|"
        "Rumors cost coin, friend. Some lead to glory, some to a very big monster. That's the fun.",
        "おい、本当のお宝がどこにあるか知りたくないか？|ウワサはタダじゃないぜ。栄光に続くこともあれば、とんでもない化け物に続くこともある。そこがいいのさ。"),
    (4, "I am writing down every creature that crosses the runes. For science!|"
        "Bring me what you've seen and found, and I will show you the pages.",
        "ルーンを越えてくる魔物を、わしはすべて書き留めておる。学問のためじゃ！|見たもの、拾ったものを教えてくれれば、図鑑を見せてあげよう。"),
    (5, "The goddess forgives, warden. Strength spent unwisely can be spent anew.|"
        "For ten thousand coins I will return your strength to its first shape. Spend every "
        "point before you come.",
        "女神さまはお許しになります、守り人よ。使い方を誤った力も、やり直せるのです。|10000コインで、あなたの力を最初の形に戻しましょう。ポイントはすべて振り分けてからおいでなさい。"),
    (0, "When the runes are whole, you can't even see them. Now they glow at night like "
        "cracked lanterns.|The elder says a warden feels them. Do you?",
        "ルーンが無事なときは、目にも見えないんだって。でもいまは夜になると、割れたランタンみたいに光ってる。|守り人には感じられるって長老さまが言ってた。あなたも感じる？"),
    (0, "Slimes are soft, but they come in crowds. Keep slashing and don't stop.|"
        "If a monster drops a sword, equip it at once from the menu. Bare hands only go so far.",
        "スライムは柔らかいが、群れで来る。手を止めずに斬り続けることだ。|魔物が剣を落としたら、すぐにメニューから装備しなさい。素手では限界がある。"),
    # Greenmoor
    (1, "Herbs from Greenmoor are the best in the land, and so are our potions!|"
        "The forest bites. Don't go in without a few green bottles.",
        "グリーンムーアの薬草は国一番、もちろん薬もね！|森は牙をむくよ。緑の薬を何本か持たずに入っちゃだめ。"),
    (2, "The forest guards keep their spare gear with me. You can too.|"
        "Store what you don't need; a full bag means lost treasure.",
        "森の衛士たちも予備の装備をここに預けてるの。あなたもどうぞ。|いらない物は預けておいて。かばんがいっぱいだと、お宝を拾いそこねるわよ。"),
    (3, "The trees talk, if you know how to listen. And the trees talk about rumors.|"
        "Care to buy one? No refunds, mind you.",
        "木々は話すのさ、聞き方さえ知っていればね。そして木々はウワサ話が大好きだ。|ひとつ買っていくかい？返金はなしだよ。"),
    (4, "Your book is coming along nicely! Did you know the monster pages list what each one "
        "drops?|Knowing what a monster carries tells you whom to hunt.",
        "図鑑、順調に埋まってきたね！モンスターのページには落とすアイテムも載っているんだ。|何を持っているか分かれば、誰を狩ればいいかも分かるというわけさ。"),
    (5, "In the forest, every tree grows anew each spring. So may you.|"
        "Ten thousand coins, and your points return to you.",
        "森では、木々が春ごとに新しく芽吹きます。あなたもそうなれます。|10000コインで、ポイントをお返ししましょう。"),
    (0, "The hornets sting with poison. If you feel sick, cure it quickly: poisoned, you take "
        "half again as much damage.|Armor with Antidote is worth its weight in gold here.",
        "蜂の針には毒がある。気分が悪くなったらすぐ治しなさい。毒のままだと受けるダメージが1.5倍になる。|アンチドートの付いた防具は、ここでは金と同じ価値があるよ。"),
    (0, "The mines used to ring with hammers. Now they ring with bones.|"
        "Skeletons shrug off a little of every slash. Skills cut straight through.",
        "昔、鉱山はハンマーの音で響いていた。いまは骨の音で響いている。|骸骨はスラッシュを少し受け流す。スキルならまっすぐ断ち切れるぞ。"),
    # Sandhaven
    (1, "Water, shade, and potions: the three treasures of the desert!|"
        "Only one of them is for sale here, though.",
        "水と日陰と薬、砂漠の三大宝だよ！|まあ、ここで売ってるのはそのうちひとつだけだけどね。"),
    (2, "Sand gets into everything, except my storeroom.|"
        "Leave your things with me; they'll come back as clean as they went in.",
        "砂はどこにでも入り込む。わたしの倉庫以外はね。|荷物を預けていきなさい。預けたときと同じくらいきれいなまま返すよ。"),
    (3, "Caravans bring the best rumors. Buried temples, frozen caves, burning mountains…|"
        "The pricier the rumor, the deadlier the place. Choose wisely.",
        "いいウワサは隊商が運んでくる。砂に埋もれた神殿、凍った洞窟、燃える山……|高いウワサほど、危ない場所さ。よく選ぶんだね。"),
    (4, "The desert hides creatures no scholar has named. Except me, now.|"
        "Show me your book; I'll add the desert pages.",
        "砂漠には、学者が名を付けたことのない魔物が隠れておる。わしが付けるまではな。|図鑑を見せておくれ。砂漠のページを足してやろう。"),
    (5, "The sun burns away what is old. So does the goddess.|"
        "Bring ten thousand coins and every point spent, and begin again.",
        "太陽は古いものを焼き払います。女神さまもまた同じ。|10000コインを持ち、ポイントをすべて振り分けてから来なさい。やり直しましょう。"),
    (0, "The scorpions here carry lightning in their tails. Thunder skills barely tickle them.|"
        "Try fire. Fire scatters a storm.",
        "ここのサソリは尻尾に雷を宿している。雷のスキルはほとんど効かないよ。|炎を試してごらん。炎は嵐を散らすんだ。"),
    (0, "My grandfather guarded the runes of Stormglass. He said the dragon's storm started "
        "there.|If you go north, take something against the cold.",
        "祖父は雷砂の遺跡のルーンを守っていた。嵐竜の嵐はあそこから始まったと言っていたよ。|北へ行くなら、寒さへの備えを持っていきなさい。"),
    # Frostgate
    (1, "Cold fingers, warm potions! Buy them before the pass freezes your purse shut.|"
        "Beyond here it's fire mountains. Stock up, warden.",
        "指はかじかんでも薬は温かい！峠で財布まで凍りつく前に買っていきな。|この先は炎の山だ。しっかり買いだめしておけよ、守り人さん。"),
    (2, "Frostgate's vault has never been robbed. Not once in three hundred winters.|"
        "Store your treasures; carry only what the fight needs.",
        "フロストゲートの蔵は、三百回の冬のあいだ一度も破られたことがない。|お宝は預けて、戦いに必要な物だけ持っていきなさい。"),
    (3, "Up here we hear the worst rumors first. Volcanoes. Abyssal thrones.|"
        "Brave enough to pay for one?",
        "ここには一番ひどいウワサが最初に届く。火山のこと、深淵の玉座のこと。|ひとつ買う度胸はあるかい？"),
    (4, "You've come a long way. Your book tells the whole story of it.|"
        "Let us see how many pages are still empty.",
        "ずいぶん遠くまで来たものじゃな。図鑑がその旅をすべて物語っておる。|まだ空白のページがいくつあるか、見てみよう。"),
    (5, "Snow covers every path and makes them new. The goddess does the same for you.|"
        "Ten thousand coins, and all your points spent. Then we begin again.",
        "雪はすべての道を覆い、新しくします。女神さまはあなたにも同じことをなさいます。|10000コインと、すべて振り分けたポイントを。そこからやり直しましょう。"),
    (0, "Ice creatures laugh at water, but thunder shatters them.|"
        "And the fire mountains? Bring water. Lots of it.",
        "氷の魔物は水をものともしないが、雷には砕けるよ。|炎の山では？水だ。たっぷりとな。"),
    (0, "They say the Black Knight was a warden like you, the best of us.|"
        "If you meet him, do not hesitate. He was lost long ago.",
        "黒騎士はあなたと同じ守り人だったそうだ。誰よりも優れた守り人だったと。|もし会ったら、ためらうな。彼はとうの昔に失われたのだ。"),
]
assert len(TALKS) == 28
