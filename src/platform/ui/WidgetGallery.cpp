/*
 * Builds a demo scene that shows the text markup, buttons, gauges, scroll view, tweens, printer
 * and animator side by side. RegisterWidgetGallery hands the scene manager a builder by name;
 * BuildWidgetGallery then makes the canvas, the title and the overlay and lets one function fill
 * each group of panels. The overlay has to exist before the buttons, because a button handler
 * captures it. Handlers run long after the build functions return, so they capture widget pointers
 * by value and keep their counters in shared_ptr. Those widgets therefore have to live as long as
 * the handlers that use them.
 */
#include "platform/ui/WidgetGallery.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light2D.h"
#include "platform/Overlay.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"
#include "platform/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include <memory>
#include <string>

namespace rw::ui {

namespace {

// Lets positions be written downwards from the parent's top-left corner: TL(16, 64, ...) becomes
// pos {16, -64}, since canvas y points up.
Place TL(float x, float y, float w, float h) {
    return Place{{x, -y}, {w, h}, Anchor::TopLeft};
}

// Every heading has the same object name, and ButtonPanel holds three of them, so a search by name
// cannot tell them apart.
Text* Heading(GameObject* parent, const std::string& text, float y) {
    Text* t = MakeText(parent, "Heading", TL(16, y, 400, 30), text, 22, HAlign::Left);
    t->bold = true;
    t->color = Color::Rgba8(255, 214, 120);
    return t;
}

// A clip of coloured squares so the animator runs without the art factory.
std::shared_ptr<AnimationSet> GalleryAnimation() {
    auto set = std::make_shared<AnimationSet>();
    AnimationClip clip;
    clip.name = "Idle";
    clip.loop = true;
    const Pixel colours[] = {
        {250, 120, 90, 255}, {250, 200, 80, 255}, {120, 220, 120, 255}, {100, 160, 250, 255}};
    for (int f = 0; f < 4; ++f) {
        // The rw:: is needed: inside rw::ui a plain Image is the widget, while this one is a pixel
        // buffer.
        rw::Image img(40, 40, Pixel{0, 0, 0, 0});
        // Even frames get an inset of 2 and odd ones 6, so the square switches between 36 and 28
        // pixels and the animation shows as a pulse as well as a colour change.
        int inset = 2 + 4 * (f % 2);
        for (int y = inset; y < 40 - inset; ++y)
            for (int x = inset; x < 40 - inset; ++x)
                img.at(x, y) = colours[f];
        clip.frames.push_back(Sprite::FromImage(std::move(img)));
        clip.frameTimes.push_back(0.15f);
    }
    // Four frames of 0.15 s make a pass of 0.6 s, so the event falls in its middle, where the
    // third frame starts. The name has to match the method bound in BuildMotion.
    clip.events.push_back({0.3f, "OnGalleryBeat"});
    // The key is the name that BuildMotion passes to Play.
    set->clips["Idle"] = std::move(clip);
    return set;
}

void BuildTexts(GameObject* root) {
    Image* panel = MakePanel(root, "TextPanel", TL(16, 64, 440, 670), Look::Panel);
    GameObject* p = panel->gameObject();
    Heading(p, "Text / テキスト", 8);
    Text* en =
        MakeText(p, "English", TL(16, 44, 408, 150),
                 "<b>Bold</b>, <i>italic</i>, <size=34>big</size>, <size=16>small</size> and "
                 "<color=red>red</color>, <color=lime>lime</color>, <color=#40A8FF>sky</color>, "
                 "<color=yellow><b>nested <i>tags</i></b></color>. A long English sentence wraps at the "
                 "spaces between its words.",
                 22, HAlign::Left);
    // MakeText centres vertically; a paragraph that wraps should start at the top of its box
    // instead.
    en->verticalAlignment = VAlign::Top;
    Text* ja = MakeText(p, "Japanese", TL(16, 192, 408, 170),
                        "これは日本語の長い文章です。句読点「、」や「。」、閉じ括弧は行頭に来ません！"
                        "<color=yellow>色付き</color>、<b>太字</b>、<size=30>大きな字</size>も使えます。"
                        "ゲームのメッセージ「ようこそ、旅人よ。」",
                        22, HAlign::Left);
    ja->verticalAlignment = VAlign::Top;
    const char* names[] = {"Left 左", "Center 中央", "Right 右"};
    const HAlign aligns[] = {HAlign::Left, HAlign::Center, HAlign::Right};
    for (int i = 0; i < 3; ++i) {
        // Boxes of 42 units in steps of 46 leave gaps of 4. They start at y = 370, 416 and 462,
        // and the last ends at 504, above the outlined sample at 512.
        Image* box = MakePanel(p, std::string("AlignBox") + std::to_string(i + 1),
                               TL(16, 370 + 46.f * i, 408, 42), Look::Window);
        Text* t = MakeText(box->gameObject(), "Label", Place{{0, 0}, {-28, -12}, Anchor::Stretch}, names[i],
                           20, aligns[i]);
        // Each box pairs one horizontal with one vertical alignment, so three boxes show all six
        // values: left and top, centre and middle, right and bottom.
        t->verticalAlignment = i == 0 ? VAlign::Top : i == 1 ? VAlign::Middle : VAlign::Bottom;
    }
    Text* outlined =
        MakeText(p, "Outlined", TL(16, 512, 408, 44), "Outline 縁取り 12345", 30, HAlign::Center);
    outlined->outlineWidth = 2;
    outlined->color = Color::Rgba8(255, 207, 0);
    Text* shadow = MakeText(p, "Shadowed", TL(16, 556, 408, 40), "Shadow 影付き <color=cyan>+250</color>", 26,
                            HAlign::Center);
    shadow->shadowOffset = 2;
    Text* small = MakeText(p, "Small", TL(16, 602, 408, 60),
                           "Small 14: The quick brown fox jumps over the lazy dog. いろはにほへと ちりぬるを",
                           14, HAlign::Left);
    small->verticalAlignment = VAlign::Top;
}

void BuildButtons(GameObject* root, Overlay* overlay) {
    Image* panel = MakePanel(root, "ButtonPanel", TL(470, 64, 410, 670), Look::Panel);
    GameObject* p = panel->gameObject();
    Heading(p, "Buttons / ボタン", 8);
    Text* status = MakeText(p, "ClickStatus", TL(16, 44, 378, 28), "Clicks: 0", 20, HAlign::Left);
    // Shared with the click handler, which outlives this function; a captured reference to a local
    // int would dangle.
    auto clicks = std::make_shared<int>(0);
    MakeButton(
        p, "EnabledButton", TL(16, 78, 180, 56), "Enabled 有効",
        [status, clicks] { status->SetText("Clicks: " + std::to_string(++*clicks)); }, 24);
    Button* disabled = MakeButton(
        p, "DisabledButton", TL(214, 78, 180, 56), "Disabled 無効",
        [status] { status->SetText("<color=lime>The other button works now</color>"); }, 24);
    // Starts disabled, so its message can appear only after the toggle button below has enabled
    // it.
    disabled->SetInteractable(false);
    MakeButton(
        p, "ToggleButton", TL(16, 144, 180, 48), "Toggle 切替",
        [disabled] { disabled->SetInteractable(!disabled->interactableSelf()); }, 22);
    MakeButton(
        p, "FadeButton", TL(214, 144, 180, 48), "Overlay 暗転",
        [overlay] {
            // One press takes 0.9 s: 0.3 s to darken, 0.3 s held, 0.3 s to clear. The last step
            // ends at alpha 0, the value the overlay was created with.
            auto s = Sequence::Create(overlay->gameObject());
            s->Append(tween::Fade(overlay, 0.75f, 0.3f))
                ->AppendInterval(0.3f)
                ->Append(tween::Fade(overlay, 0.f, 0.3f));
        },
        22);
    // Each handler needs both tabs, but the second does not exist yet when the first is built. The
    // handlers share this pair and read the pointers at the click, when both are filled in.
    auto tabs = std::make_shared<std::pair<Button*, Button*>>();
    tabs->first = MakeTab(p, "TabButton1", TL(16, 202, 180, 44), "Tab 1 タブ", true, [tabs] {
        SetTabOn(tabs->first, true);
        SetTabOn(tabs->second, false);
    });
    tabs->second = MakeTab(p, "TabButton2", TL(214, 202, 180, 44), "Tab 2 タブ", false, [tabs] {
        SetTabOn(tabs->first, false);
        SetTabOn(tabs->second, true);
    });

    // A button covered by a panel: pointers stop at the panel.
    Button* covered = MakeButton(
        p, "CoveredButton", TL(16, 256, 180, 48), "Covered",
        [status] { status->SetText("<color=red>covered button clicked (wrong)</color>"); }, 20);
    (void)covered;
    // Made after the button so that it lies on top, and 6 units larger on each side. As it is
    // anchored top-left and not stretched, MakePanel does not extend it over the screen.
    Image* cover = MakePanel(p, "CoverPanel", TL(10, 250, 192, 60), Look::Dim);
    MakeText(cover->gameObject(), "Label", Place{{0, 0}, {0, 0}, Anchor::Stretch}, "panel covers it", 18);

    // An opacity group breathing in and out, its button still usable.
    Image* groupPanel = MakePanel(p, "GroupPanel", TL(214, 250, 180, 60), Look::Window);
    auto* group = groupPanel->gameObject()->AddComponent<CanvasGroup>();
    MakeButton(
        groupPanel->gameObject(), "GroupButton", Place{{0, 0}, {-12, -12}, Anchor::Stretch}, "Group",
        [status] { status->SetText("group button clicked"); }, 20);
    // Fades to a quarter of full opacity and back, 1.2 s each way.
    tween::Fade(group, 0.25f, 1.2f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);

    Heading(p, "Gauges / ゲージ", 322);
    // MakeGauge picks only horizontal from the left or radial from the top, so the table carries
    // its own method and origin to show the other directions.
    struct G {
        const char* name;
        GaugeLook look;
        FillMethod method;
        FillOrigin origin;
        Place place;
    };
    const G gauges[] = {
        {"HpGauge", GaugeLook::Hp, FillMethod::Horizontal, FillOrigin::Left, TL(16, 360, 250, 26)},
        {"SpGauge", GaugeLook::Sp, FillMethod::Horizontal, FillOrigin::Right, TL(16, 396, 250, 26)},
        {"BossGauge", GaugeLook::Boss, FillMethod::Vertical, FillOrigin::Bottom, TL(290, 360, 34, 120)},
        {"CooldownGauge", GaugeLook::Cooldown, FillMethod::Radial360, FillOrigin::Top, TL(16, 432, 80, 80)},
        {"RadialGauge", GaugeLook::Hp, FillMethod::Radial360, FillOrigin::Left, TL(110, 432, 80, 80)},
        {"TopGauge", GaugeLook::Sp, FillMethod::Vertical, FillOrigin::Top, TL(340, 360, 34, 120)},
    };
    float delay = 0;
    for (const G& g : gauges) {
        // The cool-down wipe lies over an icon, as on a skill button.
        if (g.look == GaugeLook::Cooldown)
            MakeImage(p, "CooldownIcon", g.place, Skin::Current().white, Color::Rgba8(220, 150, 60));
        // Made after the icon so that the wipe covers it.
        Gauge gauge = MakeGauge(p, g.name, g.place, g.look);
        // The frame would otherwise hide the icon beneath it.
        if (g.look == GaugeLook::Cooldown) gauge.frame->color = Color::Clear();
        // Replaces the direction chosen by MakeGauge and resets the amount to 1, so Set has to
        // follow.
        gauge.fill->SetFill(g.method, g.origin, 1.f);
        gauge.Set(0.72f);
        // Runs between 0.72 and 0.1. The delays grow from 0 to 1.25 s over the six gauges, so they
        // move out of step.
        tween::FillAmount(gauge.fill, 0.1f, 2.f)
            ->SetDelay(delay)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetEase(Ease::InOutQuad);
        delay += 0.25f;
    }
    MakeText(p, "GaugeNote", TL(200, 486, 194, 28), "radial: from top, from left", 15, HAlign::Left);

    Heading(p, "Tweens / トゥイーン", 524);
    Text* title = MakeText(p, "ShakeTarget", TL(16, 560, 378, 34), "<b>Shake me! 揺れる！</b>", 24);
    MakeButton(
        p, "ShakeButton", TL(16, 604, 120, 44), "Shake",
        [title] { tween::AnchorShake(title->rectTransform(), 0.4f, 12.f, 30, 90, true); }, 20);
    MakeButton(
        p, "PopButton", TL(146, 604, 120, 44), "Pop",
        [title] {
            // Both steps scale to absolute values, so the title ends at size 1 again. OutBack
            // overshoots a little before it settles.
            auto s = Sequence::Create(title->gameObject());
            s->Append(tween::Scale(title->gameObject(), {1.25f, 1.25f}, 0.15f))
                ->Append(tween::Scale(title->gameObject(), {1.f, 1.f}, 0.2f)->SetEase(Ease::OutBack));
        },
        20);
    Text* coins = MakeText(p, "ScrambleText", TL(276, 604, 118, 44), "0", 26, HAlign::Center);
    coins->color = Color::Rgba8(255, 207, 0);
    // A pass takes 2 s: one to scramble in the number and one to hold it. The callback then
    // empties the text, so the next pass does not start with the finished number on show.
    auto s = Sequence::Create(coins->gameObject());
    s->Append(tween::TextTo(coins, "48250", 1.0f, false, tween::Scramble::Digits))
        ->AppendInterval(1.0f)
        ->AppendCallback([coins] { coins->SetText(""); });
    s->SetLoops(-1);
}

void BuildScroll(GameObject* root) {
    Image* panel = MakePanel(root, "ScrollPanel", TL(890, 64, 428, 380), Look::Panel);
    GameObject* p = panel->gameObject();
    Heading(p, "Scroll view + grid / スクロール", 8);
    ScrollRect* scroll = MakeScrollView(p, "ItemList", TL(12, 44, 404, 324));
    // Three cells of 124 with two gaps of 10 take 392 of the 404 units. The 18 items fill six
    // rows, 470 units high, which is more than the 324 of the view, so there is something to
    // scroll.
    AddGrid(scroll, {124, 70}, {10, 10}, 3);
    for (int i = 1; i <= 18; ++i) {
        // A default Place is enough, because the grid lays the items out.
        Button* b = MakeButton(scroll->content->gameObject(), "ItemButton" + std::to_string(i), Place{},
                               "Item " + std::to_string(i), {}, 20);
        // Disables items 5, 10 and 15, so both states can be seen in the list.
        if (i % 5 == 0) b->SetInteractable(false);
    }
}

void BuildMotion(GameObject* root, Scene& scene) {
    // Ends at x = 1126, which leaves the corner to its right open for the world objects made
    // below.
    Image* panel = MakePanel(root, "MotionPanel", TL(890, 456, 236, 278), Look::Panel);
    GameObject* p = panel->gameObject();
    Heading(p, "Printer / 文字送り", 8);
    Text* talk = MakeText(p, "TalkText", TL(12, 40, 212, 84), "", 18, HAlign::Left);
    talk->verticalAlignment = VAlign::Top;
    auto* printer = talk->gameObject()->AddComponent<Typewriter>();
    const std::string line =
        "こんにちは、<color=yellow>旅人</color>よ。<delay=0.5><b>Welcome</b>, traveller! <i>Good luck.</i>";
    // Registered before the first Play so that no finished line is missed. The value tween has no
    // setter and serves as a 1.5 s pause before the line is played again.
    printer->onTextPrinted.AddListener([printer, line] {
        // The printer may be gone by the time the pause ends, so the inner callback holds a weak
        // reference and tests it first.
        auto w = printer->weakAs(printer);
        tween::Value(printer->gameObject(), 0, 1, 1.5f, nullptr)->OnComplete([w, line] {
            if (w) w->Play(line);
        });
    });
    printer->Play(line);

    // A box running a looping sequence: move and fade together, wait, call back, come back.
    Image* box =
        MakeImage(p, "SequenceBox", TL(12, 126, 28, 28), Skin::Current().white, Color::Rgba8(255, 120, 90));
    Text* count = MakeText(p, "SequenceCount", TL(12, 158, 212, 24), "sequence passes: 0", 16, HAlign::Left);
    auto passes = std::make_shared<int>(0);
    auto seq = Sequence::Create(box->gameObject());
    // Join runs beside the step before it, so a pass takes 0.7 + 0.25 + 0.7 = 1.65 s. It ends at x
    // = 12 and full opacity, where the box began, so the loop has no visible jump.
    seq->Append(tween::AnchorPosX(box->rectTransform(), 194, 0.7f)->SetEase(Ease::InOutCubic))
        ->Join(tween::Fade(box, 0.35f, 0.7f))
        ->AppendInterval(0.25f)
        ->AppendCallback([count, passes] { count->SetText("sequence passes: " + std::to_string(++*passes)); })
        ->Append(tween::AnchorPosX(box->rectTransform(), 12, 0.7f)->SetEase(Ease::OutBounce))
        ->Join(tween::Fade(box, 1.f, 0.7f));
    seq->SetLoops(-1);
    Image* hopper =
        MakeImage(p, "JumpBox", TL(12, 216, 22, 22), Skin::Current().white, Color::Rgba8(120, 220, 140));
    // The target is in raw canvas units, so y is negative: -216 is the height TL gave the box, and
    // only x changes, from 12 to 200. Three hops share the 1.5 s.
    tween::AnchorJump(hopper->rectTransform(), {200, -216}, 20, 3, 1.5f)
        ->SetLoops(-1, LoopType::Yoyo)
        ->SetEase(Ease::Linear);
    Text* beats = MakeText(p, "BeatText", TL(12, 246, 212, 24), "animation events: 0", 16, HAlign::Left);

    // World objects in the open corner: an animated sprite under a swinging spot light.
    MakeText(root, "WorldNote", TL(1136, 460, 182, 24), "World: light, animator", 16, HAlign::Center);
    // World objects are created in the scene itself and not under the canvas root; their positions
    // are world units.
    GameObject* camGo = scene.Create("Main Camera");
    camGo->AddComponent<Camera>();
    GameObject* actor = scene.Create("AnimatedSprite");
    actor->transform.localPosition = {5.6f, -3.2f};
    actor->AddComponent<SpriteRenderer>();
    auto* anim = actor->AddComponent<Animator>();
    // The set has to be in place before Play, which looks for a clip in it by name.
    anim->SetAnimationSet(GalleryAnimation());
    anim->Play("Idle");
    auto beatCount = std::make_shared<int>(0);
    // Receives the clip's event by name, once in every pass of the clip, so the counter rises
    // about every 0.6 s.
    actor->AddComponent<Component>()->BindMethod("OnGalleryBeat", [beats, beatCount] {
        beats->SetText("animation events: " + std::to_string(++*beatCount));
    });
    GameObject* lamp = scene.Create("SpotLight");
    // Straight above the sprite at a distance of 2.2, which is inside the light's range of 2.7.
    lamp->transform.localPosition = {5.6f, -1.0f};
    auto* light = lamp->AddComponent<Light2D>();
    light->spotAngle = 30;
    light->range = 2.7f;
    tween::SpotAngle(light, 80, 1.f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
}

} // namespace

void BuildWidgetGallery(Scene& scene) {
    Canvas* canvas = MakeCanvas(scene, "GalleryCanvas");
    GameObject* root = canvas->gameObject();
    Text* title =
        MakeText(root, "Title", Place{{0, -8}, {1300, 48}, Anchor::Top},
                 "<b>Widget Gallery</b>  <size=24>ウィジェット一覧 — UI, tweens, printer</size>", 32);
    title->outlineWidth = 1.5f;

    GameObject* overlayGo = scene.Create("GalleryOverlay");
    auto* overlay = overlayGo->AddComponent<Overlay>();
    // Alpha 0 keeps the overlay invisible until the fade button raises it.
    overlay->color = Color{0.02f, 0.02f, 0.06f, 0.f};

    BuildTexts(root);
    BuildButtons(root, overlay);
    BuildScroll(root);
    BuildMotion(root, scene);
}

void RegisterWidgetGallery() {
    SceneManager::Register("WidgetGallery", [](Scene& s) { BuildWidgetGallery(s); });
}

} // namespace rw::ui
