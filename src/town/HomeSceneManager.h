#pragma once
#include "core/save/CollectionData.h"
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Tween.h"
#include <deque>
#include <string>
#include <vector>

namespace rw {
class GameObject;
class Typewriter;
class TownPlayer;
class Animator;
class StatusWindow;
class InventoryWindow;
class ItemInfoArea;
class ItemInfoModal;
class ItemGrid;
class ShopWindow;
class ItemBoxWindow;
class RumorShopWindow;
class ResetShopWindow;
class CollectionWindow;
class HelpWindow;
class OptionWindow;
namespace ui {
class Button;
class Text;
class RectTransform;
} // namespace ui

enum class MenuType { MenuStatus = 1, MenuInventory = 2, MenuHelp = 3 };

// The town: loads the town map and the saved game, runs the menu frame, the town-move window,
// the shop entry points, walking, townsfolk talk and the opening event, and leaves for
// another town or the world map.
class HomeSceneManager : public Component {
public:
    HomeSceneManager();

    // ---- Scene references, set by the scene builder and the windows' Build, by concern ----

    // The street: the parent of the town map piece, the hero and the cursor over the
    // townsperson in reach.
    struct Street {
        GameObject* mapParent = nullptr;
        TownPlayer* townPlayer = nullptr;
        GameObject* targetCursor = nullptr;
    } street;

    // The labels kept up to date across windows: the town's name, the way to the map (which
    // the opening makes jump) and every coin label (provisions, rumor, reset shop, inventory).
    struct Banners {
        ui::Text* townNameText = nullptr;
        ui::Button* mapMoveButton = nullptr;
        std::vector<ui::Text*> coinTexts;
    } banners;

    // The windows of the top bar: the menu with its status, item and help tabs (and the item
    // details and confirmation above it), the travel window and the options window.
    struct Menu {
        GameObject* menuPanel = nullptr;
        ui::Text* menuHeader = nullptr;
        ui::Button* statusTabButton = nullptr;
        ui::Button* inventoryTabButton = nullptr;
        ui::Button* helpTabButton = nullptr;
        GameObject* statusMainWindow = nullptr;
        GameObject* inventoryMainWindow = nullptr;
        GameObject* helpMainWindow = nullptr;
        StatusWindow* statusWindow = nullptr;
        InventoryWindow* inventoryWindow = nullptr;
        HelpWindow* helpWindow = nullptr;
        ItemInfoArea* itemInfoArea = nullptr;
        ItemInfoModal* itemInfoModal = nullptr;
        ui::Text* statusUpPointValueText = nullptr; // free points (the reset shop refreshes it too)
        ui::Button* statusUpDoneButton = nullptr;
        GameObject* townMovePanel = nullptr;
        ui::RectTransform* townMoveWindowRect = nullptr;
        std::vector<ui::Button*> townMoveButtons; // towns 1..4
        OptionWindow* optionWindow = nullptr;
    } menu;

    // The windows a talk opens: provisions, item box, rumor shop, collection book, reset shop.
    struct Shops {
        GameObject* shopPanel = nullptr;
        ui::RectTransform* shopWindowRect = nullptr;
        GameObject* itemBoxPanel = nullptr;
        GameObject* rumorShopPanel = nullptr;
        GameObject* collectionPanel = nullptr;
        GameObject* resetShopPanel = nullptr;
        ShopWindow* shopWindow = nullptr;
        ItemBoxWindow* itemBoxWindow = nullptr;
        ItemGrid* itemBoxGrid = nullptr; // the item box's cells, set by the item box window
        RumorShopWindow* rumorShopWindow = nullptr;
        GameObject* rumorInfoButton = nullptr; // shows the rumor bought last again
        ResetShopWindow* resetShopWindow = nullptr;
        CollectionWindow* collectionWindow = nullptr;
        ui::Text* collectionHeader = nullptr;
        ui::Text* collectionCountText = nullptr;
    } shops;

    // The talk window, its button and the blocker under it, and the opening event's figures.
    struct Talk {
        ui::Button* talkButton = nullptr;
        GameObject* talkWindow = nullptr;
        ui::Text* talkLabel = nullptr;
        Typewriter* talkPrinter = nullptr;
        GameObject* talkNextIcon = nullptr;
        GameObject* limitPanel = nullptr;
        GameObject* openingPanel = nullptr;
        GameObject* openingPeople = nullptr;
        GameObject* openingCursor = nullptr;
    } talk;

    // ---- Values the windows share ----

