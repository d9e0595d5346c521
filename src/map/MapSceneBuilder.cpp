/*
 * Builds the map scene's objects in code and hands the manager pointers to those it changes later.
 * BuildMapScene makes the controller object first, because the world and UI builders both write
 * into MapSceneManager's fields. The button callbacks hold that manager by reference and call its
 * handlers, so it has to live as long as the buttons do. No map state is kept here:
 * stage-dependent texts start empty and the manager fills them.
 */
#include "map/MapSceneBuilder.h"

#include "core/state/GameMasterManager.h"
#include "map/MapInput.h"
#include "map/MapSceneManager.h"
#include "map/WorldMapPoints.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/FocusPolicy.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/Managers.h"
#include "shell/SafeAreaBounds.h"

namespace rw {

using namespace ui;

namespace {

// Needs a live GameMasterManager. The text is fetched once, while the scene is being built.
std::string Word(const char* key) {
    return GameMasterManager::Instance()->GetLocalizeText(key);
}

GameObject* MakeSprite(Scene& scene, const std::string& name, const std::string& path, Vec2 pos, int order) {
    GameObject* go = scene.Create(name);
    go->transform.localPosition = pos;
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::GetSprite(path);
    sr->sortingOrder = order;
    return go;
}

// Sorting orders are 0 for the map, 5 for the points and 10 for the marker, so the marker is drawn
// over the points and both over the map.
void BuildWorld(Scene& scene, MapSceneManager& mgr) {
    GameObject* camObj = scene.Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>()->background = Color::Rgba8(29, 79, 151); // the map's open sea

    MakeSprite(scene, "WorldMap", "WorldMap/Map", {0, 0}, 0);
    // The manager gets its own copy of the table and finds the camera and marker targets in it by
    // stage number minus one.
    mgr.mapPoints.assign(WorldMapPoints().begin(), WorldMapPoints().end());
    for (size_t i = 0; i < mgr.mapPoints.size(); ++i) {
        GameObject* p =
            MakeSprite(scene, "MapPoint" + std::to_string(i + 1), "WorldMap/Point", mgr.mapPoints[i], 5);
        p->SetActive(false); // shown as their stages open

        // Pushed in the order of mapPoints, so entry i belongs to stage i + 1. InitMapPoint relies
        // on this when it shows the opened stages.
        mgr.mapPointObjects.push_back(p);
    }
    GameObject* marker = MakeSprite(scene, "MapNowPoint", "UI/Cursor", {0, 0}, 10);
    GameObject* bob = marker; // the sprite child bobs so the marker's own position stays exact
    // UpdateStageInfo sets the marker's position while the tween moves just this child's local
    // offset, so the two never write the same transform.
    bob = scene.Create("Bob", marker);
    auto* sr = marker->GetComponent<SpriteRenderer>();
    auto* bobSr = bob->AddComponent<SpriteRenderer>();
    bobSr->sprite = sr->sprite;
    bobSr->sortingOrder = 10;
    // Just the renderer is switched off. The marker object has to stay active for its child to
    // show, and drawing both would leave a still cursor behind the moving one.
    sr->SetEnabled(false);
    // The child swings between the marker's position and 0.15 units above it, half a second each
    // way, without end.
    tween::LocalMove(bob, {0, 0.15f}, 0.5f)->SetEase(Ease::InOutQuad)->SetLoops(-1, LoopType::Yoyo);
    mgr.mapNowPoint = marker;
}

Button* CursorButton(GameObject* parent, const std::string& name, const Place& p, const char* sprite,
                     const std::string& label, std::function<void()> fn) {
    Button* b = MakeButton(parent, name, p, label, std::move(fn), 24.f);
    // Without the arrow sprite the button keeps the look MakeButton gave it, and the label alone
    // tells the direction. That label is empty for the single steps.
    if (Resources::HasSprite(sprite)) {
        ui::Image* img = b->gameObject()->GetComponent<ui::Image>();
        img->sprite = Resources::GetSprite(sprite);
        b->normalSprite = img->sprite;
        b->pressedSprite = Sprite{};
        b->disabledSprite = Sprite{};
    }
    return b;
}

// A window over a backdrop that dims the whole screen; the window itself stays in the safe area.
GameObject* DimmedWindow(GameObject* canvasRoot, const std::string& name, const std::string& frameName,
                         Vec2 size, GameObject** panelOut) {
    // The dimmed panel is handed out along with the frame because callers must show and hide the
    // panel: hiding the frame alone would leave the backdrop over the screen.
    GameObject* panel =
        MakePanel(canvasRoot, name, Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim)->gameObject();
    GameObject* safe = MakeNode(panel, name + "Safe", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    safe->AddComponent<SafeAreaBounds>();
    *panelOut = panel;
    return MakePanel(safe, frameName, Place{{0, 0}, size, Anchor::Center}, Look::Window)->gameObject();
}

void BuildStoryWindow(GameObject* root, MapSceneManager& mgr) {
    GameObject* panel = nullptr;
    GameObject* w = DimmedWindow(root, "StoryWindow", "StoryFrame", {900, 560}, &panel);
    mgr.storyTitle = MakeText(w, "StoryTitle", Place{{0, -28}, {800, 50}, Anchor::Top}, "", 34.f);
    ScrollRect* scroll = MakeScrollView(w, "StoryScroll", Place{{0, -10}, {800, 370}, Anchor::Center});
    // The height of 900 is provisional, as OnShowStoryWindow replaces it with the height the story
    // needs. The width of 780 stays and is what the lines wrap to, inside a view 800 wide.
    Text* t = MakeText(scroll->content->gameObject(), "StoryText", Place{{0, 0}, {780, 900}, Anchor::TopLeft},
                       "", 26.f, HAlign::Left);
    t->wrap = true;
    t->verticalAlignment = VAlign::Top;
    mgr.storyText = t;
    mgr.storyScroll = scroll;
    ui::FocusBack(MakeButton(w, "HideStoryWindow", Place{{0, 30}, {220, 64}, Anchor::Bottom},
                             Word("MapWord005"), [&mgr] { mgr.OnHideStoryWindow(); }));
    // Starts hidden to agree with isShowWindow, which starts false.
    panel->SetActive(false);
    mgr.storyPanel = panel;
}

void BuildRumorWindow(GameObject* root, MapSceneManager& mgr) {
    GameObject* panel = nullptr;
    GameObject* w = DimmedWindow(root, "RumorWindow", "RumorFrame", {820, 520}, &panel);
    MakeText(w, "RumorHeader", Place{{0, -26}, {700, 48}, Anchor::Top}, Word("MapWord002"), 34.f);

    GameObject* params = MakeNode(w, "RumorParams", Place{{0, 10}, {760, 320}, Anchor::Center});
    MakeText(params, "RumorLvLabel", Place{{40, -10}, {200, 40}, Anchor::TopLeft}, Word("MapWord007"), 26.f,
             HAlign::Left);
    // Each level slot holds an off star and a lit star at the same spot, so hiding the lit one
    // uncovers the other. Slots are 44 apart and 36 wide: the third starts at 250 + 2 * 44 = 338,
    // leaving a gap of 8 after the second.
    for (int i = 0; i < mgr.rumorLvMax; ++i) {
        MakeImage(params, "RumorLvIconOff" + std::to_string(i + 1),
                  Place{{250.f + i * 44.f, -14}, {36, 36}, Anchor::TopLeft},
                  Resources::GetSprite("UI/StarOff"));
        ui::Image* star = MakeImage(params, "RumorLvIcon" + std::to_string(i + 1),
                                    Place{{250.f + i * 44.f, -14}, {36, 36}, Anchor::TopLeft},
                                    Resources::GetSprite("UI/Star"));
        mgr.mapMoveRumorLvIcons.push_back(star);
    }
    mgr.rumorMapTitle = MakeText(params, "RumorMapTitle", Place{{0, -80}, {700, 50}, Anchor::Top}, "", 32.f);
    MakeText(params, "RumorBossLabel", Place{{40, -150}, {220, 40}, Anchor::TopLeft}, Word("MapWord008"),
             26.f, HAlign::Left);
    mgr.rumorBossName = MakeText(params, "RumorBossName", Place{{260, -150}, {460, 40}, Anchor::TopLeft}, "",
                                 26.f, HAlign::Left);
    MakeText(params, "RumorWaveLabel", Place{{40, -200}, {220, 40}, Anchor::TopLeft}, Word("MapWord009"),
             26.f, HAlign::Left);
    mgr.rumorWaveText = MakeText(params, "RumorWaveText", Place{{260, -200}, {200, 40}, Anchor::TopLeft}, "",
                                 26.f, HAlign::Left);
    // This node groups what makes sense just with a held quest, so FillRumorWindow can swap it for
    // the "none" text by switching two objects.
    mgr.mapMoveRumorParams = params;

    Text* none =
        MakeText(w, "RumorNone", Place{{0, 20}, {700, 200}, Anchor::Center}, Word("MapWord010"), 28.f);
    mgr.mapMoveRumorNone = none->gameObject();

    Button* go = MakeButton(w, "RumorMoveDoneButton", Place{{-150, 30}, {240, 64}, Anchor::Bottom},
                            Word("MapWord003"), [&mgr] { mgr.OnRumorMoveDoneButton(); });
    // The go button is not inside RumorParams, so it needs its own pointer to be hidden when no
    // quest is held.
    mgr.mapMoveRumorDoneButton = go->gameObject();
    // The x of 150 puts this button beside the go button. FillRumorWindow writes the same 150 when
    // a quest is held and 0 when not, so the two places must agree.
    Button* close = MakeButton(w, "HideRumorWindow", Place{{150, 30}, {240, 64}, Anchor::Bottom},
                               Word("MapWord005"), [&mgr] { mgr.OnHideRumorWindow(); });
    ui::FocusBack(close);
    mgr.rumorCloseButton = close->gameObject();
    panel->SetActive(false);
    mgr.rumorPanel = panel;
}

void BuildUi(Scene& scene, MapSceneManager& mgr) {
    Canvas* canvas = MakeCanvas(scene, "MapCanvas", 0);
    GameObject* root = MakeNode(canvas->gameObject(), "SafeArea", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    root->AddComponent<SafeAreaBounds>();

    ui::Image* plate = MakePanel(root, "TitlePlate", Place{{0, -20}, {560, 84}, Anchor::Top}, Look::Window);
    mgr.mapMoveTitle =
        MakeText(plate->gameObject(), "MapMoveTitle", Place{{0, 0}, {0, 0}, Anchor::Stretch}, "", 32.f);
    mgr.mapMoveTitle->verticalAlignment = VAlign::Middle;

    GameObject* bar =
        MakeNode(root, "CursorBar", Place{{0, 56}, {900, 96}, Anchor::Bottom}); // clear of the banner
    // The index order is fixed: UpdateStageInfo dims buttons 0 and 1 when there is no lower stage,
    // and 2 and 3 when no higher one is open. The inner arrows' offset of 110 is the outer arrow's
    // width of 96 plus a gap of 14.
    mgr.mapMoveCursorButtons[0] =
        CursorButton(bar, "MapMoveLargePageCursorButton0", Place{{0, 0}, {96, 80}, Anchor::Left},
                     "UI/ArrowLeft", "-5", [&mgr] { mgr.OnMapMoveLargePageCursorButton(0); });
    mgr.mapMoveCursorButtons[1] =
        CursorButton(bar, "MapMovePageCursorButton0", Place{{110, 0}, {96, 80}, Anchor::Left}, "UI/ArrowLeft",
                     "", [&mgr] { mgr.OnMapMovePageCursorButton(0); });
    Button* goButton = MakeButton(
        bar, "MapMoveDoneButton", Place{{0, 0}, {300, 84}, Anchor::Center}, Word("MapWord003"),
        [&mgr] { mgr.OnMapMoveDoneButton(); }, 32.f);
    ui::FocusFirst(goButton);
    mgr.mapMoveCursorButtons[2] =
        CursorButton(bar, "MapMovePageCursorButton1", Place{{-110, 0}, {96, 80}, Anchor::Right},
                     "UI/ArrowRight", "", [&mgr] { mgr.OnMapMovePageCursorButton(1); });
    mgr.mapMoveCursorButtons[3] =
        CursorButton(bar, "MapMoveLargePageCursorButton1", Place{{0, 0}, {96, 80}, Anchor::Right},
                     "UI/ArrowRight", "+5", [&mgr] { mgr.OnMapMoveLargePageCursorButton(1); });

    Button* story = MakeButton(root, "ShowStoryWindow", Place{{-24, -130}, {220, 70}, Anchor::TopRight},
                               Word("MapWord001"), [&mgr] { mgr.OnShowStoryWindow(); });
    // Stored because UpdateStageInfo hides this button on stages that have no story.
    mgr.mapMoveStoryButton = story;
    MakeButton(root, "ShowRumorWindow", Place{{-24, -214}, {220, 70}, Anchor::TopRight}, Word("MapWord002"),
               [&mgr] { mgr.OnShowRumorWindow(); });
    MakeButton(root, "TownReturnButton", Place{{24, -20}, {200, 70}, Anchor::TopLeft}, Word("MapWord004"),
               [&mgr] { mgr.OnTownReturnButton(); });

    // Both windows hang from the canvas and not from the safe area node, so their backdrops can
    // stretch over the whole screen.
    BuildStoryWindow(canvas->gameObject(), mgr);
    BuildRumorWindow(canvas->gameObject(), mgr);
}

} // namespace

void BuildMapScene(Scene& scene) {
    // Must come before BuildUi, whose labels ask GameMasterManager for their text during the
    // build.
    EnsureManagers(scene);
    GameObject* ctl = scene.Create("MapSceneManager");
    auto* mgr = ctl->AddComponent<MapSceneManager>();
    // MapInput looks for the manager on its own object, so the two components must share this one.
    ctl->AddComponent<MapInput>();
    // The cursor keys rule until a window opens; Down reaches the map's buttons.
    auto* focus = ctl->AddComponent<ui::FocusPolicy>();
    // The flag is read each time the function is called, so opening or closing a window changes
    // the answer without a message to the policy.
    focus->idle = [mgr] { return !mgr->isShowWindow; };
    focus->engageOnDown = true;
    // Fills the point lists and the marker that the manager's Start goes on to use.
    BuildWorld(scene, *mgr);
    BuildUi(scene, *mgr);
}

} // namespace rw
