/*
 * Runs the town: it copies the save into its fields, has the windows draw themselves from those,
 * and answers the buttons and keys. Two flags steer almost all of it. isShowWindow admits one
 * top-level window at a time and stops walking while it is set; isSceneFade is raised when a scene
 * load begins and holds off further moves. Window contents live in their own classes, and this one
 * forwards to them, skipping those that were not built. On leaving the scene the save is written
 * only if isDataSave is set.
 */
#include "town/HomeSceneManager.h"

#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"
#include "platform/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/CameraScript.h"
#include "shell/FadeManager.h"
#include "shell/GameKeys.h"
#include "shell/SoundNo.h"
#include "town/TownMapData.h"
#include "town/TownPlayer.h"
#include "town/collection/CollectionWindow.h"
#include "town/inventory/InventoryWindow.h"
#include "town/inventory/ItemContents.h"
#include "town/itembox/ItemBoxWindow.h"
#include "town/iteminfo/ItemInfoArea.h"
#include "town/iteminfo/ItemInfoModal.h"
#include "town/options/ControlsWindow.h"
#include "town/options/HelpWindow.h"
#include "town/options/OptionWindow.h"
#include "town/reset/ResetShopWindow.h"
#include "town/rumor/RumorShopWindow.h"
#include "town/shop/ShopWindow.h"
#include "town/shop/WindowPop.h"
#include "town/status/StatusWindow.h"

#include <cstdio>