    // Settings (plain members with their construction values).
    int statusTabNo = 1, statusUpOnePointValue = 1;
    int statusStr = 5, statusVit = 5, statusAgi = 5, statusInt = 5;
    int statusHp = 1, statusSp = 2, statusMinAtk = 3, statusMaxAtk = 3, statusDef = 4, statusAvd = 5;
    int statusRgPoison = 6, statusRgParalysis = 7, statusRgFire = 8, statusRgThunder = 9, statusRgWater = 10;
    int enemyMaxNo = 70;
    int inventoryRowNum = 4;
    float itemContentsOneX = 100.f, itemContentsOneY = 110.f;
    int inventoryMaxNum = 32, itemBoxMaxNum = 64;
    float equipOffsetX = -24.f, equipOffsetY = 41.f;
    float selectImageOffsetX = 0.f, selectImageOffsetY = -8.f;
    int rareLvMax = 7, rumorLvMax = 7;
    int shopItemBaseCoin1 = 100, shopItemBaseCoin2 = 300;
    int shopWantBuyCount1 = 1, shopWantBuyCount2 = 1, recoveryItemMax = 10;
    int rumorShopItemBaseCoin1 = 500, rumorShopItemBaseCoin2 = 2500, rumorShopItemBaseCoin3 = 4000,
        rumorShopItemBaseCoin4 = 6500;
    int rumorShopContentsNum = 3, rumorShopPageIndex = 1;
    int resetShopCostCoin = 10000;
    int helpContentsNum = 4, helpMaxPageNum = 3, helpPageIndex = 1;
    int collectionMaxMonsterNo = 1, collectionMaxItemNo = 1, collectionContentsNum = 10;
    int collectionMonsterPageIndex = 1, collectionItemPageIndex = 1;
    int collectionMonsterMaxPageNum = 7, collectionItemMaxPageNum = 10;
    int playerLv = 1;

    // Loaded state.
    int soundSetting = 0, speedSetting = 0, coinValue = 0, playerExp = 0;
    int statusUpBasePoint = 0, statusUpCanPoint = 0;
    int statusUpPointType1 = 0, statusUpPointType2 = 0, statusUpPointType3 = 0, statusUpPointType4 = 0;
    int recoveryItemCount1 = 0, recoveryItemCount2 = 0;
    std::vector<ItemData> inventoryList, itemBoxList;
    CollectionData collectionListData;
    QuestData questData;
    int rumorLv = 1;

    MenuType menuType = MenuType::MenuInventory;
    int itemInfoShowType = 1;
    int inventorySelectIndex = 0, itemBoxSelectIndex = 0, statusDetailChangeNo = 0;
    int peopleTalkNo = 0; // the townsperson in reach (the last one entered)

    // Flags shared by the town's windows.
    bool isOpening = false, isSceneFade = false, isShowWindow = false, isShowSubWindow = false;
    bool isTalkAfter = false, isDataSave = false;

    // ---- Actions ----

    // Creates the town map piece of the current town under street.mapParent (before the start).
    void LoadTownMap();
    void Start() override;
    void Update() override;
    // The same town built again (saved first, as leaving it would): the hero and the camera
    // where they were and the options window open, every text in the language now in force.
    void RebuildInPlace();

    // Top bar buttons.
    void OnShowMenuWindow();
    void OnHideMenuWindow();
    void OnShowStatusWindow();
    void OnShowInventoryWindow();
    void OnShowHelpWindow();
    void OnShowTownMoveWindow();
    void OnHideTownMoveWindow();
    void OnTownMoveButton(int moveNo);
    void OnMapMoveButton();

    // The windows a talk opens.
    void ShowShopWindow();
    void ShowItemBoxWindow();
    void ShowRumorShopWindow();
    void ShowCollectionWindow();
    void ShowResetShopWindow();
    // Closing a shop window opened after a talk (each shop's own contents add to this).
    void HideShopPanel(GameObject* panel);

    // Menu contents, refreshed by the windows after a change (the windows do the work).
    void UpdateCoinText();
    void UpdatePlayerStatus();
    void UpdateStatusUpTitle();
    void UpdateStatusBaseParam();
    void UpdateInventoryItems();
    void UpdateEquip();
    void UpdateRecoveryItemCount();
    void HideInventorySelectCursor();
    void ShowItemInfoArea();
    void HideItemInfoArea();
    void UpdateItemBoxItems();
    void HideItemBoxSelectCursor();

    // Walking and talk: the dash buttons, the townsfolk's reach and the talk button.
    void OnLeftDownDashButton();
    void OnLeftUpDashButton();
    void OnRightDownDashButton();
    void OnRightUpDashButton();
    void EnterPeople(int peopleNo, float peopleX, float peopleY);
    void ExitPeople();
    void OnTalkButton();

private:
    void LoadSaveState();
    void ResumeRebuild();
    void PlayerKeys();
    void UpdateTownName();
    void loadTownMoveButtons();
    void UpdateCollectionCount();
    void InitializeInventoryItems();
    void ChangeItemInfoButtons();
    void ShowTab(MenuType type);
    // Closes the open second-level window (help detail, credits, rumor result, reset confirmation).
    void CloseSubWindow();

    void CloseTalk(); // Escape on a talk: closes it without its after-event
    bool TalkOpen() const;
    void LoadTalkText();
    void TalkStart();
    void TalkEnd();
    void TalkPrinted(const std::string& printedCharacter);
    void CheckTalkAfterEvent(int talkNo);
    void PrintLine(const std::string& line);
    void StopTalkBounce();
    void HideTalk();
    void StartOpeningEvent();
    void StartOpPeople();
    void OpeningPhase1();
    void OpeningPhase2();
    void OpeningNextTalk();

    int townLv = 1; // the towns the travel window opens

    // Walking and talk.
    bool isPlayerLeft = false, isPlayerRight = false;
    int peopleCount = 0, talkAfterEventNo = 0;
    bool isTalkNow = false, isRumorShopInit = false;
    std::deque<std::string> talkList, opTalkList;
    Vec2 talkButtonRectInit{};
    bool keyLeft_ = false, keyRight_ = false;
    TweenPtr talkBounce_;
};

} // namespace rw
