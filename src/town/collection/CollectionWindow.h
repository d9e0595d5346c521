#pragma once
#include "platform/Component.h"

#include <map>
#include <string>

namespace rw {
class HomeSceneManager;
class CollectionMonster;
class CollectionItem;
namespace ui {
class Button;
class Text;
} // namespace ui

// The collection book: every monster and every item by number in pages of ten, names for
// the ones recorded in the collection, question marks for the rest, with the completion
// rate of the list on show. The pages and the list on show last while the town scene lives.
class CollectionWindow : public Component {
public:
    // Fills the book's frame (the town builder made the frame, header, count and close).
    static CollectionWindow* Build(GameObject* frame, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* collectionPanel = nullptr;
    GameObject* collectionContainer1 = nullptr; // monsters
    GameObject* collectionContainer2 = nullptr; // items
    GameObject* monsterContentsParent = nullptr;
    GameObject* itemContentsParent = nullptr;
    ui::Button* collectionMonsterButton = nullptr;
    ui::Button* collectionItemButton = nullptr;
    ui::Text* collectionPageText = nullptr;
    int collectionType = 0; // 0 monsters, 1 items
    std::map<std::string, CollectionMonster*> collectionMonsters;
    std::map<std::string, CollectionItem*> collectionItems;

    void InitializeCollectionMonster();
    void InitializeCollectionItem();
    void UpdateCollectionMonster();
    void UpdateCollectionItem();
    void OnCollectionCursor(int buttonNo);
    void OnCollectionMonsterChange();
    void OnCollectionItemChange();
    void OnCollectionCloseButton();
    void HideCollectionWindow();

    // Completion in whole percent (truncated): recorded / total × 100.
    static int Percent(size_t recorded, int total);
    // The count label: GetLocalizeText("Word021") + ": " + the percentage + "%".
    void ShowCount(size_t recorded, int total);

private:
    void ShowList(int type); // the tab look of list 0 (monsters) or 1 (items)
    void ShowPage(int page, int maxPage);
};

} // namespace rw
