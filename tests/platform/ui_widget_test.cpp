/*
 * Checks where UI elements are placed, which of them a pointer reaches, and when text is laid out
 * again. The layout tests build a plain Scene and read CanvasRect, while the input tests run a
 * harness: a pointer event given in canvas units is converted to screen units, queued in Input and
 * handled by the next frame. The canvas measures 1334 by 750 with its origin at the bottom left,
 * so {667, 375} is its centre and the default place of a button. The text tests are skipped when
 * no font can be measured.
 */
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Overlay.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "support/isolated_test.h"
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::ui;

namespace {

void ExpectRect(const Rect& r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << what;
    EXPECT_NEAR(r.y, want.y, 0.01f) << what;
    EXPECT_NEAR(r.w, want.w, 0.01f) << what;
    EXPECT_NEAR(r.h, want.h, 0.01f) << what;
}

} // namespace

TEST(UiRectTransform, AnchorsPivotsAndSizes) {
    Scene scene;
    GameObject* root = scene.Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    // want is the lower left corner and the size. For "centre", the anchor at {667, 375} plus pos
    // gives {677, 395}, and half the size off that gives {627, 370}.
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, pos, size;
        Rect want;
    } cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {627, 370, 100, 50}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 620, 200, 100}},
        {"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10, 1294, 730}},
        {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1274, 10, 50, 50}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 670, 1334, 80}},
        {"pivot off centre", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {10, 10}, {667, 375, 10, 10}},
    };
    for (const Case& c : cases) {
        GameObject* go = scene.Create(c.name, root);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = c.amin, rt->anchorMax = c.amax, rt->pivot = c.pivot;
        // sizeDelta is added to the span between the anchors. With equal anchors it is the size
        // itself; stretched over the canvas, -40 gives 1334 - 40 = 1294.
        rt->anchoredPosition = c.pos, rt->sizeDelta = c.size;
        ExpectRect(rt->CanvasRect(), c.want, c.name);
    }
}

TEST(UiRectTransform, ChildrenFollowParentsAndScale) {
    Scene scene;
    GameObject* root = scene.Create("Canvas");
    root->AddComponent<Canvas>();
    RectTransform* panel =
        SetPlace(scene.Create("Panel", root), Place{{20, -30}, {200, 100}, Anchor::TopLeft});
    RectTransform* child = SetPlace(scene.Create("Child", panel->gameObject()), Place{{0, 0}, {20, 20}});
    RectTransform* fill =
        SetPlace(scene.Create("Fill", panel->gameObject()), Place{{0, 0}, {-10, -10}, Anchor::Stretch});
    // The panel covers {20, 620, 200, 100}, so its centre is {120, 670} and a child of 20 by 20
    // starts 10 to the left and below. The stretched child loses 10 on each axis, 5 on each side.
    ExpectRect(child->CanvasRect(), {110, 660, 20, 20}, "centred child");
    ExpectRect(fill->CanvasRect(), {25, 625, 190, 90}, "stretched child");
    // The canvas is found through the panel, two levels up.
    EXPECT_EQ(child->canvas(), root->GetComponent<Canvas>());

    // Scaling the panel about its pivot (top-left corner) scales the children with it.
    panel->gameObject()->transform.localScale = {2, 2};
    // The top edge stays at 720 while the height doubles to 200, so the bottom moves down to 520.
    ExpectRect(panel->CanvasRect(), {20, 520, 400, 200}, "scaled panel");
    // The offset from the pivot doubles as well as the size: the child's centre goes from {120,
    // 670} to {220, 620}.
    ExpectRect(child->CanvasRect(), {200, 600, 40, 40}, "child of scaled panel");
}

