#include "core/rules/CollectionRules.h"

#include "core/save/SaveKeys.h"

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

bool CollectionRules::Record(int enemyNo, int itemNo) {
    CollectionData book = Get();
    if (!Record(book, enemyNo, itemNo)) return false;
    SaveData::SetClass(SaveKeys::MyCollection, book);
    return true;
}

CollectionData CollectionRules::Get() {
    return SaveData::GetClass(SaveKeys::MyCollection, CollectionData{});
}

} // namespace rw
