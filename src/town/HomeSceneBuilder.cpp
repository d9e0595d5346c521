/*
 * Puts the town scene together in code and hands the pieces to HomeSceneManager through its
 * street, talk, menu, shops and banners fields. BuildHomeScene makes the controller first, then
 * the world, the map and the UI, since each step fills fields that later steps or the controller's
 * Start read. Button handlers hold the controller by reference and only forward to it; the rules
 * for when a window may open are kept there. Within the UI, the order of building also decides
 * which panels lie above which.
 */
#include "town/HomeSceneBuilder.h"

#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"
#include "platform/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusPolicy.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/CameraScript.h"
#include "shell/Managers.h"
#include "shell/SafeAreaBounds.h"
#include "town/HomeSceneLayout.h"
#include "town/HomeSceneManager.h"
#include "town/TownPlayer.h"
#include "town/TownStreet.h"
#include "town/collection/CollectionWindow.h"
#include "town/inventory/InventoryWindow.h"
#include "town/itembox/ItemBoxWindow.h"
#include "town/iteminfo/ItemInfoArea.h"
#include "town/iteminfo/ItemInfoModal.h"
#include "town/options/HelpWindow.h"
#include "town/options/OptionWindow.h"
#include "town/reset/ResetShopWindow.h"
#include "town/rumor/RumorShopWindow.h"
#include "town/shop/ShopWindow.h"
#include "town/status/StatusWindow.h"