TEST(UiGridLayout, PlacesActiveChildrenRowByRow) {
    Scene scene;
    GameObject* root = scene.Create("Canvas");
    root->AddComponent<Canvas>();
    RectTransform* content =
        SetPlace(scene.Create("Content", root), Place{{0, 0}, {400, 10}, Anchor::TopLeft});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->columns = 3;
    // Replaces the height of 10 given above. The content hangs from its top edge, so it grows
    // downwards and the first row stays in place.
    grid->fitHeight = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(SetPlace(scene.Create("Cell", content->gameObject()), Place{}));
    // An inactive child takes no cell: cells[2] moves up to the second column, and cells[4], the
    // fourth active one, starts the second row.
    cells[1]->gameObject()->SetActive(false);
    // Called directly, since no frame runs here to do it.
    grid->Layout();
    ExpectRect(cells[0]->CanvasRect(), {0, 700, 100, 50}, "first");
    ExpectRect(cells[2]->CanvasRect(), {110, 700, 100, 50}, "second active");
    // One row and one gap lower: 700 - 50 - 5 = 645.
    ExpectRect(cells[4]->CanvasRect(), {0, 645, 100, 50}, "second row");
    // Two rows of 50 and one gap of 5.
    EXPECT_FLOAT_EQ(content->size().y, 105.f);
}

namespace {

// A canvas on the harness's scene and pointer taps in canvas units.
class UiInput : public test::IsolatedTest {
protected:
    void SetUp() override {
        Tween::KillAll();
        // Scene::Current() is the harness's scene only after a first frame has loaded it.
        h.Frames(1);
        canvas = MakeCanvas(Scene::Current(), "TestCanvas");
    }
    void TearDown() override { Tween::KillAll(); }
    // Runs one frame for each event, so the press and the release of a tap are handled in
    // different frames, and a test can check the result at once.
    void Pointer(PointerPhase ph, Vec2 canvasPoint, float wheel = 0.f) {
        // A rectangle without size stands in for a point.
        Rect px = Canvas::CanvasToScreen({canvasPoint.x, canvasPoint.y, 0, 0});
        PointerEvent e{ph, {px.x, px.y}, wheel, 0};
        Input::Pointer(e);
        h.Frames(1);
    }
    void Tap(Vec2 p) {
        Pointer(PointerPhase::Down, p);
        Pointer(PointerPhase::Up, p);
    }
    // The handler keeps the pointer, so the counter must live as long as the button can be tapped.
    // The name doubles as the label.
    Button* CountingButton(GameObject* parent, const std::string& name, Place place, int* clicks) {
        Button* b = MakeButton(parent, name, place, name, [clicks] { ++*clicks; });
        return b;
    }
    Harness h{EmptyScene()};
    Canvas* canvas = nullptr;
};

} // namespace

TEST_F(UiInput, TapClicksTheTopmostButtonOnly) {
    int under = 0, top = 0;
    CountingButton(canvas->gameObject(), "UnderButton", Place{{0, 0}, {200, 100}}, &under);
    // A button placed at {0, 0} is centred on the canvas, so this hits its middle.
    Tap({667, 375});
    EXPECT_EQ(under, 1);

    // A later sibling lies on top: a panel over the button swallows the tap.
    ui::Image* panel = MakePanel(canvas->gameObject(), "Cover", Place{{0, 0}, {300, 300}});
    Tap({667, 375});
    EXPECT_EQ(under, 1);
    // A button on the panel gets it instead.
    CountingButton(panel->gameObject(), "TopButton", Place{{0, 0}, {100, 50}}, &top);
    Tap({667, 375});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 1);
    // Outside the panel nothing is hit.
    Tap({100, 100});
    // The sum is enough: each button already had one click, and any further one would show.
    EXPECT_EQ(under + top, 2);
    // The hidden panel covers nothing.
    panel->gameObject()->SetActive(false);
    Tap({667, 375});
    EXPECT_EQ(under, 2);
}