namespace rw {

namespace {
// Expects the manager to exist already; BuildHomeScene calls EnsureManagers before it adds this
// component.
GameMasterManager& Gm() {
    return *GameMasterManager::Instance();
}

// Takes null, so a scene built without some of the widgets can still run the same code.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

HomeSceneManager::HomeSceneManager() {
    // Registered under their names so that they can be called by string, as delayed calls are; the
    // strings must stay equal to those used there.
    BindMethod("StartOpPeople", [this] { StartOpPeople(); });
    BindMethod("OpeningNextTalk", [this] { OpeningNextTalk(); });
}

// Here the number has no leading zeros: town 1 loads "TownMap/Town1", while its name is looked up
// as "Town001". The map goes under mapParent, which the builder must have set.
void HomeSceneManager::LoadTownMap() {
    char path[32];
    std::snprintf(path, sizeof path, "TownMap/Town%d", Gm().townNo);
    Resources::Instantiate(path, street.mapParent);
}

// The order matters: the save is loaded first, then the item lists and windows are set up, then
// the flags are cleared, and only then is everything drawn from the fields. The opening and the
// return from a rebuild come last, as they change flags that were reset on the way.
void HomeSceneManager::Start() {
    if (talk.talkPrinter) {
        talk.talkPrinter->onTextPrinted.AddListener([this] { TalkEnd(); });
        talk.talkPrinter->onCharacterPrinted.AddListener([this](const std::string& c) { TalkPrinted(c); });
    }
    Scene& scene = Scene::Current();
    // The loaded map carries objects tagged MapMax and MapMin, whose x positions bound the camera.
    // A map without one of them leaves that bound as it was.
    if (Camera* cam = Camera::main()) {
        if (auto* cs = cam->gameObject()->GetComponent<CameraScript>()) {
            if (GameObject* mx = scene.FindWithTag("MapMax"))
                cs->maxPosition = {mx->transform.position().x, 0};
            if (GameObject* mn = scene.FindWithTag("MapMin"))
                cs->minPosition = {mn->transform.position().x, 0};
        }
    }
    // Fills the fields that the calls below draw from; moved further down, they would show values
    // from before the load.
    LoadSaveState();
    InitializeInventoryItems();
    if (shops.itemBoxWindow) shops.itemBoxWindow->InitializeItemBoxItems();
    if (shops.collectionWindow) {
        shops.collectionWindow->InitializeCollectionMonster();
        shops.collectionWindow->InitializeCollectionItem();
    }
    if (shops.rumorShopWindow) shops.rumorShopWindow->ApplyRumorLv(rumorLv);
    if (menu.optionWindow) menu.optionWindow->ShowLoadedSettings();
    UpdateRecoveryItemCount();
    if (menu.statusWindow) menu.statusWindow->ShowLoadedPoints();
    // The walking range belongs to the map as well, so each town can have a street of its own
    // length.
    if (street.townPlayer)
        if (auto* data = scene.FindObjectOfType<TownMapData>()) {
            street.townPlayer->minX = data->walkMinX;
            street.townPlayer->maxX = data->walkMaxX;
        }

    Show(street.targetCursor, false);
    Show(menu.menuPanel, false);
    talkList.clear();
    opTalkList.clear();
    peopleCount = 0;
    isPlayerLeft = isPlayerRight = isShowSubWindow = isSceneFade = isShowWindow = false;
    isDataSave = isRumorShopInit = false;
    // The button's place is recorded while it is at rest, before any bounce can move it, and then
    // it is hidden.
    if (talk.talkButton) {
        talkButtonRectInit =
            talk.talkButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition;
        Show(talk.talkButton->gameObject(), false);
    }
    if (menu.itemInfoArea) menu.itemInfoArea->CaptureRestingPositions();

    // Set by hand rather than through ShowTab, which returns at once when the type is unchanged
    // and would also play the tap sound.
    menuType = MenuType::MenuInventory;
    if (menu.inventoryTabButton) ui::SetTabOn(menu.inventoryTabButton, true);
    if (menu.statusTabButton) ui::SetTabOn(menu.statusTabButton, false);
    if (menu.helpTabButton) ui::SetTabOn(menu.helpTabButton, false);
    if (menu.menuHeader) menu.menuHeader->SetText(Gm().GetLocalizeText("Word006"));
    if (shops.collectionHeader) shops.collectionHeader->SetText(Gm().GetLocalizeText("Word018"));
    inventorySelectIndex = itemBoxSelectIndex = statusDetailChangeNo = 0;

    UpdateTownName();
    UpdatePlayerStatus();
    UpdateCoinText();
    UpdateInventoryItems();
    UpdateItemBoxItems();
    UpdateEquip();
    UpdateStatusUpTitle();
    UpdateStatusBaseParam();
    if (menu.helpWindow) menu.helpWindow->UpdateHelpData();
    UpdateCollectionCount();
    // Needs both the town number and the town level from the save, so it cannot run before
    // LoadSaveState.
    loadTownMoveButtons();

    Gm().RequestBGM(BgmNo::TownBgm);
    // Started before ResumeRebuild, which looks at isOpening too and leaves the options shut while
    // the opening plays.
    if (isOpening) StartOpeningEvent();
    ResumeRebuild();
}

// Loads the same scene again with no fade and leaves a note in GameMasterManager, which
// ResumeRebuild reads on the other side. The positions go there because this component and its
// fields do not outlast the load.
void HomeSceneManager::RebuildInPlace() {
    // Raised at the first call, so a second one before the load takes effect does nothing.
    if (isSceneFade) return;
    isSceneFade = true;
    if (isDataSave) SaveData::Save();
    auto& r = Gm().townRebuild;
    r.pending = true;
    if (street.townPlayer) r.playerX = street.townPlayer->transform().position().x;
    if (Camera* cam = Camera::main()) r.cameraX = cam->transform().position().x;
    SceneManager::LoadScene("HomeScene");
}

void HomeSceneManager::ResumeRebuild() {
    auto& r = Gm().townRebuild;
    if (!r.pending) return;
    // Cleared before anything else, so that the next ordinary visit to the town does not jump to
    // these old positions.
    r.pending = false;
    if (street.townPlayer) street.townPlayer->PlaceAt(r.playerX);
    // Only x is restored; the camera keeps the height it has in the new scene.
    if (Camera* cam = Camera::main())
        cam->transform().SetPosition({r.cameraX, cam->transform().position().y});
    if (menu.optionWindow && !isOpening) {
        // The panel is shown directly here, so the flag has to be set by hand, or the walking keys
        // would stay live behind the options.
        isShowWindow = true;
        Show(menu.optionWindow->optionPanel, true);
    }
}

void HomeSceneManager::LoadSaveState() {
    soundSetting = SaveData::GetInt(SaveKeys::Sound);
    speedSetting = SaveData::GetInt(SaveKeys::Speed);
    coinValue = SaveData::GetInt(SaveKeys::MyCoin);
    playerLv = SaveData::GetInt(SaveKeys::PlayerLv);
    // Both start from the same saved number, the points not yet spent.
    statusUpBasePoint = statusUpCanPoint = SaveData::GetInt(SaveKeys::StatusPoint);
    statusStr = SaveData::GetInt(SaveKeys::StatusStr);
    statusVit = SaveData::GetInt(SaveKeys::StatusVit);
    statusAgi = SaveData::GetInt(SaveKeys::StatusAgi);
    statusInt = SaveData::GetInt(SaveKeys::StatusInt);
    townLv = SaveData::GetInt(SaveKeys::TownLv);
    playerExp = SaveData::GetInt(SaveKeys::PlayerExp);
    recoveryItemCount1 = SaveData::GetInt(SaveKeys::RecoveryItem1);
    recoveryItemCount2 = SaveData::GetInt(SaveKeys::RecoveryItem2);
    // The empty list, like the empty objects below, is the default handed over for a key with
    // nothing stored.
    inventoryList = SaveData::GetList<ItemData>(SaveKeys::MyInventory, {});
    itemBoxList = SaveData::GetList<ItemData>(SaveKeys::MyItemBox, {});
    collectionListData = SaveData::GetClass<CollectionData>(SaveKeys::MyCollection, CollectionData{});
    questData = SaveData::GetClass<QuestData>(SaveKeys::QuestDataKey, QuestData{});
    rumorLv = SaveData::GetInt(SaveKeys::RumorLv);
    // A stored 0 means that the opening has still to be played.
    isOpening = SaveData::GetInt(SaveKeys::OpeningEvent) == 0;
    // Quest number 0 stands for no quest, and then there is nothing for the button to show.
    Show(shops.rumorInfoButton, questData.questNo != 0);
    if (street.townPlayer) street.townPlayer->ChangeSpeed(speedSetting);
}

void HomeSceneManager::Update() {
    PlayerKeys();
}

// Desktop and controller keys (the player's bindings, arrows or A / D and Enter / Up by
// default). With no window open they walk and talk, as do the d-pad or the stick and A; any
// open window (the talk too) leaves those keys to the focus navigator. Escape / Backspace / B
// close the top window.
void HomeSceneManager::PlayerKeys() {
    // Being free is part of the held state, so opening a window counts as letting go. With Left
    // held as the menu opens, left turns false while keyLeft_ is still true, OnLeftUpDashButton
    // runs once, and the hero does not walk on behind the menu.
    const bool free = !isShowWindow;
    const bool left = free && (KeyBindings::Held(GameKeys::kWalkLeft) || Input::GetButton("dpleft") ||
                               Input::GetButton("stickleft"));
    const bool right = free && (KeyBindings::Held(GameKeys::kWalkRight) || Input::GetButton("dpright") ||
                                Input::GetButton("stickright"));
    // The handlers run on changes only: one call as a key goes down, one as it comes up, none
    // while it is held. They are the same ones the dash buttons on screen use.
    if (left && !keyLeft_) OnLeftDownDashButton();
    if (!left && keyLeft_) OnLeftUpDashButton();
    if (right && !keyRight_) OnRightDownDashButton();
    if (!right && keyRight_) OnRightUpDashButton();
    // Stored after the four tests, which compare this frame with the last one.
    keyLeft_ = left;
    keyRight_ = right;
    const bool talkKey = KeyBindings::Down(GameKeys::kTalk) || Input::GetButtonDown("a");
    // The key works only while the button can be seen, so it cannot start a talk that a tap could
    // not.
    if (free && talkKey && talk.talkButton && talk.talkButton->gameObject()->activeInHierarchy())
        OnTalkButton();
    // While a key is being captured for the bindings, Back closes nothing. Otherwise the chain
    // runs from the uppermost layer down and stops at the first open one: with a help topic open
    // over the menu, the first press closes the topic and the second the menu. A talk can be left
    // this way, but not during the opening.
    if (Input::BackKeyDown() && !KeyBindings::Capturing()) {
        if (menu.itemInfoModal && menu.itemInfoModal->isShowModalWindow)
            menu.itemInfoModal->OnItemInfoModalNoButton(); // the confirmation first, as its "no"
        else if (isShowSubWindow)
            CloseSubWindow();
        else if (menu.optionWindow && menu.optionWindow->optionPanel->activeSelf())
            menu.optionWindow->OnOptionMenuCloseButton();
        else if (menu.menuPanel && menu.menuPanel->activeSelf())
            OnHideMenuWindow();
        else if (menu.townMovePanel && menu.townMovePanel->activeSelf())
            OnHideTownMoveWindow();
        else if (talk.talkWindow && talk.talkWindow->activeSelf() && !isOpening)
            CloseTalk();
        else
            for (GameObject* p : {shops.shopPanel, shops.itemBoxPanel, shops.rumorShopPanel,
                                  shops.collectionPanel, shops.resetShopPanel})
                if (p && p->activeSelf()) HideShopPanel(p);
    }
}

void HomeSceneManager::UpdateTownName() {
    // Town 3 gives "Town003", the same form of key that the builder uses for the town-move
    // buttons.
    char key[16];
    std::snprintf(key, sizeof key, "Town%03d", Gm().townNo);
    if (banners.townNameText)
        banners.townNameText->SetText(Gm().GetLocalizeText("Word026") + Gm().GetLocalizeName(key));
}

// To be called after each change of coinValue; the labels hold text only and do not follow the
// field by themselves.
void HomeSceneManager::UpdateCoinText() {
    for (ui::Text* t : banners.coinTexts)
        if (t) t->SetText(std::to_string(coinValue));
}

void HomeSceneManager::UpdateCollectionCount() {
    // Counts the monsters found against enemyMaxNo; the items in the collection are not part of
    // this number.
    if (shops.collectionWindow)
        shops.collectionWindow->ShowCount(collectionListData.monsterList.size(), enemyMaxNo);
}

void HomeSceneManager::loadTownMoveButtons() {
    // The town the hero is in shows as the chosen one; the others open with the town level.
    for (int k = 1; k <= int(menu.townMoveButtons.size()); ++k) {
        ui::Button* b = menu.townMoveButtons[size_t(k - 1)];
        ui::SetChosen(b, k == Gm().townNo, true);
        // Town 1 is open at any level, and the others need a town level of at least their own
        // number. In town 1 with townLv 2, button 2 can be pressed while 3 and 4 cannot.
        if (k != Gm().townNo) b->SetInteractable(k == 1 || townLv >= k);
    }
}

void HomeSceneManager::OnShowMenuWindow() {
    // The same three tests guard the town-move window: not during the opening, not once a scene
    // load has begun, and not over another window, a talk included.
    if (isOpening || isSceneFade || isShowWindow) return;
    isShowWindow = true;
    // The item detail area serves both the menu and the item box. Its type is 1 here and 2 for the
    // box, and must be set before the buttons are changed to suit.
    itemInfoShowType = 1;
    ChangeItemInfoButtons();
    Show(menu.menuPanel, true);
    Gm().RequestSE(SeNo::Tap2);
}

void HomeSceneManager::OnHideMenuWindow() {
    if (!isShowWindow) return;
    isShowWindow = false;
    // The detail area is built from the root and not inside the menu panel, so hiding the panel
    // alone would leave it on screen. The chosen tab is kept, and the menu opens on it the next
    // time.
    HideItemInfoArea();
    HideInventorySelectCursor();
    Show(menu.menuPanel, false);
    Gm().RequestSE(SeNo::Tap1);
}

void HomeSceneManager::ShowTab(MenuType type) {
    // A tap on the tab that is already on does nothing, not even a sound; the detail area and the
    // cursor stay as they are.
    if (menuType == type) return;
    menuType = type;
    ui::SetTabOn(menu.statusTabButton, type == MenuType::MenuStatus);
    ui::SetTabOn(menu.inventoryTabButton, type == MenuType::MenuInventory);
    ui::SetTabOn(menu.helpTabButton, type == MenuType::MenuHelp);
    // The status tab has two pages of its own, so its header depends on which one was last shown:
    // "Word004" for page 1, "Word005" otherwise.
    const char* header = type == MenuType::MenuStatus      ? (statusTabNo == 1 ? "Word004" : "Word005")
                         : type == MenuType::MenuInventory ? "Word006"
                                                           : "Word007";
    if (menu.menuHeader) menu.menuHeader->SetText(Gm().GetLocalizeText(header));
    HideItemInfoArea();
    // The choice in the inventory is dropped only on leaving that tab, whereas the detail area
    // closes at any change.
    if (type != MenuType::MenuInventory) HideInventorySelectCursor();
    Show(menu.statusMainWindow, type == MenuType::MenuStatus);
    Show(menu.inventoryMainWindow, type == MenuType::MenuInventory);
    Show(menu.helpMainWindow, type == MenuType::MenuHelp);
    Gm().RequestSE(SeNo::Tap1);
}

void HomeSceneManager::OnShowStatusWindow() {
    ShowTab(MenuType::MenuStatus);
}
void HomeSceneManager::OnShowInventoryWindow() {
    ShowTab(MenuType::MenuInventory);
}
void HomeSceneManager::OnShowHelpWindow() {
    ShowTab(MenuType::MenuHelp);
}

void HomeSceneManager::OnShowTownMoveWindow() {
    if (isOpening || isSceneFade || isShowWindow) return;
    isShowWindow = true;
    Show(menu.townMovePanel, true);
    WindowPop::Pop(menu.townMoveWindowRect);
    Gm().RequestSE(SeNo::Tap2);
}

void HomeSceneManager::OnHideTownMoveWindow() {
    // Once a town has been picked the window stays up through the fade, since closing it would
    // free the keys again while the scene is on its way out.
    if (isSceneFade || !isShowWindow) return;
    isShowWindow = false;
    Show(menu.townMovePanel, false);
    Gm().RequestSE(SeNo::Tap1);
}

// Takes a number from 0: the second button sends 1, which becomes town 2. The level a town needs
// is not tested here but through the buttons that loadTownMoveButtons disables.
void HomeSceneManager::OnTownMoveButton(int moveNo) {
    if (isOpening || isSceneFade || moveNo + 1 == Gm().townNo) return; // already here
    isSceneFade = true;
    // Set before the load, because the new scene's LoadTownMap chooses its map by this number.
    Gm().townNo = moveNo + 1;
    if (isDataSave) SaveData::Save();
    Gm().RequestSE(SeNo::Tap2);
    FadeManager::Instance()->LoadScene("HomeScene", 0.5f);
}

void HomeSceneManager::OnMapMoveButton() {
    if (isOpening || isSceneFade) return;
    isSceneFade = true;
    if (isDataSave) SaveData::Save();
    Gm().RequestSE(SeNo::Tap2);
    FadeManager::Instance()->LoadScene("MapScene", 0.5f);
}

void HomeSceneManager::ShowShopWindow() {
    // A talk counts as an open window as well, so isShowWindow must be clear again by the time a
    // shop is opened from one. The same holds for the four methods that follow.
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    // Brought up to date at each opening, before the panel is shown.
    if (shops.shopWindow) shops.shopWindow->UpdateShopData();
    Show(shops.shopPanel, true);
    WindowPop::Pop(shops.shopWindowRect);
}

void HomeSceneManager::ShowItemBoxWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    // Type 2 gives the shared detail area the buttons for the item box; OnShowMenuWindow sets it
    // back to 1.
    itemInfoShowType = 2;
    ChangeItemInfoButtons();
    Show(shops.itemBoxPanel, true);
}

void HomeSceneManager::ShowRumorShopWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    // Set up at the first visit and not again until the scene is reloaded, since Start clears the
    // flag. The prices that can be paid are checked at each visit.
    if (!isRumorShopInit) {
        isRumorShopInit = true;
        if (shops.rumorShopWindow) shops.rumorShopWindow->InitRumorShop();
    }
    if (shops.rumorShopWindow) shops.rumorShopWindow->ShowAffordable(); // coins change between visits
    Show(shops.rumorShopPanel, true);
}