namespace rw {

using namespace ui;

namespace {

std::string Word(const char* key) {
    return GameMasterManager::Instance()->GetLocalizeText(key);
}
std::string Name(const std::string& key) {
    return GameMasterManager::Instance()->GetLocalizeName(key);
}

using L = HomeSceneLayout;

// A figure with a sprite and an animation set but no animation started; the callers choose what it
// plays. A higher order draws in front, so the hero at 20 passes before the opening townsperson at
// 19.
GameObject* MakeCharacter(Scene& scene, const std::string& name, const std::string& anim, Vec2 pos,
                          int order) {
    GameObject* go = scene.Create(name);
    go->transform.localPosition = pos;
    go->AddComponent<SpriteRenderer>()->sortingOrder = order;
    auto* a = go->AddComponent<Animator>();
    a->SetAnimationSet(anim);
    return go;
}

GameObject* MakeWorldSprite(Scene& scene, const std::string& name, const std::string& path, int order) {
    GameObject* go = scene.Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::GetSprite(path);
    sr->sortingOrder = order;
    return go;
}

void BuildWorld(Scene& scene, HomeSceneManager& m) {
    // LoadTownMap hangs the town's map under this object, so it has to exist before that call.
    m.street.mapParent = scene.Create("MapParent");

    GameObject* hero = MakeCharacter(scene, "TownHero", "Animations/TownHero", {3.f, L::kStreetY}, 20);
    hero->tag = "Player";
    hero->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    // The box is 1.4 high and raised by 0.7, half its height, so its lower edge lies at the
    // object's origin, which stands on the street line.
    hero->AddComponent<BoxCollider2D>(Vec2{TownStreet::kHeroWidth, 1.4f}, Vec2{0, 0.7f});
    m.street.townPlayer = hero->AddComponent<TownPlayer>();
    hero->GetComponent<Animator>()->Play("Wait");

    GameObject* camObj = scene.Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
    auto* cs = camObj->AddComponent<CameraScript>();
    // The camera follows the hero; how far it may go is set in the controller's Start, from
    // markers in the loaded map.
    cs->player = hero;
    cs->offsetX = 0.f;

    GameObject* cursor = MakeWorldSprite(scene, "TalkTargetCursor", "UI/Cursor", 30);
    m.street.targetCursor = cursor;

    GameObject* op = MakeCharacter(scene, "OpeningPeople", "Animations/People1", {-9.f, L::kStreetY}, 19);
    // Waits hidden at x = -9, well to the left of the meeting place at 1.5.
    op->GetComponent<Animator>()->Play("Wait");
    op->SetActive(false);
    m.talk.openingPeople = op;
    GameObject* opCursor = MakeWorldSprite(scene, "OpeningCursor", "UI/Cursor", 30);
    // Marks the meeting place rather than the townsperson's present position: y is -2.55 + 1.8 =
    // -0.75.
    opCursor->transform.localPosition = {L::kOpeningMeetX, L::kStreetY + L::kCursorAboveFeet};
    opCursor->SetActive(false);
    m.talk.openingCursor = opCursor;
}

// Holds a button through pointer down / up (the dash buttons).
Button* HoldButton(GameObject* parent, const std::string& name, const Place& p, const std::string& label,
                   std::function<void()> down, std::function<void()> up) {
    // The click handler stays empty because walking starts at pointer down and ends at pointer up;
    // a click action would come on top of both.
    Button* b = MakeButton(parent, name, p, label, {}, 34.f);
    b->onPointerDown.AddListener(std::move(down));
    b->onPointerUp.AddListener(std::move(up));
    return b;
}

// Stretched over its parent with the dim look, so what lies below a window is darkened. Returns
// the object, which is what gets switched on and off.
GameObject* DimPanel(GameObject* root, const std::string& name) {
    return MakePanel(root, name, Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim)->gameObject();
}

// A top-level town window: backdrop, frame, header and a close button. Returns the frame.
GameObject* TownWindow(GameObject* root, const std::string& name, const std::string& title, Vec2 size,
                       const std::string& closeName, std::function<void()> onClose, GameObject** panelOut) {
    GameObject* panel = DimPanel(root, name);
    GameObject* frame =
        MakePanel(panel, name + "Frame", Place{{0, -10}, size, Anchor::Center}, Look::Window)->gameObject();
    // The title's object is called name + "Title". BuildMenu and BuildShops fetch their headers by
    // that name, so a change here must be made there as well.
    MakeText(frame, name + "Title", Place{{0, -22}, {size.x - 200, 48}, Anchor::Top}, title, 34.f);
    MakeButton(frame, closeName, Place{{-16, -14}, {150, 58}, Anchor::TopRight}, Word("TownWord005"),
               std::move(onClose), 26.f);
    // Hiding the backdrop hides the frame and all its contents with it, so the controller needs to
    // keep only the panel to open or close a window.
    panel->SetActive(false);
    *panelOut = panel;
    return frame;
}

void BuildMenu(GameObject* root, HomeSceneManager& m) {
    // The title starts empty because the controller writes it, once in Start and again at each
    // change of tab.
    GameObject* frame = TownWindow(
        root, "MenuWindow", "", {1180, 660}, "HideMenuWindow", [&m] { m.OnHideMenuWindow(); },
        &m.menu.menuPanel);
    m.menu.menuHeader = frame->FindChild("MenuWindowTitle")->GetComponent<Text>();
    // The tabs are 220 wide with gaps of 10, which gives the left edges 30, 260 and 490. The
    // inventory tab alone starts on, in step with the menu type that Start sets.
    m.menu.statusTabButton = MakeTab(frame, "ShowStatusWindow", Place{{30, -80}, {220, 56}, Anchor::TopLeft},
                                     Word("Word004"), false, [&m] { m.OnShowStatusWindow(); });
    m.menu.inventoryTabButton =
        MakeTab(frame, "ShowInventoryWindow", Place{{260, -80}, {220, 56}, Anchor::TopLeft}, Word("Word006"),
                true, [&m] { m.OnShowInventoryWindow(); });
    m.menu.helpTabButton = MakeTab(frame, "ShowHelpWindow", Place{{490, -80}, {220, 56}, Anchor::TopLeft},
                                   Word("Word007"), false, [&m] { m.OnShowHelpWindow(); });
    // The three contents share one place in the frame, so no more than one may be active. The
    // inventory stays on here and the other two are switched off below; ShowTab keeps to the same
    // rule.
    auto mainWindow = [&](const char* name) {
        return MakePanel(frame, name, Place{{0, 30}, {1120, 500}, Anchor::Bottom}, Look::Panel)->gameObject();
    };
    m.menu.statusMainWindow = mainWindow("StatusMainWindow");
    m.menu.inventoryMainWindow = mainWindow("InventoryMainWindow");
    m.menu.helpMainWindow = mainWindow("HelpMainWindow");
    m.menu.statusMainWindow->SetActive(false);
    m.menu.helpMainWindow->SetActive(false);
    MakeImage(m.menu.inventoryMainWindow, "InventoryCoinIcon", Place{{20, 16}, {36, 36}, Anchor::BottomLeft},
              Resources::GetSprite("UI/Coin"));
    // Coin labels from several windows are gathered in this one list, and UpdateCoinText writes
    // the same sum to them all. A new label that is not added here keeps its "0".
    m.banners.coinTexts.push_back(MakeText(m.menu.inventoryMainWindow, "InventoryCoinText",
                                           Place{{64, 12}, {300, 44}, Anchor::BottomLeft}, "0", 28.f,
                                           HAlign::Left));
    m.menu.statusWindow = StatusWindow::Build(m.menu.statusMainWindow, m);
    m.menu.inventoryWindow = InventoryWindow::Build(m.menu.inventoryMainWindow, m);
}

void BuildTownMove(GameObject* root, HomeSceneManager& m) {
    GameObject* frame = TownWindow(
        root, "TownMoveWindow", Word("TownWord014"), {760, 520}, "HideTownMoveWindow",
        [&m] { m.OnHideTownMoveWindow(); }, &m.menu.townMovePanel);
    m.menu.townMoveWindowRect = frame->GetComponent<RectTransform>();
    for (int k = 1; k <= 4; ++k) {
        // Three digits with leading zeros, so k = 1 looks up "Town001".
        char key[16];
        std::snprintf(key, sizeof key, "Town%03d", k);
        // Rows are 92 apart with buttons 76 high, so the tops lie at -100, -192, -284 and -376.
        // The handler gets k - 1, a number from 0, and OnTownMoveButton adds the 1 back.
        Button* b = MakeButton(
            frame, "TownMoveButton" + std::to_string(k),
            Place{{0, -100.f - (k - 1) * 92.f}, {520, 76}, Anchor::Top}, Name(key),
            [&m, k] { m.OnTownMoveButton(k - 1); }, 30.f);
        // The place in the list stands for the town: loadTownMoveButtons takes entry k - 1 as town
        // k, so the buttons must be added in town order.
        m.menu.townMoveButtons.push_back(b);
    }
}

void BuildShops(GameObject* root, HomeSceneManager& m) {
    // One row per shop window. The panel member is the address of the controller's field:
    // TownWindow stores the new panel through it, and the loop compares it to tell which window it
    // is building.
    struct Shop {
        const char* name;
        const char* close;
        const char* title;
        GameObject** panel;
        bool coin;
        Vec2 size;
    };
    // The item box and the book are as large as the menu: the item detail area fits both.
    const Shop shops[] = {
        {"ShopWindow", "ShopWindowCloseButton", "TownWord009", &m.shops.shopPanel, true, {1000, 600}},
        {"ItemBoxWindow", "ItemBoxCloseButton", "TownWord010", &m.shops.itemBoxPanel, false, {1180, 660}},
        {"RumorShopWindow",
         "RumorShopCloseButton",
         "TownWord011",
         &m.shops.rumorShopPanel,
         true,
         {1000, 600}},
        {"CollectionWindow",
         "CollectionCloseButton",
         "Word018",
         &m.shops.collectionPanel,
         false,
         {1180, 660}},
        {"ResetShopWindow",
         "ResetShopCloseButton",
         "TownWord013",
         &m.shops.resetShopPanel,
         true,
         {1000, 600}},
    };
    // Filled in table order. The Build calls after the loop pick frames by fixed index, so moving
    // or adding a row in the table means changing those numbers too.
    GameObject* frames[5] = {};
    int index = 0;
    for (const Shop& s : shops) {
        // The handler keeps this copy of the pointer, not the table row, which is gone once the
        // function returns. It reads the field when clicked, by which time the panel is stored
        // there.
        GameObject** panel = s.panel;
        GameObject* frame = TownWindow(
            root, s.name, Word(s.title), s.size, s.close, [&m, panel] { m.HideShopPanel(*panel); }, panel);
        frames[index++] = frame;
        // Kept for the shop because ShowShopWindow plays the opening pop on this rectangle.
        if (s.panel == &m.shops.shopPanel) m.shops.shopWindowRect = frame->GetComponent<RectTransform>();
        // Only the collection has a header that the controller writes again in Start, and a count
        // below it that starts empty until UpdateCollectionCount runs.
        if (s.panel == &m.shops.collectionPanel) {
            m.shops.collectionHeader = frame->FindChild("CollectionWindowTitle")->GetComponent<Text>();
            m.shops.collectionCountText =
                MakeText(frame, "CollectionCountText", Place{{30, -84}, {400, 40}, Anchor::TopLeft}, "", 26.f,
                         HAlign::Left);
        }
        // Rows with the coin flag get an icon and a label in the lower left corner; the label
        // joins the shared list that UpdateCoinText goes through.
        if (s.coin) {
            MakeImage(frame, std::string(s.name) + "CoinIcon", Place{{30, 24}, {36, 36}, Anchor::BottomLeft},
                      Resources::GetSprite("UI/Coin"));
            m.banners.coinTexts.push_back(MakeText(frame, std::string(s.name) + "CoinText",
                                                   Place{{74, 20}, {300, 44}, Anchor::BottomLeft}, "0", 28.f,
                                                   HAlign::Left));
        }
    }
    m.shops.shopWindow = ShopWindow::Build(frames[0], m);
    m.shops.itemBoxWindow = ItemBoxWindow::Build(frames[1], m);
    // Gets the root besides its frame, as the reset shop does below: both have a result panel that
    // opens as a second level over the shop.
    m.shops.rumorShopWindow = RumorShopWindow::Build(frames[2], root, m);
    m.shops.collectionWindow = CollectionWindow::Build(frames[3], m);
    m.shops.resetShopWindow = ResetShopWindow::Build(frames[4], root, m);
    // The help topics' detail panel opens above the menu.
    m.menu.helpWindow = HelpWindow::Build(m.menu.helpMainWindow, root, m);
}

void BuildTalk(GameObject* root, HomeSceneManager& m) {
    // Covers the other controls while a talk is open; the talk window and button sit above it.
    m.talk.limitPanel = MakeNode(root, "InterfaceLimitPanel", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    // Almost transparent, so the town stays in view while the panel is up.
    MakeImage(m.talk.limitPanel, "LimitBlocker", Place{{0, 0}, {0, 0}, Anchor::Stretch},
              Skin::Current().white, Color{0, 0, 0, 0.01f});
    m.talk.limitPanel->SetActive(false);

    GameObject* win =
        MakePanel(root, "TalkWindow", Place{{0, -176}, {1100, 200}, Anchor::Top}, Look::Window)->gameObject();
    m.talk.talkLabel =
        MakeText(win, "TalkLabel", Place{{0, 0}, {-80, -60}, Anchor::Stretch}, "", 30.f, HAlign::Left);
    m.talk.talkPrinter = m.talk.talkLabel->gameObject()->AddComponent<Typewriter>();
    ui::Image* next = MakeImage(win, "TalkNextIcon", Place{{-30, 22}, {32, 32}, Anchor::BottomRight},
                                Resources::GetSprite("UI/NextIcon"));
    m.talk.talkNextIcon = next->gameObject();
    // Swings between the starting 22 and 30 without end. The tween is made once here, so showing
    // and hiding the icon for each line needs no new one.
    tween::AnchorPosY(next->gameObject()->GetComponent<RectTransform>(), 30.f, 0.4f)
        ->SetLoops(-1, LoopType::Yoyo);
    m.talk.talkNextIcon->SetActive(false);
    win->SetActive(false);
    m.talk.talkWindow = win;

    m.talk.talkButton = MakeButton(
        root, "TalkButton", Place{{-40, 250}, {200, 80}, Anchor::BottomRight}, Word("TownWord004"),
        [&m] { m.OnTalkButton(); }, 32.f);
}

// Lays out the town's own controls first and the windows after them, so a window that opens covers
// the controls. The widgets hang under the SafeArea node and not directly under the canvas.
void BuildUi(Scene& scene, HomeSceneManager& m) {
    Canvas* canvas = MakeCanvas(scene, "TownCanvas", 0);
    GameObject* root = MakeNode(canvas->gameObject(), "SafeArea", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    root->AddComponent<SafeAreaBounds>();

    ui::Image* plate =
        MakePanel(root, "TownNamePlate", Place{{20, -16}, {380, 70}, Anchor::TopLeft}, Look::Window);
    m.banners.townNameText =
        MakeText(plate->gameObject(), "TownNameText", Place{{0, 0}, {-30, 0}, Anchor::Stretch}, "", 28.f);
    m.banners.townNameText->verticalAlignment = VAlign::Middle;

    // The three buttons run leftwards from the right edge with gaps of 10: 20 + 200 + 10 gives
    // 230, and 230 + 200 + 10 gives 440.
    MakeButton(root, "ShowMenuWindow", Place{{-20, -16}, {200, 72}, Anchor::TopRight}, Word("TownWord001"),
               [&m] { m.OnShowMenuWindow(); });
    MakeButton(root, "ShowTownMoveWindow", Place{{-230, -16}, {200, 72}, Anchor::TopRight},
               Word("TownWord002"), [&m] { m.OnShowTownMoveWindow(); });
    m.banners.mapMoveButton =
        MakeButton(root, "MapMoveButton", Place{{-440, -16}, {220, 72}, Anchor::TopRight},
                   Word("TownWord003"), [&m] { m.OnMapMoveButton(); });
    // Under every other window: the opening and talk blockers and the menu cover it.
    Button* optionButton = OptionWindow::BuildMenuButton(root);

    HoldButton(
        root, "LeftDashButton", Place{{TownStreet::kControlsLeft, 30}, {150, 130}, Anchor::BottomLeft}, "<",
        [&m] { m.OnLeftDownDashButton(); }, [&m] { m.OnLeftUpDashButton(); });
    // Both dash buttons are placed from the left, so the width of 150 is taken off to bring this
    // one's right edge to kControlsRight.
    HoldButton(
        root, "RightDashButton",
        Place{{TownStreet::kControlsRight - 150, 30}, {150, 130}, Anchor::BottomLeft}, ">",
        [&m] { m.OnRightDownDashButton(); }, [&m] { m.OnRightUpDashButton(); });

    BuildTalk(root, m);
    m.talk.openingPanel = MakeNode(root, "OpeningPanel", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    MakeImage(m.talk.openingPanel, "OpeningBlocker", Place{{0, 0}, {0, 0}, Anchor::Stretch},
              Skin::Current().white, Color{0, 0, 0, 0.01f});
    m.talk.openingPanel->SetActive(false);
    // The talk window shows above the opening blocker.
    BuildMenu(root, m);
    BuildTownMove(root, m);
    BuildShops(root, m);
    // Above the menu and the item box, which both use them.
    m.menu.itemInfoArea = ItemInfoArea::Build(root, m);
    m.menu.itemInfoModal = ItemInfoModal::Build(root, m);
    // The option button was made early, to lie below the windows, and is handed over only now that
    // its window is built on top.
    m.menu.optionWindow = OptionWindow::Build(root, optionButton, m);
}

} // namespace

void BuildHomeScene(Scene& scene) {
    // Comes first because the later steps go through GameMasterManager, for the town number and
    // for the texts.
    EnsureManagers(scene);
    GameObject* ctl = scene.Create("HomeSceneManager");
    ctl->tag = "HomeScene";
    auto* m = ctl->AddComponent<HomeSceneManager>();
    // Walking and talking own the keys until a window opens; Down reaches the town's buttons.
    auto* focus = ctl->AddComponent<ui::FocusPolicy>();
    // Asked again whenever the policy needs it, so it follows the controller's flag without being
    // told of each change.
    focus->idle = [m] { return !m->isShowWindow; };
    focus->engageOnDown = true;
    BuildWorld(scene, *m);
    // Needs the map parent from BuildWorld. The map must also be in place before the controller's
    // Start, which searches the scene for its camera markers and walking limits.
    m->LoadTownMap();
    BuildUi(scene, *m);
}

} // namespace rw
