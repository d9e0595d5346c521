"""The measured half of content/BALANCE.md: the autoplayer's tables (content/balance/*.tsv,
written by tools/balance_play.sh) summed up per stage, with the targets beside the figures."""
import csv
import glob
import os
import statistics

from . import curve

BANDS = [(5, 9), (10, 14), (15, 19), (20, 25)]


def load(folder):
    """{strategy: {seed: [row dicts]}} and the notes of campaigns that did not win everything."""
    runs, notes = {}, []
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        name = os.path.basename(path)[:-4]
        strategy, seed = name.rsplit("-", 1)
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        notes += [f"{strategy} seed {seed}: {ln[2:]}" for ln in lines if ln.startswith("# not all won")]
        rows = list(csv.DictReader([ln for ln in lines if not ln.startswith("#")], delimiter="\t"))
        for r in rows:
            for k, v in r.items():
                if k != "task":
                    r[k] = float(v)
        runs.setdefault(strategy, {})[int(seed)] = rows
    return runs, notes


def stage_no(task):
    return int(task[1:]) if task.startswith("S") else 0


def tasks_in_order(runs):
    """Tasks in campaign order (a quest sorts after the story stage it follows)."""
    seen = {}
    for rows in runs.values():
        for i, r in enumerate(rows):
            key = (r["after"] + (0.5 if r["task"][0] == "Q" else 0), i)
            seen[r["task"]] = min(seen.get(r["task"], key), key)
    return sorted(seen, key=lambda t: seen[t])


def by_task(runs):
    out = {}
    for rows in runs.values():
        for r in rows:
            out.setdefault(r["task"], []).append(r)
    return out


def tense(r):
    return r["boss_low_hp"] < 0.4 or r["boss_drink"] >= 1


def fmt_range(vals):
    lo, hi = int(min(vals)), int(max(vals))
    return f"{lo}" if lo == hi else f"{lo}-{hi}"


def verdict(ok):
    return "met" if ok else "**not met**"