void HomeSceneManager::ShowCollectionWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    Show(shops.collectionPanel, true);
}

void HomeSceneManager::ShowResetShopWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    Show(shops.resetShopPanel, true);
}

// Used by both the close buttons and the Back key. It passes the call to the window that owns the
// panel; the lines at the end serve a panel whose window was not built.
void HomeSceneManager::HideShopPanel(GameObject* panel) {
    if (!panel || !panel->activeSelf()) return;
    // Each window closes itself by its own rules.
    if (panel == shops.shopPanel && shops.shopWindow) return shops.shopWindow->OnShopWindowCloseButton();
    if (panel == shops.itemBoxPanel && shops.itemBoxWindow)
        return shops.itemBoxWindow->OnItemBoxCloseButton();
    if (panel == shops.rumorShopPanel && shops.rumorShopWindow)
        return shops.rumorShopWindow->OnRumorShopCloseButton();
    if (panel == shops.collectionPanel && shops.collectionWindow)
        return shops.collectionWindow->OnCollectionCloseButton();
    if (panel == shops.resetShopPanel && shops.resetShopWindow)
        return shops.resetShopWindow->OnResetShopCloseButton();
    // A second-level window has to close first, so its parent stays open under it.
    if (isShowSubWindow) return;
    isShowWindow = isTalkAfter = false;
    panel->SetActive(false);
    Gm().RequestSE(SeNo::Tap1);
}

