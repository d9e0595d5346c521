/*
 * Asks for confirmation before an item is sold, moved or returned, or before all free items are
 * sold, and then carries the action out. An action button stores its type and opens the window
 * with the matching question; Yes runs that type, No just closes. The lists and selected indices
 * belong to HomeSceneManager and are read afresh when the question is written and again when it is
 * answered. A completed action changes the lists, saves them, refreshes the views and closes both
 * the window and the detail area. A refused one returns early and leaves the window open.
 */
#include "town/iteminfo/ItemInfoModal.h"

#include "core/master/MasterData.h"
#include "core/rules/CoinRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/iteminfo/ItemSale.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using town::Word;

namespace {

// Turns a selection index into an item, or nullptr when nothing valid is selected, such as -1 or
// an index past the end. The pointer leads into the vector, so it must not be used after the list
// has changed.
const ItemData* At(const std::vector<ItemData>& list, int index) {
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

// An item missing from the item table gives an empty name instead of failing.
std::string NameOf(const ItemData& item) {
    const ItemRow* row = MasterData::Item(item.itemId);
    return row ? GameMasterManager::GetLocalizeName(row->ItemName) : std::string();
}

// "Will sell: ★1 ×3  ★4 ×1", rarest last.
std::string SellAllList(const std::vector<ItemData>& list) {
    const std::array<int, 8> counts = ItemSale::SellAllByRarity(list);
    std::string text;
    // Goes from low to high rarity and skips empty counts. Index 0 collects items without a usable
    // rarity and is written as "?", so it comes first; with no item to sell the line ends in "0".
    for (size_t lv = 0; lv < counts.size(); ++lv)
        if (counts[lv] > 0)
            text += std::string(text.empty() ? "" : "  ") + (lv > 0 ? "★" + std::to_string(lv) : "?") + " ×" +
                    std::to_string(counts[lv]);
    return Word("MenuWord040") + ": " + (text.empty() ? "0" : text);
}

} // namespace

// The type is stored first because ShowItemInfoModalWindow reads it to choose the question.
void ItemInfoModal::Ask(int type) {
    itemModalType = type;
    ShowItemInfoModalWindow();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void ItemInfoModal::OnItemInfoSellButton() {
    Ask(Sell);
}
void ItemInfoModal::OnItemInfoMoveButton() {
    Ask(Move);
}
void ItemInfoModal::OnItemInfoReturnButton() {
    Ask(Return);
}
void ItemInfoModal::OnAllSellButton() {
    Ask(SellAll);
}

// The texts are written before the node becomes active, so the window does not appear with the
// previous question. A second call while it is open does nothing.
void ItemInfoModal::ShowItemInfoModalWindow() {
    if (isShowModalWindow) return;
    isShowModalWindow = true;
    UpdateItemInfoModal(itemModalType);
    gameObject()->SetActive(true);
}

void ItemInfoModal::HideItemInfoModalWindow() {
    if (!isShowModalWindow) return;
    isShowModalWindow = false;
    gameObject()->SetActive(false);
}

void ItemInfoModal::UpdateItemInfoModal(int type) {
    HomeSceneManager& m = *manager;
    // Removes the reason left by an earlier refusal, such as a full box, which would otherwise
    // show again under a new question.
    if (itemInfoModalErrorText) itemInfoModalErrorText->SetText("");
    if (itemInfoModalListText)
        itemInfoModalListText->SetText(type == SellAll ? SellAllList(m.inventoryList) : "");
    if (!itemInfoModalText) return;
    const ItemData* item = nullptr;
    switch (type) {
    case Sell:
        // Selling works from both lists: show type 1 means the inventory's selection, any other
        // value the item box's. Move and Return have a fixed source and need no such choice.
        item = m.itemInfoShowType == 1 ? At(m.inventoryList, m.inventorySelectIndex)
                                       : At(m.itemBoxList, m.itemBoxSelectIndex);
        if (item)
            itemInfoModalText->SetText("[" + NameOf(*item) + "]\n" + Word("Word012") + "\n+" +
                                       std::to_string(ItemSale::SellCoin(*item)));
        break;
    case Move:
        if ((item = At(m.inventoryList, m.inventorySelectIndex)))
            itemInfoModalText->SetText("[" + NameOf(*item) + "]\n" + Word("Word014"));
        break;
    case Return:
        if ((item = At(m.itemBoxList, m.itemBoxSelectIndex)))
            itemInfoModalText->SetText("[" + NameOf(*item) + "]\n" + Word("Word015"));
        break;
    case SellAll:
        // This is the plain sum of the prices. The coins really gained can be fewer, because
        // AddCoins applies the coin rule afterwards.
        itemInfoModalText->SetText(Word("Word013") + "\n+" +
                                   std::to_string(ItemSale::SellAllCoin(m.inventoryList)));
        break;
    default:
        break;
    }
}

void ItemInfoModal::OnItemInfoModalNoButton() {
    HideItemInfoModalWindow();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

// The sound follows the answer and not its result, so it also plays when the action is refused.
void ItemInfoModal::OnItemInfoModalYesButton() {
    ItemInfoModalDone(itemModalType);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap2);
}

// Updates the running total and the saved one together. Callers refresh the coin text themselves.
void ItemInfoModal::AddCoins(int coins) {
    HomeSceneManager& m = *manager;
    m.coinValue = CoinRules::AfterGain(m.coinValue, coins);
    SaveData::SetInt(SaveKeys::MyCoin, m.coinValue);
}

// Checks the selection again before acting, since the question itself tests neither equipment,
// locks nor free space. Each case either returns and leaves the window open or breaks to reach
// Finish.
void ItemInfoModal::ItemInfoModalDone(int type) {
    if (!isShowModalWindow) return;
    HomeSceneManager& m = *manager;
    auto& inv = m.inventoryList;
    auto& box = m.itemBoxList;
    const int invIndex = m.inventorySelectIndex, boxIndex = m.itemBoxSelectIndex;
    switch (type) {
    case Sell:
        if (m.itemInfoShowType == 1) {
            const ItemData* item = At(inv, invIndex);
            // Equipped and locked items stay: the sell button is off for them.
            if (!item || item->isEquipped() || item->isLocked()) return;
            // The price must be read before the erase, because item points into the list and would
            // then refer to the following item or past the end.
            AddCoins(ItemSale::SellCoin(*item));
            inv.erase(inv.begin() + invIndex);
            SaveData::SetList(SaveKeys::MyInventory, inv);
            m.isDataSave = true;
            // After the erase later items move down by one, so the selected index 2 would now mean
            // the former item 3. The views are therefore redrawn and the cursor hidden.
            m.UpdateInventoryItems();
            m.UpdateEquip();
            m.UpdateCoinText();
            m.HideInventorySelectCursor();
        } else {
            // There is no test for equipped or locked here; Move does not let such items into the
            // box.
            const ItemData* item = At(box, boxIndex);
            if (!item) return;
            AddCoins(ItemSale::SellCoin(*item));
            box.erase(box.begin() + boxIndex);
            SaveData::SetList(SaveKeys::MyItemBox, box);
            m.isDataSave = true;
            m.UpdateItemBoxItems();
            m.UpdateCoinText();
            m.HideItemBoxSelectCursor();
        }
        break;
    case Move: {
        const ItemData* item = At(inv, invIndex);
        if (!item || item->isEquipped() || item->isLocked()) return;
        // With a limit of 100, a box of 99 takes the item and a box of 100 refuses it. The return
        // skips Finish, so the reason stays readable in the open window.
        if (int(box.size()) >= m.itemBoxMaxNum) {
            if (itemInfoModalErrorText) itemInfoModalErrorText->SetText(Word("Word016"));
            return;
        }
        // The copy goes into the box before the erase, while item still points at the right entry.
        // Both lists are then saved, so that the stored data holds the item exactly once.
        box.push_back(*item);
        inv.erase(inv.begin() + invIndex);
        SaveData::SetList(SaveKeys::MyInventory, inv);
        SaveData::SetList(SaveKeys::MyItemBox, box);
        m.isDataSave = true;
        m.UpdateInventoryItems();
        m.UpdateItemBoxItems();
        m.UpdateEquip();
        m.HideInventorySelectCursor();
        break;
    }
    case Return: {
        const ItemData* item = At(box, boxIndex);
        if (!item) return;
        // The same limit rule as for Move, applied to the inventory, with its own message.
        if (int(inv.size()) >= m.inventoryMaxNum) {
            if (itemInfoModalErrorText) itemInfoModalErrorText->SetText(Word("Word017"));
            return;
        }
        inv.push_back(*item);
        box.erase(box.begin() + boxIndex);
        SaveData::SetList(SaveKeys::MyInventory, inv);
        SaveData::SetList(SaveKeys::MyItemBox, box);
        m.isDataSave = true;
        m.UpdateInventoryItems();
        m.UpdateItemBoxItems();
        m.UpdateCoinText();
        m.UpdateEquip();
        m.HideItemBoxSelectCursor();
        break;
    }
    case SellAll:
        if (inv.size() < 2) return;
        // The coins are summed before the removal, since both steps pick the items with the same
        // test and afterwards there would be nothing left to count.
        AddCoins(ItemSale::SellAllCoin(inv));
        ItemSale::RemoveSoldWithAll(inv);
        SaveData::SetList(SaveKeys::MyInventory, inv);
        m.isDataSave = true;
        m.UpdateInventoryItems();
        m.UpdateCoinText();
        m.UpdateEquip();
        m.HideInventorySelectCursor();
        break;
    default:
        return;
    }
    // Reached only by cases that ended in break, so a refusal never closes the window.
    Finish();
}

// The detail area closes as well, because the item it described has been sold or has changed
// lists.
void ItemInfoModal::Finish() {
    isShowModalWindow = false;
    gameObject()->SetActive(false);
    manager->HideItemInfoArea();
}

} // namespace rw
