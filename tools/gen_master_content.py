#!/usr/bin/env python3
"""Writes the master tables (content/master/<TableName>.json) and content/BALANCE.md from the
compact tables of tools/master_gen/ and the autoplayer's tables in content/balance/. Run from
anywhere; the output is committed."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from master_gen import balance, drops, enemies, exp, items, skills, texts  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
MASTER = os.path.join(ROOT, "content", "master")


def table(name, rows):
    return {"sheets": [{"name": name, "list": rows}]}


def write(name, rows):
    os.makedirs(MASTER, exist_ok=True)
    with open(os.path.join(MASTER, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(table(name, rows), f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    item_rows = items.rows()
    drop_plan = drops.plan(item_rows)
    enemy_rows = enemies.rows({e: [f"Item{i:03d}" for i in lst] for e, lst in drop_plan.items()})
    enemies.check_strength(enemy_rows)
    write("Entity_EnemyData_Normal", enemy_rows)
    write("Entity_ItemData", item_rows)
    write("Entity_SkillData", skills.rows())
    write("Entity_ExpData", exp.rows())
    for name, rows in texts.tables().items():
        write(name, rows)
    with open(os.path.join(ROOT, "content", "BALANCE.md"), "w", encoding="utf-8") as f:
        f.write(balance.document(enemy_rows, item_rows, drop_plan, os.path.join(ROOT, "content", "balance")))
    print("gen_master_content: wrote", len(enemy_rows), "enemies,", len(item_rows), "items")


if __name__ == "__main__":
    main()