// A second-level window closes before its parent, which would otherwise leave the flag set.
void HomeSceneManager::CloseSubWindow() {
    // Panels may be null, and activeSelf looks at the panel's own switch, whatever its parents'
    // state.
    auto open = [](GameObject* panel) { return panel && panel->activeSelf(); };
    // Closes at most one window per call, the first open one in this order. Each goes through its
    // own close handler, which leaves the flags to the window that set them.
    if (menu.helpWindow && open(menu.helpWindow->helpDetailPanel))
        menu.helpWindow->OnHelpDetailCloseButton();
    else if (menu.optionWindow && open(menu.optionWindow->creditPanel))
        menu.optionWindow->OnCreditCloseButton();
    else if (menu.optionWindow && menu.optionWindow->controlsWindow &&
             menu.optionWindow->controlsWindow->IsOpen())
        menu.optionWindow->controlsWindow->OnControlsCloseButton();
    else if (shops.rumorShopWindow && open(shops.rumorShopWindow->rumorResultPanel))
        shops.rumorShopWindow->OnRumorResultNoButton();
    else if (shops.resetShopWindow && open(shops.resetShopWindow->resetShopResultWindowPanel))
        shops.resetShopWindow->OnResetShopResultNoButton();
}

// ---- Menu contents -------------------------------------------------------------------

