/*
 * Runs the collection book: it makes one page of cells for each list, refills those same cells
 * when the page turns, and switches between the monster and item lists. The page numbers and
 * limits live in HomeSceneManager, while the window holds the cells by name and which list is on
 * show. The page text, header and count are shared by both lists, so a change of list must rewrite
 * them. Build has to come first, then the two Initialize methods, which make the cells the updates
 * look up.
 */
#include "town/collection/CollectionWindow.h"

#include "core/master/MasterData.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/collection/CollectionContents.h"
#include "town/collection/CollectionWindowLayout.h"
#include "town/shop/TownWindowParts.h"

#include <cstdio>

namespace rw {

using town::Show;
using town::Word;
using ui::Text;

namespace {

const char* kUnknown = "?????";

// Zero-pads to three digits: "Enemy" and 7 give "Enemy007". A number of four digits is written in
// full.
std::string Padded(const char* prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d", prefix, n);
    return buf;
}

// Drop names of an enemy row: its DropItems keys separated by ",".
std::vector<std::string> DropKeys(const std::string& text) {
    // Spaces around a key are trimmed and empty pieces dropped: "A, B,," gives "A" and "B", and an
    // empty text gives no keys.
    std::vector<std::string> keys;
    size_t start = 0;
    // The <= lets start equal the size after a trailing comma; substr then returns an empty piece,
    // which is dropped, and the loop ends.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        std::string key = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!key.empty() && key.front() == ' ')
            key.erase(key.begin());
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        if (!key.empty()) keys.push_back(key);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return keys;
}

void PlaceCell(GameObject* cell, int index) {
    cell->GetComponent<ui::RectTransform>()->anchoredPosition = CollectionWindowLayout::CellPosition(index);
}

// Makes count cells and files each under its prefix and index, such as "collectionmonster0", the
// key by which the update methods find it. A template that fails or lacks the component leaves a
// gap in the map, which the updates skip. Clearing the map drops only the pointers: cells made by
// an earlier call stay under the parent.
template <class Cell>
void BuildCells(GameObject* parent, const char* templatePath, const char* prefix, int count,
                std::map<std::string, Cell*>& cells) {
    cells.clear();
    for (int i = 0; i < count; ++i) {
        GameObject* go = Resources::Instantiate(templatePath, parent);
        if (!go) continue;
        auto* c = go->GetComponent<Cell>();
        if (!c) continue;
        go->name = prefix + std::to_string(i);
        PlaceCell(go, i);
        cells[go->name] = c;
    }
}

} // namespace

// Two of three give 66, not 67. A total of zero or less gives 0, which avoids the division.
int CollectionWindow::Percent(size_t recorded, int total) {
    if (total <= 0) return 0;
    return int(float(recorded) / float(total) * 100.f);
}

void CollectionWindow::InitializeCollectionMonster() {
    HomeSceneManager& m = *manager;
    // Must be set before the update below, which hides the cells numbered beyond it.
    m.collectionMaxMonsterNo = m.enemyMaxNo;
    BuildCells(monsterContentsParent, "CollectionMonsterContents", "collectionmonster",
               m.collectionContentsNum, collectionMonsters);
    UpdateCollectionMonster();
}

void CollectionWindow::InitializeCollectionItem() {
    HomeSceneManager& m = *manager;
    // Set before the update for the same reason; the item tab's completion rate also uses it as
    // the total.
    m.collectionMaxItemNo = MasterData::ItemCount();
    BuildCells(itemContentsParent, "CollectionItemContents", "collectionitem", m.collectionContentsNum,
               collectionItems);
    UpdateCollectionItem();
}

void CollectionWindow::UpdateCollectionMonster() {
    HomeSceneManager& m = *manager;
    for (int i = 0; i < m.collectionContentsNum; ++i) {
        auto it = collectionMonsters.find("collectionmonster" + std::to_string(i));
        if (it == collectionMonsters.end()) continue;
        CollectionMonster& cell = *it->second;
        // Pages count from 1 and so do the numbers: with ten cells a page, cell 0 of page 2 shows
        // 10 * 1 + 0 + 1 = 11.
        const int n = m.collectionContentsNum * (m.collectionMonsterPageIndex - 1) + i + 1;
        // The last page may be only partly filled. Its spare cells are hidden, not destroyed, and
        // return when a fuller page is shown.
        if (n > m.collectionMaxMonsterNo) {
            Show(&cell, false);
            continue;
        }
        Text** drops = cell.collectionMonsterDropName;
        if (m.collectionListData.HasMonster(n)) {
            cell.collectionMonsterName->SetText(std::to_string(n) + "." + town::Name(Padded("Enemy", n)));
            // The cell still holds the drops of the page before, so they are blanked first; the
            // branch below may write nothing.
            for (int j = 0; j < 4; ++j)
                drops[j]->SetText("");
            const EnemyRow* row = MasterData::Enemy(n);
            const std::vector<std::string> keys = row ? DropKeys(row->DropItems) : std::vector<std::string>{};
            // Two keys give two names and two "-----" lines. An enemy with no keys, with more than
            // four or without a row keeps all four lines blank.
            if (!keys.empty() && keys.size() <= 4)
                for (size_t j = 0; j < 4; ++j)
                    drops[j]->SetText(j < keys.size() ? Word("Word028") + town::Name(keys[j]) : "-----");
        } else {
            cell.collectionMonsterName->SetText(std::to_string(n) + "." + kUnknown);
            for (int j = 0; j < 4; ++j)
                drops[j]->SetText(kUnknown);
        }
        Show(&cell, true);
    }
    // The page text belongs to the list on show, so refreshing the hidden list must leave it
    // alone.
    if (collectionType == 0) ShowPage(m.collectionMonsterPageIndex, m.collectionMonsterMaxPageNum);
}

void CollectionWindow::UpdateCollectionItem() {
    HomeSceneManager& m = *manager;
    for (int i = 0; i < m.collectionContentsNum; ++i) {
        auto it = collectionItems.find("collectionitem" + std::to_string(i));
        if (it == collectionItems.end()) continue;
        CollectionItem& cell = *it->second;
        const int n = m.collectionContentsNum * (m.collectionItemPageIndex - 1) + i + 1;
        if (n > m.collectionMaxItemNo) {
            Show(&cell, false);
            continue;
        }
        const ItemRow* row = MasterData::Item(n);
        // A recorded item also needs its master row, which supplies the name; without one it
        // appears as unknown.
        if (m.collectionListData.HasItem(n) && row) {
            cell.collectionItemImage->sprite = Resources::GetSprite(Padded("ItemIcons/item", n));
            cell.collectionItemName->SetText(std::to_string(n) + "." + town::Name(row->ItemName));
        } else {
            cell.collectionItemImage->sprite = Resources::GetSprite("ItemIcons/itemnone");
            cell.collectionItemName->SetText(std::to_string(n) + "." + kUnknown);
        }
        Show(&cell, true);
    }
    if (collectionType == 1) ShowPage(m.collectionItemPageIndex, m.collectionItemMaxPageNum);
}

void CollectionWindow::ShowPage(int page, int maxPage) {
    if (collectionPageText)
        collectionPageText->SetText(std::to_string(page) + " / " + std::to_string(maxPage));
}

void CollectionWindow::OnCollectionCursor(int buttonNo) {
    HomeSceneManager& m = *manager;
    const bool monsters = collectionType == 0;
    // A reference into the manager, so the step below is stored there and each list keeps its own
    // page.
    int& page = monsters ? m.collectionMonsterPageIndex : m.collectionItemPageIndex;
    const int maxPage = monsters ? m.collectionMonsterMaxPageNum : m.collectionItemMaxPageNum;
    // Wraps at both ends: with three pages, back from 1 goes to 3 and forward from 3 goes to 1.
    if (buttonNo == 0)
        page = page - 1 < 1 ? maxPage : page - 1;
    else
        page = page + 1 > maxPage ? 1 : page + 1;
    if (monsters)
        UpdateCollectionMonster();
    else
        UpdateCollectionItem();
    town::PlaySe(SeNo::Tap1);
}

// The label is optional, but manager must be set. Both arguments have to come from the same list,
// as nothing here checks collectionType.
void CollectionWindow::ShowCount(size_t recorded, int total) {
    if (manager->shops.collectionCountText)
        manager->shops.collectionCountText->SetText(Word("Word021") + ": " +
                                                    std::to_string(Percent(recorded, total)) + "%");
}

// The list tabs still take a press on the shown one, which the handlers ignore.
void CollectionWindow::ShowList(int type) {
    SetTabOn(collectionMonsterButton, type == 0, true);
    SetTabOn(collectionItemButton, type == 1, true);
}

void CollectionWindow::OnCollectionMonsterChange() {
    HomeSceneManager& m = *manager;
    // Pressing the tab already on show does nothing, not even the sound.
    if (collectionType != 1) return;
    collectionType = 0;
    ShowList(0);
    // Only visibility changes: the cells keep what their last update wrote, so no refill is needed
    // here.
    Show(collectionContainer2, false);
    Show(collectionContainer1, true);
    if (m.shops.collectionHeader) m.shops.collectionHeader->SetText(Word("Word018"));
    ShowCount(m.collectionListData.monsterList.size(), m.enemyMaxNo);
    ShowPage(m.collectionMonsterPageIndex, m.collectionMonsterMaxPageNum);
    town::PlaySe(SeNo::Tap1);
}

void CollectionWindow::OnCollectionItemChange() {
    HomeSceneManager& m = *manager;
    if (collectionType != 0) return;
    collectionType = 1;
    ShowList(1);
    Show(collectionContainer1, false);
    Show(collectionContainer2, true);
    if (m.shops.collectionHeader) m.shops.collectionHeader->SetText(Word("Word019"));
    // The total comes from collectionMaxItemNo, so InitializeCollectionItem must have run before
    // this tab is used.
    ShowCount(m.collectionListData.itemList.size(), m.collectionMaxItemNo);
    ShowPage(m.collectionItemPageIndex, m.collectionItemMaxPageNum);
    town::PlaySe(SeNo::Tap1);
}

void CollectionWindow::OnCollectionCloseButton() {
    HideCollectionWindow();
    town::PlaySe(SeNo::Tap1);
}

void CollectionWindow::HideCollectionWindow() {
    HomeSceneManager& m = *manager;
    // With no window open the flags and the panel are left as they are. The close button plays its
    // sound either way.
    if (!m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    Show(collectionPanel, false);
}

} // namespace rw
