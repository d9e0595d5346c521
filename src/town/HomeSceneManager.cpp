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
GameMasterManager& Gm() {
    return *GameMasterManager::Instance();
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

HomeSceneManager::HomeSceneManager() {
    BindMethod("StartOpPeople", [this] { StartOpPeople(); });
    BindMethod("OpeningNextTalk", [this] { OpeningNextTalk(); });
}

void HomeSceneManager::LoadTownMap() {
    char path[32];
    std::snprintf(path, sizeof path, "TownMap/Town%d", Gm().townNo);
    Resources::Instantiate(path, mapParent);
}

void HomeSceneManager::Start() {
    if (talkPrinter) {
        talkPrinter->onTextPrinted.AddListener([this] { TalkEnd(); });
        talkPrinter->onCharacterPrinted.AddListener([this](const std::string& c) { TalkPrinted(c); });
    }
    Scene& scene = Scene::Current();
    if (Camera* cam = Camera::main()) {
        if (auto* cs = cam->gameObject()->GetComponent<CameraScript>()) {
            if (GameObject* mx = scene.FindWithTag("MapMax"))
                cs->maxPosition = {mx->transform.position().x, 0};
            if (GameObject* mn = scene.FindWithTag("MapMin"))
                cs->minPosition = {mn->transform.position().x, 0};
        }
    }
    LoadSaveState();
    InitializeInventoryItems();
    if (itemBoxWindow) itemBoxWindow->InitializeItemBoxItems();
    if (collectionWindow) {
        collectionWindow->InitializeCollectionMonster();
        collectionWindow->InitializeCollectionItem();
    }
    if (rumorShopWindow) rumorShopWindow->ApplyRumorLv(rumorLv);
    if (optionWindow) optionWindow->ShowLoadedSettings();
    UpdateRecoveryItemCount();
    if (statusWindow) statusWindow->ShowLoadedPoints();
    if (townPlayer)
        if (auto* data = scene.FindObjectOfType<TownMapData>()) {
            townPlayer->minX = data->walkMinX;
            townPlayer->maxX = data->walkMaxX;
        }

    Show(targetCursor, false);
    Show(menuPanel, false);
    talkList.clear();
    opTalkList.clear();
    peopleCount = 0;
    isPlayerLeft = isPlayerRight = isShowSubWindow = isSceneFade = isShowWindow = false;
    isDataSave = isRumorShopInit = false;
    if (talkButton) {
        talkButtonRectInit = talkButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition;
        Show(talkButton->gameObject(), false);
    }
    if (itemInfoArea) itemInfoArea->CaptureRestingPositions();

    menuType = MenuType::MenuInventory;
    if (inventoryTabButton) ui::SetTabOn(inventoryTabButton, true);
    if (statusTabButton) ui::SetTabOn(statusTabButton, false);
    if (helpTabButton) ui::SetTabOn(helpTabButton, false);
    if (menuHeader) menuHeader->SetText(Gm().GetLocalizeText("Word006"));
    if (collectionHeader) collectionHeader->SetText(Gm().GetLocalizeText("Word018"));
    inventorySelectIndex = itemBoxSelectIndex = statusDetailChangeNo = 0;

    UpdateTownName();
    UpdatePlayerStatus();
    UpdateCoinText();
    UpdateInventoryItems();
    UpdateItemBoxItems();
    UpdateEquip();
    UpdateStatusUpTitle();
    UpdateStatusBaseParam();
    if (helpWindow) helpWindow->UpdateHelpData();
    UpdateCollectionCount();
    loadTownMoveButtons();

    Gm().RequestBGM(BgmNo::TownBgm);
    if (isOpening) StartOpeningEvent();
    ResumeRebuild();
}

void HomeSceneManager::RebuildInPlace() {
    if (isSceneFade) return;
    isSceneFade = true;
    if (isDataSave) SaveData::Save();
    auto& r = Gm().townRebuild;
    r.pending = true;
    if (townPlayer) r.playerX = townPlayer->transform().position().x;
    if (Camera* cam = Camera::main()) r.cameraX = cam->transform().position().x;
    SceneManager::LoadScene("HomeScene");
}

void HomeSceneManager::ResumeRebuild() {
    auto& r = Gm().townRebuild;
    if (!r.pending) return;
    r.pending = false;
    if (townPlayer) townPlayer->PlaceAt(r.playerX);
    if (Camera* cam = Camera::main())
        cam->transform().SetPosition({r.cameraX, cam->transform().position().y});
    if (optionWindow && !isOpening) {
        isShowWindow = true;
        Show(optionWindow->optionPanel, true);
    }
}

void HomeSceneManager::LoadSaveState() {
    soundSetting = SaveData::GetInt(SaveKeys::Sound);
    speedSetting = SaveData::GetInt(SaveKeys::Speed);
    coinValue = SaveData::GetInt(SaveKeys::MyCoin);
    playerLv = SaveData::GetInt(SaveKeys::PlayerLv);
    statusUpBasePoint = statusUpCanPoint = SaveData::GetInt(SaveKeys::StatusPoint);
    statusStr = SaveData::GetInt(SaveKeys::StatusStr);
    statusVit = SaveData::GetInt(SaveKeys::StatusVit);
    statusAgi = SaveData::GetInt(SaveKeys::StatusAgi);
    statusInt = SaveData::GetInt(SaveKeys::StatusInt);
    townLv = SaveData::GetInt(SaveKeys::TownLv);
    playerExp = SaveData::GetInt(SaveKeys::PlayerExp);
    recoveryItemCount1 = SaveData::GetInt(SaveKeys::RecoveryItem1);
    recoveryItemCount2 = SaveData::GetInt(SaveKeys::RecoveryItem2);
    inventoryList = SaveData::GetList<ItemData>(SaveKeys::MyInventory, {});
    itemBoxList = SaveData::GetList<ItemData>(SaveKeys::MyItemBox, {});
    collectionListData = SaveData::GetClass<CollectionData>(SaveKeys::MyCollection, CollectionData{});
    questData = SaveData::GetClass<QuestData>(SaveKeys::QuestDataKey, QuestData{});
    rumorLv = SaveData::GetInt(SaveKeys::RumorLv);
    isOpening = SaveData::GetInt(SaveKeys::OpeningEvent) == 0;
    Show(rumorInfoButton, questData.questNo != 0);
    if (townPlayer) townPlayer->ChangeSpeed(speedSetting);
}

void HomeSceneManager::Update() {
    PlayerKeys();
}

// Desktop and controller keys (the player's bindings, arrows or A / D and Enter / Up by
// default). With no window open they walk and talk, as do the d-pad or the stick and A; any
// open window (the talk too) leaves those keys to the focus navigator. Escape / Backspace / B
// close the top window.
void HomeSceneManager::PlayerKeys() {
    const bool free = !isShowWindow;
    const bool left = free && (KeyBindings::Held(GameKeys::kWalkLeft) || Input::GetButton("dpleft") ||
                               Input::GetButton("stickleft"));
    const bool right = free && (KeyBindings::Held(GameKeys::kWalkRight) || Input::GetButton("dpright") ||
                                Input::GetButton("stickright"));
    if (left && !keyLeft_) OnLeftDownDashButton();
    if (!left && keyLeft_) OnLeftUpDashButton();
    if (right && !keyRight_) OnRightDownDashButton();
    if (!right && keyRight_) OnRightUpDashButton();
    keyLeft_ = left;
    keyRight_ = right;
    const bool talkKey = KeyBindings::Down(GameKeys::kTalk) || Input::GetButtonDown("a");
    if (free && talkKey && talkButton && talkButton->gameObject()->activeInHierarchy()) OnTalkButton();
    if (Input::BackKeyDown() && !KeyBindings::Capturing()) {
        if (itemInfoModal && itemInfoModal->isShowModalWindow)
            itemInfoModal->OnItemInfoModalNoButton(); // the confirmation first, as its "no"
        else if (isShowSubWindow)
            CloseSubWindow();
        else if (optionWindow && optionWindow->optionPanel->activeSelf())
            optionWindow->OnOptionMenuCloseButton();
        else if (menuPanel && menuPanel->activeSelf())
            OnHideMenuWindow();
        else if (townMovePanel && townMovePanel->activeSelf())
            OnHideTownMoveWindow();
        else if (talkWindow && talkWindow->activeSelf() && !isOpening)
            CloseTalk();
        else
            for (GameObject* p : {shopPanel, itemBoxPanel, rumorShopPanel, collectionPanel, resetShopPanel})
                if (p && p->activeSelf()) HideShopPanel(p);
    }
}

void HomeSceneManager::UpdateTownName() {
    char key[16];
    std::snprintf(key, sizeof key, "Town%03d", Gm().townNo);
    if (townNameText) townNameText->SetText(Gm().GetLocalizeText("Word026") + Gm().GetLocalizeName(key));
}

void HomeSceneManager::UpdateCoinText() {
    for (ui::Text* t : coinTexts)
        if (t) t->SetText(std::to_string(coinValue));
}

void HomeSceneManager::UpdateCollectionCount() {
    if (collectionWindow) collectionWindow->ShowCount(collectionListData.monsterList.size(), enemyMaxNo);
}

void HomeSceneManager::loadTownMoveButtons() {
    // The town the hero is in shows as the chosen one; the others open with the town level.
    for (int k = 1; k <= int(townMoveButtons.size()); ++k) {
        ui::Button* b = townMoveButtons[size_t(k - 1)];
        ui::SetChosen(b, k == Gm().townNo, true);
        if (k != Gm().townNo) b->SetInteractable(k == 1 || townLv >= k);
    }
}

void HomeSceneManager::OnShowMenuWindow() {
    if (isOpening || isSceneFade || isShowWindow) return;
    isShowWindow = true;
    itemInfoShowType = 1;
    ChangeItemInfoButtons();
    Show(menuPanel, true);
    Gm().RequestSE(SeNo::Tap2);
}

void HomeSceneManager::OnHideMenuWindow() {
    if (!isShowWindow) return;
    isShowWindow = false;
    HideItemInfoArea();
    HideInventorySelectCursor();
    Show(menuPanel, false);
    Gm().RequestSE(SeNo::Tap1);
}

void HomeSceneManager::ShowTab(MenuType type) {
    if (menuType == type) return;
    menuType = type;
    ui::SetTabOn(statusTabButton, type == MenuType::MenuStatus);
    ui::SetTabOn(inventoryTabButton, type == MenuType::MenuInventory);
    ui::SetTabOn(helpTabButton, type == MenuType::MenuHelp);
    const char* header = type == MenuType::MenuStatus      ? (statusTabNo == 1 ? "Word004" : "Word005")
                         : type == MenuType::MenuInventory ? "Word006"
                                                           : "Word007";
    if (menuHeader) menuHeader->SetText(Gm().GetLocalizeText(header));
    HideItemInfoArea();
    if (type != MenuType::MenuInventory) HideInventorySelectCursor();
    Show(statusMainWindow, type == MenuType::MenuStatus);
    Show(inventoryMainWindow, type == MenuType::MenuInventory);
    Show(helpMainWindow, type == MenuType::MenuHelp);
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
    Show(townMovePanel, true);
    WindowPop::Pop(townMoveWindowRect);
    Gm().RequestSE(SeNo::Tap2);
}

void HomeSceneManager::OnHideTownMoveWindow() {
    if (isSceneFade || !isShowWindow) return;
    isShowWindow = false;
    Show(townMovePanel, false);
    Gm().RequestSE(SeNo::Tap1);
}

void HomeSceneManager::OnTownMoveButton(int moveNo) {
    if (isOpening || isSceneFade || moveNo + 1 == Gm().townNo) return; // already here
    isSceneFade = true;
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
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    if (shopWindow) shopWindow->UpdateShopData();
    Show(shopPanel, true);
    WindowPop::Pop(shopWindowRect);
}

void HomeSceneManager::ShowItemBoxWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    itemInfoShowType = 2;
    ChangeItemInfoButtons();
    Show(itemBoxPanel, true);
}

