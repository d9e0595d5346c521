"""UI texts of the device settings: the language row and the Controls page (English, Japanese)."""

WORDS = {
    "OptionWord013": ("Language", "言語"),
    # Each language is named in itself, whatever the language shown.
    "OptionWord014": ("日本語", "日本語"),
    "OptionWord015": ("English", "English"),
    "OptionWord016": ("Controls", "キー設定"),
    "KeyWord001": ("Controls", "キー設定"),
    "KeyWord002": ("Reset to defaults", "初期設定に戻す"),
    "KeyWord003": ("Choose a key, then press the new key for it.", "変更するキーを選び、新しいキーを押してください。"),
    "KeyWord004": ("Press a key for {0} (Esc cancels).", "「{0}」のキーを押してください（Escでキャンセル）。"),
    "KeyWord005": ("{0} is already used for {1}.", "{0} は「{1}」で使われています。"),
    "KeyWord006": ("{0} is kept for the game and cannot be assigned.", "{0} はゲームで使うため割り当てられません。"),
    "KeyWord007": ("Every key is back to its default.", "すべてのキーを初期設定に戻しました。"),
    "KeyWord008": ("{0} is now {1}.", "「{0}」を {1} にしました。"),
    # One per rebindable action, named "KeyAction" + the action's name.
    "KeyActionWalkLeft": ("Walk left", "左へ歩く"),
    "KeyActionWalkRight": ("Walk right", "右へ歩く"),
    "KeyActionTalk": ("Talk", "話す"),
    "KeyActionMapPrevious": ("Previous stage", "前のステージ"),
    "KeyActionMapNext": ("Next stage", "次のステージ"),
    "KeyActionMapPreviousFive": ("5 stages back", "5つ前のステージ"),
    "KeyActionMapNextFive": ("5 stages on", "5つ先のステージ"),
    "KeyActionMapGo": ("Go to the stage", "ステージへ出発"),
    "KeyActionSlash": ("Slash", "斬る"),
    "KeyActionAttackSkill1": ("Attack skill 1", "攻撃スキル1"),
    "KeyActionAttackSkill2": ("Attack skill 2", "攻撃スキル2"),
    "KeyActionAttackSkill3": ("Attack skill 3", "攻撃スキル3"),
    "KeyActionDefenceSkill1": ("Defense skill 1", "防御スキル1"),
    "KeyActionDefenceSkill2": ("Defense skill 2", "防御スキル2"),
    "KeyActionHpPotion": ("HP potion", "HP回復薬"),
    "KeyActionSpPotion": ("SP potion", "SP回復薬"),
}