def targets(sensible, passive):
    """(target, measured, verdict) rows."""
    out = []
    s_rows = [r for rows in sensible.values() for r in rows]
    seeds = len(sensible)
    s1 = [r for r in s_rows if r["task"] == "S1"]
    ok = all(r["attempts"] == 1 and r["best_rarity"] == 0 for r in s1)
    out.append(("Sensible: stage 1 won bare-handed at the first try",
                f"{sum(r['attempts'] == 1 for r in s1)} of {len(s1)} campaigns", ok))
    firsts = [r for r in s_rows if not r["task"].endswith("again")]
    worst = max(firsts, key=lambda r: (not r["cleared"], r["attempts"]))
    ok = all(r["cleared"] and r["attempts"] <= 2 for r in firsts)
    out.append(("Sensible: every stage and quest cleared in at most 2 attempts",
                f"most attempts {int(worst['attempts'])} ({worst['task']}); "
                f"{sum(not r['cleared'] for r in firsts)} not cleared", ok))
    story = [r for r in s_rows if r["task"].startswith("S")]
    off = [(r["level_in"] - curve.level_at(stage_no(r["task"])), r) for r in story]
    far = max(off, key=lambda x: abs(x[0]))
    ok = all(abs(d) <= 2 for d, _ in off)
    out.append(("Sensible: entry level of each stage within 2 of the curve",
                f"largest gap {far[0]:+.1f} ({far[1]['task']}); "
                f"{sum(abs(d) > 2 for d, _ in off)} of {len(off)} entries outside", ok))
    late = [r for r in firsts if r["cleared"] and (r["task"][0] == "Q" or stage_no(r["task"]) >= 4)]
    n = sum(tense(r) for r in late)
    out.append(("Tension: from stage 4 on, at least a third of the sensible player's boss fights go "
                "below 40 % HP or need a potion", f"{n} of {len(late)} ({100 * n / max(1, len(late)):.0f} %)",
                n * 3 >= len(late)))
    met = 0
    for rows in passive.values():
        lost = {stage_no(r["task"]) for r in rows if r["task"].startswith("S") and r["boss_losses"] > 0}
        met += all(any(lo <= s <= hi for s in lost) for lo, hi in BANDS)
    out.append(("Tension: the passive player loses at least one boss in every band of five stages "
                "from stage 5 on (5-9, 10-14, 15-19, 20-25)", f"{met} of {len(passive)} campaigns",
                met == len(passive) and len(passive) > 0))
    hits = [r for r in s_rows if r["task"].startswith("S")]
    top = max(hits, key=lambda r: r["worst_hit"])
    qtop = max((r for r in s_rows if r["task"][0] == "Q"), key=lambda r: r["worst_hit"], default=None)
    qtext = f"; in the quests {100 * qtop['worst_hit']:.0f} % (Enemy{int(qtop['worst_hit_enemy']):03d}, {qtop['task']})" if qtop else ""
    out.append(("Fairness: no single enemy action (a blow, or a whole skill) takes more than 60 % of "
                "the hero's max HP at the intended level (the story stages)",
                f"largest {100 * top['worst_hit']:.0f} % (Enemy{int(top['worst_hit_enemy']):03d}, {top['task']}){qtext}",
                top["worst_hit"] <= 0.6))
    s4 = [r for r in s_rows if r["task"] == "S4"]
    ok = all(r["potions_held"] >= 1 for r in s4)
    out.append(("Economy: the sensible player holds a potion before the stage-4 boss",
                f"{sum(r['potions_held'] >= 1 for r in s4)} of {len(s4)} campaigns "
                f"(potions carried in: {fmt_range([r['potions_held'] for r in s4])})", ok))
    before = [r for r in s_rows if r["task"] != "S25" and r["task"] != "Q5"]
    peak = max(before, key=lambda r: r["coins_out"])
    out.append(("Economy: coins stay below the 50,000 cap before stage 25",
                f"highest {int(peak['coins_out'])} (after {peak['task']})", peak["coins_out"] < 50000))
    late_potions = sum(r["hp_potions"] for r in s_rows if r["task"][0] == "Q" or stage_no(r["task"]) >= 16)
    spent = sum(r["coins_spent"] for r in s_rows if r["task"][0] == "Q" or stage_no(r["task"]) >= 16)
    ok = late_potions / max(1, seeds) >= 1
    out.append(("Economy: potions and rumors stay worth buying to the end (stages 16-25 and the "
                "quests: potions drunk, coins spent in town)",
                f"{late_potions / max(1, seeds):.1f} HP potions drunk and {spent / max(1, seeds):.0f} coins "
                f"spent per campaign", ok))
    return out


