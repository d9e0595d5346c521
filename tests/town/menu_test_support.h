#pragma once
#include "core/master/MasterData.h"
#include "core/save/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/game_test.h"
#include "town/HomeSceneManager.h"

#include <functional>
#include <utility>
#include <vector>

namespace rw::test {

// The town with a seeded store and the menu open.
class MenuTest : public GameTest {
protected:
    HomeSceneManager& OpenMenu() {
        SaveData::SetInt(SaveKeys::OpeningEvent, 1);
        Enter("HomeScene");
        HomeSceneManager* m = Find<HomeSceneManager>();
        EXPECT_NE(m, nullptr);
        // The sound manager installs its handlers when the scene starts; record instead.
        GameMasterManager::SetSoundHandlers([this](int no) { se.push_back(no); }, [](int) {});
        Click("ShowMenuWindow");
        se.clear();
        return *m;
    }
    void TearDown() override {
        GameMasterManager::SetSoundHandlers(nullptr, nullptr);
        GameTest::TearDown();
    }
    // The sound effects played since the last call.
    std::vector<int> Sounds() { return std::exchange(se, {}); }
    // An item of the given table row, with its rarity and type copied as a drop does.
    static ItemData Item(const ItemRow& row, int equipNo = ItemData::kUnequipped, int lockType = 0) {
        ItemData d;
        d.itemId = row.No;
        d.itemRareLv = row.RareLv;
        d.itemType = row.Type;
        d.equipNo = equipNo;
        d.lockType = lockType;
        return d;
    }
    // The n-th (0-based) table row matching the predicate; fails the test when there is none.
    static const ItemRow& Row(const std::function<bool(const ItemRow&)>& pred, int n = 0) {
        for (const ItemRow& r : MasterData::Items().Rows())
            if (pred(r) && n-- == 0) return r;
        ADD_FAILURE() << "the item table has no such row";
        static const ItemRow none{};
        return none;
    }
    static const ItemRow& OfType(int type, int n = 0) {
        return Row([type](const ItemRow& r) { return r.Type == type; }, n);
    }
    static std::vector<ItemData> Stored(const char* key) { return SaveData::GetList<ItemData>(key, {}); }

    Vec2 AnchoredPos(const std::string& name) {
        return FindAny(name)->GetComponent<ui::RectTransform>()->anchoredPosition;
    }
    // Whether the padlock of inventory cell `index` (0-based) is shown.
    bool LockShown(int index) {
        GameObject* lock = FindAny("InventoryItemButton" + std::to_string(index + 1))->FindChild("LockImage");
        return lock && lock->activeSelf();
    }
    // Chooses inventory cell `index` (0-based).
    void ChooseCell(int index) { Click("InventoryItemButton" + std::to_string(index + 1)); }
    static std::string Word(const std::string& key) { return GameMasterManager::GetLocalizeText(key); }

    std::vector<int> se;
};

} // namespace rw::test
