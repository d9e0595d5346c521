#!/usr/bin/env python3
"""Plays the story from a new game with a simple model player, over the shipped master tables
and area maps, and prints how the curve holds: level at each stage, attempts, battle lengths,
HP left after the boss, coins.

Model player: slashes whenever idle (0.4 s a slash), uses the strongest ready attack skill
its SP allows, heals with an armour skill below half HP and a potion below 45 %, puts
level-up points 2 STR / 1 VIT / 1 AGI / 1 INT, equips the best weapon and armour found, sells
the rest, buys HP potions with what it has. Random item options are ignored (the player is
weaker than a real one). A defeat keeps what was earned; the player retries the stage.

Usage: tools/balance_sim.py [--seed N] [--runs N]
"""
import argparse
import json
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Hits of each attack skill clip (the hero's animations), by attack number 1..25.
SKILL_HITS = [2, 1, 2, 3, 1, 3, 2, 2, 2, 2, 2, 3, 3, 4, 3, 3, 3, 4, 2, 4, 3, 2, 5, 5, 6]
SLASH_TIME = 0.4
# Damage rule of the enemy attack numbers: factor of the roll, or a fixed amount (negative).
ATTACK_RULE = {1: 1.2, 2: 1.2, 3: 1.2, 4: 1.2, 14: 1.3, 17: 1.3, 18: 1.3, 19: 1.3, 20: 1.3, 21: 1.1,
               22: 1.1, 23: 1.1, 24: 1.15, 25: 1.2, 26: -350, 27: 1.3, 28: -360, 29: 1.3, 30: 1.2,
               31: 1.3, 32: 1.25, 33: 1.25, 34: 1.3, 35: 1.3, 37: -600, 38: -340, 39: 1.2, 41: -750,
               42: -4599, 43: -600, 45: -650, 47: 1.4, 48: -500, 49: 1.25, 50: 1.4, 53: -900}
IGNORES = {20, 26, 28, 31, 37, 38, 41, 42, 43, 45, 48, 53}
# When set, fixed-damage attacks above 60 % of the hero's maximum HP count as a x1.3 skill: the
# attack guidance of content/BALANCE.md.
HOLD_FIXED = False
RARITY_WEIGHT = {1: 60, 2: 50, 3: 40, 4: 25, 5: 12, 6: 6, 7: 2}


def load(rel):
    with open(os.path.join(ROOT, "content", rel + ".json"), encoding="utf-8") as f:
        return json.load(f)


def rows(name):
    return load("master/" + name)["sheets"][0]["list"]


ENEMIES = rows("Entity_EnemyData_Normal")
ITEMS = rows("Entity_ItemData")
SKILLS = rows("Entity_SkillData")
EXP = rows("Entity_ExpData")


def skill_damage(no, a, st, agi):
    m = max(st, agi)
    f = {1: 1.5 * a, 11: 1.5 * a, 2: 1.5 * a + 2 * st, 12: 1.5 * a + 2 * st, 3: 1.5 * a + 2 * agi,
         13: 1.5 * a + 2 * agi, 4: 2 * a, 5: 2 * a + 2 * st, 6: 2 * a + 2 * agi,
         7: 2 * a + 1.5 * st + 1.5 * agi, 8: 1.8 * a + 2 * m, 9: 1.8 * a + 2 * m, 10: 1.8 * a + 2 * m,
         14: 3 * a + 1.6 * st + 1.6 * agi, 15: 2.6 * a + 2 * m, 16: 2.6 * a + 2 * m, 17: 2.6 * a + 2 * m,
         18: 2.3 * a, 19: 1.2 * a + 2.5 * st, 20: 1.2 * a + 2.5 * agi, 21: 1.3 * a + 2 * st + 2 * agi,
         22: 3 * a, 23: 2.5 * a + 2.5 * st, 24: 3.3 * a + 2.5 * agi, 25: 2.5 * a + 2 * st + 2 * agi}
    return int(f.get(no, a))


ELEMENT = {8: 1, 15: 1, 9: 2, 16: 2, 10: 3, 17: 3}


class Hero:
    def __init__(self):
        self.lv, self.exp = 1, 0
        self.st = self.vit = self.agi = self.intl = 5
        self.weapon = self.armour = None
        self.potions, self.coins = 0, 0
        self.points = 0

    def stats(self):
        lv = self.lv
        w, a = self.weapon, self.armour
        return {
            "hp": 5 * (lv + self.vit) + 20,
            "sp": 2 * lv + 3 * self.intl - 7,
            "min": (w["MinAtk"] if w else 0) + lv + self.st - 4,
            "max": (w["MaxAtk"] if w else 0) + 2 * lv + self.st - 2,
            "def": (a["Def"] if a else 0) + int(lv * 0.5) + int((self.agi - 5) * 0.6) + 2,
            "avd": lv + self.agi - 5,
        }

    def gain(self, exp):
        self.exp += exp
        while True:
            nxt = EXP[self.lv - 1]["NextExp"]
            if nxt <= 0 or self.exp < nxt:
                break
            self.exp -= nxt
            self.lv += 1
            self.st += 2
            self.vit += 1
            self.agi += 1
            self.intl += 1

    def offer(self, item):
        if item["Type"] == 1 and (not self.weapon or item["MinAtk"] + item["MaxAtk"] >
                                  self.weapon["MinAtk"] + self.weapon["MaxAtk"]):
            if self.weapon:
                self.coins += self.weapon["SellCoin"]
            self.weapon = item
        elif item["Type"] == 2 and (not self.armour or item["Def"] > self.armour["Def"]):
            if self.armour:
                self.coins += self.armour["SellCoin"]
            self.armour = item
        else:
            self.coins += item["SellCoin"]
        self.coins = min(self.coins, 50000)


def battle(rng, hero, hp, sp, e, template, cool, log):
    """Returns (hp, sp, seconds) after the fight; hp <= 0 is a defeat."""
    s = hero.stats()
    ehp = e["Hp"]
    t, next_enemy = 0.0, rng.uniform(0, template.get("initEnemyAttackMaxTime", 1.4))
    interval = template.get("enemyAttackTime", 2.5)
    pattern = template.get("enemyAttackPatterns") or [0]
    pi = 0
    # cool: skill number -> time it is ready again, in this area's clock (log["clock"])
    t0 = log["clock"]
    cool = {n: c - t0 for n, c in cool.items()}
    atk_sk = [x for x in ([hero.weapon[f"EquipSkill{i}"] for i in (1, 2, 3)] if hero.weapon else []) if x]
    def_sk = [x for x in ([hero.armour[f"EquipSkill{i}"] for i in (1, 2)] if hero.armour else []) if x]
    while ehp > 0 and hp > 0 and t < 300:
        # Hero action
        ready = [n for n in atk_sk if cool.get(n, 0) <= t and sp >= SKILLS[n - 1]["Cost"]]
        heal = [n for n in def_sk if cool.get(n, 0) <= t and sp >= SKILLS[n - 1]["Cost"]
                and SKILLS[n - 1]["SkillType"] in (1, 4, 5)]
        if hp < s["hp"] * 0.45 and hero.potions > 0:
            hero.potions -= 1
            hp = s["hp"]
            log["potions"] += 1
        elif heal and hp < s["hp"] * 0.5:
            n = heal[0]
            sk = SKILLS[n - 1]
            sp -= sk["Cost"]
            share = {4: 0.6, 5: 0.75, 8: 0.3, 9: 0.3, 24: 0.5, 25: 0.7, 26: 1.0}.get(n - 1, 0.4)
            hp = min(s["hp"], hp + int(share * s["hp"]))
            cool[n] = t + sk["CoolTime"]
        dt = SLASH_TIME
        if ready:
            best = max(ready, key=lambda n: SKILL_HITS[SKILLS[n - 1]["AtkSkillNo"] - 1])
            sk = SKILLS[best - 1]
            no = sk["AtkSkillNo"]
            hits = SKILL_HITS[no - 1]
            sp -= sk["Cost"]
            dmg = 0
            for _ in range(hits):
                d = skill_damage(no, rng.randint(s["min"], s["max"]), hero.st, hero.agi) - e["Def"]
                el = ELEMENT.get(no, 0)
                if el:
                    g = [e["RgFire"], e["RgThunder"], e["RgWater"]][el - 1]
                    d = int(d * ((1.3 - g / 100) if g >= 1 else 1.3))
                dmg += max(1, d)
            ehp -= dmg
            dt = 0.3 + 0.25 * hits
            cool[best] = t + dt + sk["CoolTime"]
            next_enemy += dt  # gauges and the enemy timer stand still only for enemy skills; keep simple
        else:
            d = rng.randint(s["min"], s["max"]) - e["Def"]
            if e["RgAttack"] >= 1:
                d = int(d * (1 - e["RgAttack"] / 100))
            ehp -= max(1, d)
        t += dt
        while next_enemy <= t and ehp > 0:
            n = pattern[pi % len(pattern)]
            pi += 1
            roll = rng.randint(int(0.8 * e["Atk"]), e["Atk"])
            rule = ATTACK_RULE.get(n, 1.0)
            if HOLD_FIXED and rule < 0 and -rule > 0.6 * s["hp"]:
                rule = 1.3
            d = -rule if rule < 0 else int(roll * rule)
            if rng.random() < 0.1:
                d = int(d * 1.25)
            d -= 0 if n in IGNORES else s["def"]
            if n == 0 or n > 53:
                if s["avd"] >= 2 * e["Accuracy"] and rng.random() < 0.5:
                    d = 1
                elif s["avd"] >= e["Accuracy"] and rng.random() < 0.25:
                    d = 1
            hp -= max(1, d)
            next_enemy += interval
    log["clock"] = t0 + t + 2.5  # defeat fade and the run to the next enemy
    for n, c in list(cool.items()):
        log["cool"][n] = c + t0
    return hp, sp, t


def run_stage(rng, hero, st_no, log):
    first = load(f"StageMap/Stage{st_no}_1")
    waves = first["stageData"]["stageWaveMax"]
    s = hero.stats()
    hp, sp = s["hp"], s["sp"]
    areas = [f"Stage{st_no}_{rng.randint(1, 3)}" for _ in range(waves - 1)] + [f"Stage{st_no}_End"]
    for a in areas:
        m = load("StageMap/" + a)
        log["clock"], log["cool"] = 0.0, {}  # gauges are rebuilt in every area
        for slot in m["slots"]:
            kind = rng.choices(slot["createTypeNos"], slot["createTypeWeightTable"])[0]
            if kind == 1:
                choice = rng.choices(slot["choiceNos2"], slot["choiceWeightTable2"])[0]
                s = hero.stats()
                if choice == -1:
                    hp = s["hp"]
                elif choice == -2:
                    sp = s["sp"]
                elif choice > 0:
                    hero.offer(ITEMS[choice - 1])
                continue
            if kind != 0:
                continue
            en = rng.choices(slot["choiceNos1"], slot["choiceWeightTable1"])[0]
            e = ENEMIES[en - 1]
            tpl = load(f"EnemyObjects/Enemy{en}")
            hp, sp, secs = battle(rng, hero, hp, sp, e, tpl, log["cool"], log)
            log["boss_secs" if slot["bossFlg"] else "normal_secs"].append(secs)
            if hp <= 0:
                return False
            if slot["bossFlg"]:
                log["boss_hp_left"].append(hp / hero.stats()["hp"])
            keys = [int(k[4:]) for k in e["DropItems"].split(",")]
            if slot["bossFlg"] or rng.random() < 0.4:
                w = [RARITY_WEIGHT[ITEMS[k - 1]["RareLv"]] for k in keys]
                hero.offer(ITEMS[rng.choices(keys, w)[0] - 1])
            else:
                hero.coins = min(50000, hero.coins + e["DropCoin"])
            before = hero.stats()["hp"]
            hero.gain(e["Exp"])
            hp += hero.stats()["hp"] - before  # a level-up raises the maximum, not the current HP
    return True


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--hold-fixed", action="store_true",
                    help="play fixed-damage attacks as the attack guidance of BALANCE.md asks")
    args = ap.parse_args(argv)
    global HOLD_FIXED
    HOLD_FIXED = args.hold_fixed
    table = {s: [] for s in range(1, 26)}
    for r in range(args.runs):
        rng = random.Random(args.seed + r)
        hero = Hero()
        for st in range(1, 26):
            log = {"normal_secs": [], "boss_secs": [], "boss_hp_left": [], "potions": 0}
            start_lv, attempts = hero.lv, 0
            while True:
                attempts += 1
                while hero.potions < 10 and hero.coins >= 100:
                    hero.coins -= 100
                    hero.potions += 1
                if run_stage(rng, hero, st, log) or attempts >= 30:
                    break
            table[st].append((start_lv, attempts, log, hero.coins, hero.weapon, hero.armour))
    print("| Stage | Level at start | Attempts | Normal fight (s) | Boss fight (s) | HP left after boss "
          "| Potions used | Coins after | Weapon / armour |")
    print("|---|---|---|---|---|---|---|---|---|")
    for st, res in table.items():
        lv = sum(r[0] for r in res) / len(res)
        att = sum(r[1] for r in res) / len(res)
        ns = [x for r in res for x in r[2]["normal_secs"]]
        bs = [x for r in res for x in r[2]["boss_secs"]]
        hl = [x for r in res for x in r[2]["boss_hp_left"]]
        pots = sum(r[2]["potions"] for r in res) / len(res)
        coins = sum(r[3] for r in res) / len(res)
        w, a = res[-1][4], res[-1][5]
        print(f"| {st} | {lv:.1f} | {att:.1f} | {sum(ns) / max(1, len(ns)):.1f} | {sum(bs) / max(1, len(bs)):.1f} "
              f"| {100 * sum(hl) / max(1, len(hl)):.0f} % | {pots:.1f} | {coins:.0f} "
              f"| {w['No'] if w else '-'} / {a['No'] if a else '-'} |")


if __name__ == "__main__":
    main()