def stage_table(runs, passive=False):
    t = by_task(runs)
    L = []
    if passive:
        L.append("| Task | Runs | Attempts mean (max) | Boss losses | Level in | Level out | Boss low HP min |")
        L.append("|---|---|---|---|---|---|---|")
    else:
        L.append("| Task | Runs | Attempts mean (max) | Level in (curve) | Level out | Minutes | Boss low HP min / "
                 "median | Tense boss fights | HP / SP potions drunk | Coins in / out | Best rarity "
                 "| Worst action (enemy) |")
        L.append("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for task in tasks_in_order(runs):
        R = t[task]
        att = [r["attempts"] for r in R]
        lows = [r["boss_low_hp"] for r in R if r["cleared"]] or [1.0]
        cells = [task, str(len(R)), f"{statistics.mean(att):.1f} ({int(max(att))})"]
        if passive:
            cells += [str(int(sum(r["boss_losses"] for r in R))), fmt_range([r["level_in"] for r in R]),
                      fmt_range([r["level_out"] for r in R]), f"{100 * min(lows):.0f} %"]
        else:
            s = stage_no(task)
            lv = fmt_range([r["level_in"] for r in R]) + (f" ({curve.level_at(s):g})" if s else "")
            w = max(R, key=lambda r: r["worst_hit"])
            cells += [lv, fmt_range([r["level_out"] for r in R]),
                      f"{statistics.mean(r['seconds'] for r in R) / 60:.1f}",
                      f"{100 * min(lows):.0f} % / {100 * statistics.median(lows):.0f} %",
                      f"{sum(tense(r) for r in R if r['cleared'])} of {sum(1 for r in R if r['cleared'])}",
                      f"{statistics.mean(r['hp_potions'] for r in R):.1f} / {statistics.mean(r['sp_potions'] for r in R):.1f}",
                      f"{statistics.mean(r['coins_in'] for r in R):.0f} / {statistics.mean(r['coins_out'] for r in R):.0f}",
                      fmt_range([r["best_rarity"] for r in R]),
                      f"{100 * w['worst_hit']:.0f} % ({int(w['worst_hit_enemy'])})"]
        L.append("| " + " | ".join(cells) + " |")
    return L


def document(folder):
    runs, notes = load(folder)
    sensible, passive = runs.get("sensible", {}), runs.get("passive", {})
    L = []
    w = L.append
    w("## Measured play\n")
    if not sensible:
        w("No autoplayer tables in `content/balance/` yet: run `tools/balance_play.sh`.\n")
        return L
    w(f"The autoplayer (`build/autoplay`, tools/autoplay/) plays a new save through the real scenes "
      f"headless: title, opening, town, map and stages, by buttons and keys. `tools/balance_play.sh` "
      f"runs it on seeds {min(sensible)}-{max(sensible)} for each strategy and keeps its tables in "
      f"`content/balance/`; this section is written from them.\n")
    w("- *sensible*: after each stage allots the points (2 STR / 1 VIT / 1 AGI / 1 INT), equips the "
      "best carried weapon, armor and accessory, sells the rest, buys HP potions (up to 2, 4, 6, 10 as "
      "the stages go on) and SP potions, keeping coins back for the next rumor; in battle holds slash, "
      "fires each attack skill as it comes off cool-down, heals with armor skills below 60 % HP, "
      "drinks below 45 % HP against a boss (30 % otherwise) and an SP potion when a boss fight runs "
      "out of SP. A lost stage is tried again after a visit to the town.")
    w("- *passive*: holds slash only, allots the points, equips the best gear and sells the rest; "
      "never uses skills or potions.")
    w("- Quests: the rumors are bought from the rumor monger of the first town, walking to him: grade 1 "
      "(quest 1, whose bosses are those of stages 8, 10 and 16) after stage 16, grade 2 (quests 2 and "
      "3, drawn; bought again if the draw repeats a won quest) after stage 18, grade 3 (quest 4) after "
      "stage 21, grade 4 (quest 5) after stage 25. A quest not won in 6 attempts is given up.\n")
    w("### Targets\n")
    w("| Target | Measured | |")
    w("|---|---|---|")
    for target, measured, ok in targets(sensible, passive):
        w(f"| {target} | {measured} | {verdict(ok)} |")
    w("")
    if notes:
        w("Campaigns that did not win everything: " + "; ".join(notes) + ".\n")
    w("Selling pays the item row's `SellCoin` (the item table's fixed price of that item); the "
      "rarity of the item in hand does not change it.\n")
    w(f"### Sensible player, {len(sensible)} seeds\n")
    w("Level in: lowest-highest over the seeds (the curve's level). Boss low HP: the lowest HP share "
      "in the boss fight of the winning attempt. Tense: below 40 % HP or an HP potion drunk against "
      "the boss. Worst action: the largest share of max HP one enemy blow or one whole enemy skill "
      "took in the stage, over all attempts and seeds.\n")
    L.extend(stage_table(sensible))
    w("")
    if passive:
        w(f"### Passive player, {len(passive)} seeds\n")
        L.extend(stage_table(passive, passive=True))
        w("")
        w("Boss losses by band of five stages, per seed:\n")
        w("| Seed | " + " | ".join(f"{lo}-{hi}" for lo, hi in BANDS) + " |")
        w("|---|" + "---|" * len(BANDS))
        for seed, rows in sorted(passive.items()):
            cells = []
            for lo, hi in BANDS:
                n = sum(r["boss_losses"] for r in rows if r["task"].startswith("S") and lo <= stage_no(r["task"]) <= hi)
                cells.append(str(int(n)))
            w(f"| {seed} | " + " | ".join(cells) + " |")
        w("")
    return L
