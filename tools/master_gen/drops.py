"""Which items each enemy can drop (1-4 per enemy; every item is dropped by someone, so the
item book can be completed by fighting)."""
from . import roster

# Boss treasures: an item that only this boss drops.
# Stage 1 hands out the first weapons and armour: every enemy there can drop one.
FIXED = {1: [1, 41], 2: [2, 42], 3: [1, 2, 42], 4: [1, 2, 41, 42]}

EXCLUSIVE = {
    11: [7], 20: [36, 12], 26: [71, 16], 40: [98, 24], 41: [37, 25], 57: [72, 99],
    39: [38, 73], 42: [27, 62], 45: [28, 63], 46: [29, 64], 68: [39, 74], 69: [75, 97],
    70: [40, 100], 65: [34, 69], 14: [8], 36: [22, 58], 62: [33, 96], 34: [21, 57],
}


def plan(items):
    """items: rows of the item table. Returns enemy number -> list of item numbers."""
    tier = roster.tiers()
    boss_set = roster.bosses()
    taken = {i for lst in EXCLUSIVE.values() for i in lst}
    drops = {e: list(EXCLUSIVE.get(e, FIXED.get(e, []))) for e in range(1, 71)}
    fixed = {i for lst in FIXED.values() for i in lst}
    cap = {e: (4 if e in boss_set else 3) for e in range(1, 71)}
    free = [it for it in items if it["No"] not in taken and it["No"] not in fixed]

    def fits(e, it):
        t = tier[e]
        boss = e in boss_set
        r, d = it["RareLv"], it["DropLv"]
        if boss:
            return t - 2 <= d <= t + 1
        return t - 3 <= d <= t and r <= (3 if t < 10 else 4 if t < 18 else 5 if t < 21 else 6)

    # Every free item goes to the enemy nearest its level that still has room, so no item is
    # left without a source.
    for it in sorted(free, key=lambda x: (x["DropLv"], x["RareLv"], x["No"])):
        cands = [e for e in range(1, 71) if e not in FIXED and fits(e, it) and len(drops[e]) < cap[e]]
        if not cands:
            cands = [e for e in range(1, 71) if len(drops[e]) < cap[e]]
        cands.sort(key=lambda e: (len(drops[e]), abs(tier[e] - it["DropLv"]), e))
        drops[cands[0]].append(it["No"])
    # Enemies still short of drops take the nearest common items of their level.
    for e in range(1, 71):
        if e in FIXED:
            continue
        want = 3
        pool = sorted((it for it in items if fits(e, it) and it["No"] not in taken),
                      key=lambda it: (abs(tier[e] - it["DropLv"]) // 3, (it["No"] * 7 + e * 3) % 11))
        if not pool:
            pool = sorted((it for it in items if it["No"] not in taken and it["DropLv"] <= tier[e]),
                          key=lambda it: (abs(tier[e] - it["DropLv"]), it["RareLv"]))[:3]
        for it in pool:
            if len(drops[e]) >= want:
                break
            if it["No"] not in drops[e]:
                drops[e].append(it["No"])
    for e in range(1, 71):
        assert 1 <= len(drops[e]) <= 4, (e, drops[e])
        drops[e].sort()
    covered = {i for lst in drops.values() for i in lst}
    assert covered == {it["No"] for it in items}, sorted({it["No"] for it in items} - covered)
    return drops