void HomeSceneManager::UpdatePlayerStatus() {
    // This method and those below pass the call on to the window that draws the data. They let the
    // rest of the town ask for a redraw without knowing which window does it, and do nothing if
    // that window is absent.
    if (menu.statusWindow) menu.statusWindow->UpdatePlayerStatus();
}
void HomeSceneManager::UpdateStatusUpTitle() {
    if (menu.statusWindow) menu.statusWindow->UpdateStatusUpTitle();
}
void HomeSceneManager::UpdateStatusBaseParam() {
    if (menu.statusWindow) menu.statusWindow->UpdateStatusBaseParam();
}
void HomeSceneManager::InitializeInventoryItems() {
    if (menu.inventoryWindow) menu.inventoryWindow->InitializeInventoryItems();
}
void HomeSceneManager::UpdateInventoryItems() {
    if (menu.inventoryWindow) menu.inventoryWindow->UpdateInventoryItems();
}
void HomeSceneManager::UpdateEquip() {
    if (menu.inventoryWindow) menu.inventoryWindow->UpdateEquip();
}
void HomeSceneManager::UpdateRecoveryItemCount() {
    if (menu.inventoryWindow) menu.inventoryWindow->UpdateRecoveryItemCount();
}
void HomeSceneManager::HideInventorySelectCursor() {
    if (menu.inventoryWindow) menu.inventoryWindow->HideInventorySelectCursor();
}
void HomeSceneManager::ChangeItemInfoButtons() {
    if (menu.itemInfoArea) menu.itemInfoArea->ChangeItemInfoButtons();
}
void HomeSceneManager::ShowItemInfoArea() {
    if (menu.itemInfoArea) menu.itemInfoArea->ShowItemInfoArea();
}
void HomeSceneManager::HideItemInfoArea() {
    if (menu.itemInfoArea) menu.itemInfoArea->HideItemInfoArea();
}
void HomeSceneManager::UpdateItemBoxItems() {
    // Goes straight to the grid with the whole list, so a change to itemBoxList shows only after
    // this call.
    if (shops.itemBoxGrid) shops.itemBoxGrid->Update(itemBoxList);
}
void HomeSceneManager::HideItemBoxSelectCursor() {
    // With no firstCell in the grid there is no mark to take away.
    if (shops.itemBoxGrid && shops.itemBoxGrid->firstCell)
        ItemGrid::Hide(shops.itemBoxGrid->firstCell->selectImage);
}

} // namespace rw
