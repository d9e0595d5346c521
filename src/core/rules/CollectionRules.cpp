/*
 * Appends unseen numbers to the book's two lists; the enemy and item checks are independent, so
 * either alone makes the result true.
 */
#include "core/rules/CollectionRules.h"

namespace rw {

bool CollectionRules::Record(CollectionData& book, int enemyNo, int itemNo) {
    bool changed = false;
    if (!book.HasMonster(enemyNo)) {
        book.monsterList.push_back(enemyNo);
        changed = true;
    }
    if (itemNo > 0 && !book.HasItem(itemNo)) {
        book.itemList.push_back(itemNo);
        changed = true;
    }
    return changed;
}

} // namespace rw