TEST_F(UiInput, HigherCanvasOrderCoversEarlierOnes) {
    int clicks = 0;
    Canvas* front = MakeCanvas(Scene::Current(), "Front", 5);
    // Covers the centre but has no handler; that the tap is lost shows that it blocks.
    MakePanel(front->gameObject(), "Blocker", Place{{0, 0}, {400, 400}});
    // Created after the front canvas, but its canvas draws below.
    CountingButton(canvas->gameObject(), "BackButton", Place{{0, 0}, {100, 100}}, &clicks);
    Tap({667, 375});
    EXPECT_EQ(clicks, 0);
    // The order can change after creation: the next tap already reaches the canvas that now lies
    // on top.
    front->sortingOrder = -1;
    Tap({667, 375});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, DisabledButtonsAndGroups) {
    int clicks = 0, downs = 0;
    Button* b = CountingButton(canvas->gameObject(), "Button", Place{{0, 0}, {200, 100}}, &clicks);
    b->onPointerDown.AddListener([&] { ++downs; });
    // Neither the click nor the pointer-down event may come through, and the harness's Click
    // refuses the button as well.
    b->SetInteractable(false);
    Tap({667, 375});
    EXPECT_EQ(clicks + downs, 0);
    EXPECT_FALSE(h.Click("Button"));
    b->SetInteractable(true);
    Tap({667, 375});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);

    // A non-interactable group above disables the button.
    GameObject* groupGo =
        MakeNode(canvas->gameObject(), "Group", Place{{0, 0}, {1334, 750}, Anchor::Stretch});
    // The group fills the canvas and has the same centre, so the button stays under the same tap
    // point.
    b->gameObject()->transform.SetParent(groupGo);
    auto* group = groupGo->AddComponent<CanvasGroup>();
    group->interactable = false;
    // The button's own flag was set back to true above; interactable() also takes the group into
    // account.
    EXPECT_FALSE(b->interactable());
    Tap({667, 375});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;

    // A panel inside a group that lets rays through no longer covers the button.
    ui::Image* cover = MakePanel(canvas->gameObject(), "Cover", Place{{0, 0}, {400, 400}});
    // The group is interactable again, so only the panel on top stops this tap.
    Tap({667, 375});
    EXPECT_EQ(clicks, 1);
    // The group applies to the object it sits on, not just to children.
    cover->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({667, 375});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiInput, ClickNeedsTheUpOverTheSameButton) {
    int a = 0, b = 0, ups = 0;
    // The button is centred at x = 667 - 200 = 467 and reaches from 392 to 542; the right one is
    // centred at 867.
    Button* left = CountingButton(canvas->gameObject(), "Left", Place{{-200, 0}, {150, 100}}, &a);
    CountingButton(canvas->gameObject(), "Right", Place{{200, 0}, {150, 100}}, &b);
    left->onPointerUp.AddListener([&] { ++ups; });
    Pointer(PointerPhase::Down, {467, 375});
    EXPECT_TRUE(left->isPressed());
    Pointer(PointerPhase::Move, {867, 375});
    Pointer(PointerPhase::Up, {867, 375});
    // The right button gets no click either: it saw the release but not the press.
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(ups, 1); // held buttons (dash) still hear the release
    EXPECT_FALSE(left->isPressed());
    // Pressed, slid off and back on: a click.
    Pointer(PointerPhase::Down, {467, 375});
    Pointer(PointerPhase::Move, {100, 375});
    // No move comes back first: the position of the release itself decides.
    Pointer(PointerPhase::Up, {467, 380});
    EXPECT_EQ(a, 1);
}