void HomeSceneManager::ShowRumorShopWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    if (!isRumorShopInit) {
        isRumorShopInit = true;
        if (rumorShopWindow) rumorShopWindow->InitRumorShop();
    }
    Show(rumorShopPanel, true);
}

void HomeSceneManager::ShowCollectionWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    Show(collectionPanel, true);
}

void HomeSceneManager::ShowResetShopWindow() {
    if (isShowWindow) return;
    isShowWindow = isTalkAfter = true;
    Show(resetShopPanel, true);
}

void HomeSceneManager::HideShopPanel(GameObject* panel) {
    if (!panel || !panel->activeSelf()) return;
    // Each window closes itself by its own rules.
    if (panel == shopPanel && shopWindow) return shopWindow->OnShopWindowCloseButton();
    if (panel == itemBoxPanel && itemBoxWindow) return itemBoxWindow->OnItemBoxCloseButton();
    if (panel == rumorShopPanel && rumorShopWindow) return rumorShopWindow->OnRumorShopCloseButton();
    if (panel == collectionPanel && collectionWindow) return collectionWindow->OnCollectionCloseButton();
    if (panel == resetShopPanel && resetShopWindow) return resetShopWindow->OnResetShopCloseButton();
    if (isShowSubWindow) return;
    isShowWindow = isTalkAfter = false;
    panel->SetActive(false);
    Gm().RequestSE(SeNo::Tap1);
}

