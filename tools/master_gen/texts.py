"""Assembles the text tables: UI texts, names, story, talk, event talk and help."""
from . import enemies, items, settings_words, skills, stories, talk, words


def _loc(entries):
    """entries: iterable of (key, (english, japanese))."""
    return [{"Key": k, "Japanese": ja, "Enghlish": en} for k, (en, ja) in entries]


def ui_rows():
    entries = list(words.WORDS.items()) + list(words.option_texts().items())
    entries += list(settings_words.WORDS.items())
    entries += [(f"SkillInfo{i + 1:03d}", d) for i, d in enumerate(skills.descriptions())]
    return _loc(entries)


def name_rows():
    e = []
    e += [(f"Enemy{i + 1:03d}", n) for i, n in enumerate(enemies.NAMES)]
    e += [(f"EnemySkill{i + 1:03d}", n) for i, n in enumerate(words.ENEMY_SKILLS)]
    e += [(f"Stage{i + 1:03d}", n) for i, n in enumerate(words.STAGES)]
    e += [(f"Town{i + 1:03d}", n) for i, n in enumerate(words.TOWNS)]
    e += [(f"QuestStage{i + 1:03d}", n) for i, n in enumerate(words.QUEST_STAGES)]
    e += [(f"Item{i + 1:03d}", n) for i, n in enumerate(items.names())]
    e += [(f"Skill{i + 1:03d}", n) for i, n in enumerate(skills.names())]
    return _loc(e)


def tables():
    story = [{"StoryNo": i + 1, "StoryExist": 1, "StoryTextJpn": ja, "StoryTextEng": en}
             for i, (en, ja) in enumerate(stories.STORIES)]
    talks = [{"AfterEventNo": ev, "TalkJpn": ja, "TalkEng": en} for ev, en, ja in talk.TALKS]
    events = [{"TalkJpn": stories.OPENING[1], "TalkEng": stories.OPENING[0]},
              {"TalkJpn": stories.ENDING[1], "TalkEng": stories.ENDING[0]}]
    helps = [{"HelpNo": i + 1, "HelpTitleJpn": tj, "HelpTitleEng": te, "HelpDetailJpn": dj, "HelpDetailEng": de}
             for i, (te, de, tj, dj) in enumerate(stories.HELP)]
    return {
        "Entity_StoryData": story,
        "Entity_TalkData": talks,
        "Entity_EventTalkData": events,
        "Entity_HelpData": helps,
        "Entity_LocalizeData": ui_rows(),
        "Entity_LocalizeNameData": name_rows(),
    }