TEST_F(UiInput, ScrollViewDragsWheelsClampsAndClips) {
    ScrollRect* scroll = MakeScrollView(canvas->gameObject(), "List", Place{{0, 0}, {300, 300}});
    // One column of rows 300 wide and 100 high without gaps, exactly as wide as the viewport.
    AddGrid(scroll, {300, 100}, {0, 0}, 1);
    int clicks[10] = {};
    for (int i = 0; i < 10; ++i)
        CountingButton(scroll->content->gameObject(), "Row" + std::to_string(i + 1), Place{}, &clicks[i]);
    // A frame must run first so that the rows are laid out. Ten rows are 1000 high, less the 300
    // of the viewport leaves 700 to scroll.
    h.Frames(1);
    EXPECT_FLOAT_EQ(scroll->maxScroll(), 700.f);
    // Rows are 100 high from the viewport's top (y 525): row 1 centre at 475.
    Tap({667, 475});
    EXPECT_EQ(clicks[0], 1);

    // A negative wheel value scrolls down the list, one wheelStep per unit.
    Pointer(PointerPhase::Wheel, {667, 375}, -2.f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 2 * scroll->wheelStep);
    // Far more than was scrolled: the position stops at 0.
    Pointer(PointerPhase::Wheel, {667, 375}, 10.f);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.f);

    // Dragging up by 150 scrolls and is no tap.
    Pointer(PointerPhase::Down, {667, 300});
    Pointer(PointerPhase::Move, {667, 380});
    Pointer(PointerPhase::Move, {667, 450});
    const float atRelease = scroll->scrollPosition();
    // The content follows the pointer one to one, from 300 to 450.
    EXPECT_NEAR(atRelease, 150.f, 0.01f);
    Pointer(PointerPhase::Up, {667, 450});
    // The flick glides on a little and comes to rest.
    h.Frames(120);
    // The speed of the drag carries on after the release, so the list ends up more than 20
    // further.
    EXPECT_GT(scroll->scrollPosition(), atRelease + 20.f);
    EXPECT_FLOAT_EQ(scroll->velocity(), 0.f);
    const float rest = scroll->scrollPosition();
    h.Frames(10);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), rest);
    // Back to a known position, since the glide's end is not fixed. Row 1 now spans y 575 to 675,
    // while the viewport ends at 525.
    scroll->SetScrollPosition(150.f);
    int total = 0;
    for (int c : clicks)
        total += c;
    // Still the single tap from before: the drag pressed on a row but did not click it.
    EXPECT_EQ(total, 1);
    // Row 1 now sits above the viewport: a tap there reaches nothing.
    Tap({667, 600});
    total = 0;
    for (int c : clicks)
        total += c;
    EXPECT_EQ(total, 1);
    // Positions beyond the range are cut to the maximum.
    scroll->SetScrollPosition(5000);
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 700.f);
    scroll->ScrollToTop();
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 0.f);
}

TEST_F(UiInput, HarnessClicksBuildersButtonsByName) {
    int clicks = 0;
    Button* b = MakeButton(canvas->gameObject(), "StartButton", Place{}, "Start", [&] { ++clicks; });
    ASSERT_NE(LabelOf(b), nullptr);
    EXPECT_EQ(LabelOf(b)->text(), "Start");
    EXPECT_TRUE(h.Click("StartButton"));
    // No frame is run in between: Click has called the handler by the time it returns.
    EXPECT_EQ(clicks, 1);
}

TEST(UiText, RendersOnceUntilSomethingChanges) {
    Scene scene;
    GameObject* root = scene.Create("Canvas");
    root->AddComponent<Canvas>();
    Text* t = MakeText(root, "Label", Place{{0, 0}, {200, 400}},
                       "A long English sentence that wraps over several lines.", 24, HAlign::Left);
    Vec2 wrapped = t->PreferredSize();
    // Without a font the measured width is 0 and nothing below could hold.
    if (wrapped.x <= 0) GTEST_SKIP() << "no font installed";
    // The box is 200 wide; 4 more are allowed for the measured edge.
    EXPECT_LE(wrapped.x, 204.f);
    EXPECT_GT(wrapped.y, 24.f * 2);
    // The count goes on from earlier texts, so only the difference is compared.
    long before = RasterizeCount();
    t->PreferredSize();
    t->color.a = 0.5f; // alpha is applied when drawing
    t->PreferredSize();
    EXPECT_EQ(RasterizeCount(), before);
    t->SetText("12345");
    // The new text costs one rasterizing, and measuring it again below reuses the result.
    t->PreferredSize();
    EXPECT_EQ(RasterizeCount(), before + 1);
    Vec2 one = t->PreferredSize();
    t->SetText("<size=48>12345</size>");
    EXPECT_GT(t->PreferredSize().y, one.y * 1.5f);
    t->SetText("日本語の文章");
    // Six characters of about 24 each; more than five widths shows that they were really drawn.
    EXPECT_GT(t->PreferredSize().x, 24.f * 5);
}