// A second-level window closes before its parent, which would otherwise leave the flag set.
void HomeSceneManager::CloseSubWindow() {
    auto open = [](GameObject* panel) { return panel && panel->activeSelf(); };
    if (helpWindow && open(helpWindow->helpDetailPanel))
        helpWindow->OnHelpDetailCloseButton();
    else if (optionWindow && open(optionWindow->creditPanel))
        optionWindow->OnCreditCloseButton();
    else if (optionWindow && optionWindow->controlsWindow && optionWindow->controlsWindow->IsOpen())
        optionWindow->controlsWindow->OnControlsCloseButton();
    else if (rumorShopWindow && open(rumorShopWindow->rumorResultPanel))
        rumorShopWindow->OnRumorResultNoButton();
    else if (resetShopWindow && open(resetShopWindow->resetShopResultWindowPanel))
        resetShopWindow->OnResetShopResultNoButton();
}

// ---- Menu contents -------------------------------------------------------------------

void HomeSceneManager::UpdatePlayerStatus() {
    if (statusWindow) statusWindow->UpdatePlayerStatus();
}
void HomeSceneManager::UpdateStatusUpTitle() {
    if (statusWindow) statusWindow->UpdateStatusUpTitle();
}
void HomeSceneManager::UpdateStatusBaseParam() {
    if (statusWindow) statusWindow->UpdateStatusBaseParam();
}
void HomeSceneManager::InitializeInventoryItems() {
    if (inventoryWindow) inventoryWindow->InitializeInventoryItems();
}
void HomeSceneManager::UpdateInventoryItems() {
    if (inventoryWindow) inventoryWindow->UpdateInventoryItems();
}
void HomeSceneManager::UpdateEquip() {
    if (inventoryWindow) inventoryWindow->UpdateEquip();
}
void HomeSceneManager::UpdateRecoveryItemCount() {
    if (inventoryWindow) inventoryWindow->UpdateRecoveryItemCount();
}
void HomeSceneManager::HideInventorySelectCursor() {
    if (inventoryWindow) inventoryWindow->HideInventorySelectCursor();
}
void HomeSceneManager::ChangeItemInfoButtons() {
    if (itemInfoArea) itemInfoArea->ChangeItemInfoButtons();
}
void HomeSceneManager::ShowItemInfoArea() {
    if (itemInfoArea) itemInfoArea->ShowItemInfoArea();
}
void HomeSceneManager::HideItemInfoArea() {
    if (itemInfoArea) itemInfoArea->HideItemInfoArea();
}
void HomeSceneManager::UpdateItemBoxItems() {
    if (itemBoxGrid) itemBoxGrid->Update(itemBoxList);
}
void HomeSceneManager::HideItemBoxSelectCursor() {
    if (itemBoxGrid && itemBoxGrid->firstCell) ItemGrid::Hide(itemBoxGrid->firstCell->selectImage);
}

} // namespace rw