// A text being printed keeps the lines of the whole text: the printed part of a sentence
// that will wrap already takes the whole text's size, and a new whole text is laid out anew.
TEST(UiText, APrintedPrefixIsLaidOutAsTheWholeText) {
    Scene scene;
    GameObject* root = scene.Create("Canvas");
    root->AddComponent<Canvas>();
    const std::string whole = "A long English sentence that wraps over several lines.";
    Text* t = MakeText(root, "Label", Place{{0, 0}, {200, 400}}, whole, 24, HAlign::Left);
    const Vec2 full = t->PreferredSize();
    if (full.x <= 0) GTEST_SKIP() << "no font installed";
    t->SetText("A long");
    // The same words as an ordinary text, which take one line, for comparison.
    const Vec2 alone = t->PreferredSize();
    t->SetPrintedText("A long", whole);
    EXPECT_EQ(t->text(), "A long");
    // The height is the whole sentence's, although text() returns only the printed part.
    EXPECT_EQ(t->PreferredSize().y, full.y);
    EXPECT_GT(full.y, alone.y * 1.5f);
    t->SetPrintedText("A long", "A long day.");
    EXPECT_EQ(t->PreferredSize().y, alone.y) << "the new whole text fits one line";
    // An ordinary SetText drops the whole text again, so the height is that of the words alone.
    t->SetText("A long");
    EXPECT_EQ(t->PreferredSize().y, alone.y);
}

TEST_F(UiInput, TouchesPressButtonsIndependently) {
    int slash = 0, dashUps = 0;
    Button* dash = MakeButton(canvas->gameObject(), "DashButton", Place{{-300, 0}, {150, 100}}, "Dash");
    dash->onPointerUp.AddListener([&] { ++dashUps; });
    CountingButton(canvas->gameObject(), "SlashButton", Place{{300, 0}, {150, 100}}, &slash);
    // Like Pointer, but with a finger id, by which presses are kept apart.
    auto touch = [&](PointerPhase ph, Vec2 p, int id) {
        Rect px = Canvas::CanvasToScreen({p.x, p.y, 0, 0});
        Input::Pointer(PointerEvent{ph, {px.x, px.y}, 0.f, id});
        h.Frames(1);
    };
    touch(PointerPhase::Down, {367, 375}, 1); // finger 1 holds dash
    touch(PointerPhase::Down, {967, 375}, 2); // finger 2 taps slash twice
    touch(PointerPhase::Up, {967, 375}, 2);
    touch(PointerPhase::Down, {967, 375}, 2);
    touch(PointerPhase::Up, {967, 375}, 2);
    // Finger 2 went down and up twice, which may not release what finger 1 holds.
    EXPECT_TRUE(dash->isPressed());
    EXPECT_EQ(slash, 2);
    touch(PointerPhase::Up, {367, 375}, 1);
    EXPECT_FALSE(dash->isPressed());
    EXPECT_EQ(dashUps, 1);
}

TEST_F(UiInput, VisibleBlockingOverlaySwallowsPointers) {
    int clicks = 0;
    CountingButton(canvas->gameObject(), "Button", Place{{0, 0}, {200, 100}}, &clicks);
    GameObject* fader = Scene::Current().Create("Fader");
    auto* overlay = fader->AddComponent<Overlay>();
    // Blocks only while it can be seen: at alpha 0.5 the tap is lost, at alpha 0 it goes through
    // although this flag is still set.
    overlay->blocksInput = true;
    overlay->color.a = 0.5f;
    Tap({667, 375});
    EXPECT_EQ(clicks, 0);
    overlay->color.a = 0.f;
    Tap({667, 375});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, AnimatorRunsInScaledGameTime) {
    GameObject* go = Scene::Current().Create("Actor");
    auto* anim = go->AddComponent<Animator>();
    int beats = 0;
    go->AddComponent<Component>()->BindMethod("Beat", [&] { ++beats; });
    auto set = std::make_shared<AnimationSet>();
    AnimationClip clip;
    clip.loop = true;
    clip.frames.resize(2);
    clip.frameTimes = {0.25f, 0.25f};
    // A pass lasts 0.5 s, so in one second the event comes at 0.25 and 0.75.
    clip.events = {{0.25f, "Beat"}};
    set->clips["Idle"] = clip;
    anim->SetAnimationSet(set);
    anim->Play("Idle");
    Time::timeScale = 0.f;
    h.Frames(60);
    EXPECT_EQ(beats, 0);
    Time::timeScale = 1.f;
    h.Frames(60); // one second: passes at 0.25, 0.75
    EXPECT_EQ(beats, 2);
    // An inactive object's animator stands still; a further second would otherwise add two beats.
    go->SetActive(false);
    h.Frames(60);
    EXPECT_EQ(beats, 2);
}
