/*
 * Assembles the stage scene in code: first the world with camera, hero, markers and effects, then
 * the canvas with status, banners, buttons, windows and curtain. The StageSceneManager component
 * is made before them and is their shared hub: the builders store what they create in its fields,
 * and the button listeners call back into it through weak handles. The world has to precede the
 * canvas, because the hero is handed the canvas's effect parent. Among the canvas parts the order
 * decides which covers which. Loading the stage comes last, when the references are filled in.
 */
#include "stage/scene/StageSceneBuilder.h"
#include "core/master/Localization.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "platform/Light2D.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DevicePrompt.h"
#include "platform/ui/FocusPolicy.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/CameraScript.h"
#include "shell/GameKeys.h"
#include "shell/Managers.h"
#include "shell/SafeAreaBounds.h"
#include "stage/effects/StageLight.h"
#include "stage/effects/StateIcon.h"
#include "stage/effects/TargetIcon.h"
#include "stage/fighter/BattleController.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageInput.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/skill/SkillCoolTime.h"
#include "stage/window/DropWindow.h"
#include "stage/window/GameClearWindow.h"
#include "stage/window/GameOverWindow.h"
#include "stage/window/LvUpWindow.h"
#include "stage/window/QuitWindow.h"
#include "stage/window/StageTalkWindow.h"

namespace rw {

namespace {

using namespace stagehud;

// Effects with words drawn into them come lettered in each language.
std::string Lettered(const std::string& path) {
    // Language code 0 gets the suffix, every other code the plain path:
    // "Animations/Effects/LevelUp" becomes "Animations/Effects/LevelUpJapanese".
    return Localization::GetLocalizeCode() == 0 ? path + "Japanese" : path;
}

// Equals the fallback groundY in StageMapBuilder, so the hero's feet meet the ground of a map that
// names no height. Change the two together.
constexpr float kGroundY = -2.f;
const Vec2 kBottomLeft{0.f, 0.f}, kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kCenter{0.5f, 0.5f},
    kTopRight{1.f, 1.f}, kBottomRight{1.f, 0.f}, kBottom{0.5f, 0.f};

// A key hint in the corner of a button: the action's keys now ("1", "Q", "Space / J"), or its
// controller button's glyph once a controller is used.
void KeyHint(GameObject* button, const std::string& action, const std::string& glyph) {
    auto* t = MakeLabel(button, "KeyHint", KeyBindings::Label(action), 20.f, {1.f, 0.f}, {-6.f, 14.f},
                        {120.f, 26.f}, 2, Color::Rgba8(255, 240, 200));
    // MakeLabel leaves the pivot in the centre. At the right edge instead, the hint ends 6 units
    // inside the button, and a longer key name grows to the left.
    t->rectTransform()->pivot = {1.f, 0.5f};
    auto* pad = MakeImage(button, "PadHint", glyph, {1.f, 0.f}, {-8.f, 18.f}, {40.f, 40.f});
    pad->preserveAspect = true;
    pad->rectTransform()->pivot = {1.f, 0.5f};
    pad->raycastTarget = false;
    // Both hints occupy the same corner, so only one may show at a time. The prompt component gets
    // both objects, and the controller glyph starts hidden.
    auto* prompt = button->AddComponent<ui::DevicePrompt>();
    prompt->keys = t->gameObject();
    prompt->pad = pad->gameObject();
    pad->gameObject()->SetActive(false);
}

GameObject* WorldSprite(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite,
                        Vec2 pos, int order) {
    GameObject* go = s.Create(name, parent);
    go->transform.localPosition = pos;
    auto* r = go->AddComponent<SpriteRenderer>();
    // An empty path leaves the renderer without a picture, as for the cut-in and the level-up
    // effect, which get an Animator instead.
    if (!sprite.empty()) r->sprite = Resources::GetSprite(sprite);
    r->sortingOrder = order;
    return go;
}

// With an empty state the animation set is assigned but nothing plays; the caller keeps the
// returned animator to start it later.
Animator* AddAnimator(GameObject* go, const std::string& set, const std::string& state) {
    auto* a = go->AddComponent<Animator>();
    a->SetAnimationSet(set);
    if (!state.empty()) a->Play(state);
    return a;
}

// Creates the objects outside the canvas and wires them together. The camera script, the icons and
// the light all need the hero, so their links to it are set only once it exists.
void BuildWorld(Scene& s, StageSceneManager* m) {
    GameObject* rig = s.Create("CameraRig");
    auto* cs = rig->AddComponent<CameraScript>();
    // The camera is a child of the rig, so moving the rig carries it along.
    GameObject* camObj = s.Create("Main Camera", rig);
    camObj->AddComponent<Camera>();
    m->cameraScript = cs;

    m->stageParent = s.Create("StageParent");
    m->recoveryEffectParent = s.Create("RecoveryEffectParent");

    GameObject* relay = s.Create("BattleController");
    relay->tag = BattleController::kTag;
    relay->AddComponent<BattleController>();

    GameObject* hero = s.Create("StagePlayer");
    hero->tag = "Player";
    hero->transform.localPosition = {0.f, kGroundY};
    auto* sr = hero->AddComponent<SpriteRenderer>();
    // Sorting orders stack the world: the map's layers use -400 to -100, the hero 20, the icons 40
    // and 41, the level-up effect 55 and the cut-in 60. A new sprite has to fit into this scale.
    sr->sortingOrder = 20;
    AddAnimator(hero, "Animations/Hero", "Wait");
    auto* body = hero->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    // The ground tiles carry no collider, so with gravity on, this dynamic body would sink through
    // them.
    body->gravityScale = 0.f;
    body->fixedRotation = true;
    // Raised by half its height (0.65 of 1.3), the box has its lower edge at the hero's origin,
    // which is on the ground line.
    hero->AddComponent<BoxCollider2D>(Vec2{0.7f, 1.3f}, Vec2{0.f, 0.65f}, false);
    auto* player = hero->AddComponent<StagePlayer>();
    m->stagePlayer = player;
    cs->player = hero;

    // The icons are objects of the scene, not children of the hero, so a flip or scale of the hero
    // does not reach them. Each gets the hero's transform as its target instead.
    GameObject* marker = WorldSprite(s, "PlayerIcon", nullptr, "UI/TargetMarker", {0.f, kGroundY + 1.9f}, 40);
    player->playerIcon = marker->AddComponent<TargetIcon>();
    player->playerIcon->targetTrans = &hero->transform;
    marker->SetActive(false);
    GameObject* poison = WorldSprite(s, "PoisonIcon", nullptr, "UI/IconPoison", {0.f, kGroundY + 1.75f}, 41);
    player->poisonIcon = poison->AddComponent<StateIcon>();
    player->poisonIcon->targetTrans = &hero->transform;
    // Poison sits 0.35 to the left and paralysis 0.35 to the right, so the two stay apart when the
    // hero has both.
    player->poisonIcon->offsetX = -0.35f;
    poison->SetActive(false);
    GameObject* para =
        WorldSprite(s, "ParalysisIcon", nullptr, "UI/IconParalysis", {0.f, kGroundY + 1.75f}, 41);
    player->paralysisIcon = para->AddComponent<StateIcon>();
    player->paralysisIcon->targetTrans = &hero->transform;
    player->paralysisIcon->offsetX = 0.35f;
    para->SetActive(false);

    GameObject* cutin = WorldSprite(s, "SkillCutin", nullptr, "", {2.f, 0.6f}, 60);
    m->skills.skillCutin = cutin;
    m->skills.skillCutinAnimator = AddAnimator(cutin, "Animations/Effects/SkillCutin", "");
    cutin->SetActive(false);

    GameObject* lvUp = WorldSprite(s, "LevelUpEffect", nullptr, "", {0.f, kGroundY}, 55);
    m->rewards.lvUpEffect = lvUp;
    m->rewards.lvUpEffectAnimator = AddAnimator(lvUp, Lettered("Animations/Effects/LevelUp"), "");
    lvUp->SetActive(false);

    GameObject* light = s.Create("StageLight");
    light->transform.localPosition = {1.f, 3.2f};
    auto* l = light->AddComponent<Light2D>();
    l->spotAngle = 70.f;
    l->range = 7.f;
    l->intensity = 0.28f;
    light->AddComponent<StageLight>()->targetTrans = &hero->transform;
}

// Three-part gauge: frame, fill, value text.
ui::Image* Gauge(const std::string& name, GameObject* parent, const std::string& fill, Vec2 pos, Vec2 size,
                 ui::Text** valueText, const char* caption) {
    // Frame and fill share a pivot at the middle of the left edge. Starting 4 further right and
    // being 8 smaller in both directions, the fill keeps a border of 4 all round: a 262 by 30
    // frame holds a 254 by 22 fill.
    MakeImage(parent, name + "Frame", "UI/GaugeFrame", kTopLeft, pos, size, {0.f, 0.5f});
    auto* bar = MakeImage(parent, name, fill, kTopLeft, {pos.x + 4.f, pos.y}, {size.x - 8.f, size.y - 8.f},
                          {0.f, 0.5f});
    // Starts full. With its origin at the left, a smaller amount shortens the bar from the right
    // end.
    bar->SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left, 1.f);
    MakeLabel(parent, name + "Caption", caption, 22.f, kTopLeft, {pos.x - 28.f, pos.y}, {50.f, 30.f});
    *valueText =
        MakeLabel(parent, name + "Text", "", 22.f, kTopLeft, {pos.x + size.x / 2.f, pos.y}, {size.x, 30.f});
    return bar;
}

// Builds the hero's panel at the top left, the area plate at the top centre and the boss gauge
// below that. Numbers such as "1 / 1" are only starting texts; later values go through the
// pointers stored in m->hud.
void BuildStatus(StageSceneManager* m, GameObject* root) {
    auto* panel =
        MakeImage(root, "StatusInfo", "UI/Panel", kTopLeft, {12.f, -12.f}, {430.f, 112.f}, {0.f, 1.f});
    panel->color = Color{1.f, 1.f, 1.f, 0.85f};
    GameObject* p = panel->gameObject();
    MakeLabel(p, "LvCaption", "Lv", 26.f, kTopLeft, {36.f, -56.f}, {50.f, 40.f});
    m->hud.statusInfoLvText =
        MakeLabel(p, "StatusInfoLvText", "1", 34.f, kTopLeft, {82.f, -56.f}, {70.f, 44.f});
    // The gauges at -34 and -78 lie evenly around -56, the middle of the 112-high panel, where the
    // level text stands.
    m->hud.hpBar =
        Gauge("HpBar", p, "UI/GaugeHp", {150.f, -34.f}, {262.f, 30.f}, &m->hud.statusInfoHpText, "HP");
    m->hud.spBar =
        Gauge("SpBar", p, "UI/GaugeSp", {150.f, -78.f}, {262.f, 30.f}, &m->hud.statusInfoSpText, "SP");

    auto* wave = MakeImage(root, "WaveInfo", "UI/Panel", kTop, {0.f, -12.f}, {230.f, 62.f}, {0.5f, 1.f});
    wave->color = Color{1.f, 1.f, 1.f, 0.85f};
    MakeLabel(wave->gameObject(), "WaveCaption", StageText("StageWord001"), 22.f, kCenter, {-60.f, 0.f},
              {100.f, 40.f});
    m->hud.statusInfoWaveValueText = MakeLabel(wave->gameObject(), "StatusInfoWaveValueText", "1 / 1", 30.f,
                                               kCenter, {40.f, 0.f}, {120.f, 44.f});

    // The boss gauge sits under the area plate and clear of the HP/SP panel on its left.
    constexpr float kBossGaugeX = 80.f, kBossGaugeY = -86.f;
    auto* back = MakeImage(root, "BossHpBarBack", "UI/GaugeFrame", kTop, {kBossGaugeX, kBossGaugeY},
                           {520.f, 26.f}, {0.5f, 1.f});
    m->hud.bossHpBarBack = back;
    // The frame has its pivot at the centre of its top edge, the fill at its left corner, hence
    // the - 256. The frame runs from -180 to 340 and the fill from -176 to 336, which leaves 4
    // units on each side.
    m->hud.bossHpBar = MakeImage(root, "BossHpBar", "UI/GaugeBoss", kTop,
                                 {kBossGaugeX - 256.f, kBossGaugeY - 4.f}, {512.f, 18.f}, {0.f, 1.f});
    m->hud.bossHpBar->SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left, 1.f);
    // Frame and bar are siblings, so each has to be shown and hidden by itself.
    back->gameObject()->SetActive(false);
    m->hud.bossHpBar->gameObject()->SetActive(false);
}

// Builds one skill button on the bottom row. The icon and the cooldown component go back through
// the out parameters, while the click listener is left to the caller, because attack and defence
// skills call different handlers.
ui::Button* SkillButton(GameObject* root, const std::string& name, float x, const std::string& action,
                        const std::string& glyph, ui::Image** icon, SkillCoolTime** gauge) {
    auto* btn = MakeButton(root, name, "UI/Panel", kBottomLeft, {x, 104.f}, {112.f, 112.f});
    GameObject* b = btn->gameObject();
    *icon = MakeImage(b, "Icon", "", kCenter, {0.f, 0.f}, {92.f, 92.f});
    // Made after the icon and at the same size, so the overlay covers it completely while a
    // cooldown is shown.
    auto* cool = MakeImage(b, "CoolTime", "UI/GaugeCooldown", kCenter, {0.f, 0.f}, {92.f, 92.f});
    cool->SetFill(ui::FillMethod::Radial360, ui::FillOrigin::Top, 1.f);
    cool->gameObject()->SetActive(false);
    // Attached to the button and not to the overlay, so hiding the overlay does not take the
    // component with it.
    auto* g = b->AddComponent<SkillCoolTime>();
    g->gaugeImage = cool;
    g->skillButton = btn;
    *gauge = g;
    KeyHint(b, action, glyph);
    return btn;
}

// Builds the bottom row and the button at the top right. Each listener copies its index and a weak
// handle to the controller, so an input that arrives after the controller is gone is dropped.
void BuildButtons(StageSceneManager* m, GameObject* root) {
    auto weak = m->weakAs(m);
    const char* itemKeys[2] = {GameKeys::kHpPotion, GameKeys::kSpPotion};
    const char* itemIcons[2] = {"UI/GaugeHp", "UI/GaugeSp"};
    // Addresses of two separate fields, so the loop can fill them by index.
    ui::Text** counts[2] = {&m->hud.itemUseNumText1, &m->hud.itemUseNumText2};
    for (int i = 0; i < 2; ++i) {
        // All buttons of the row except the slash are 112 wide and step by 122, which leaves gaps
        // of 10: items at 76 and 198, defence at 340 and 462, attack at 630, 752 and 874.
        auto* btn = MakeButton(root, "UseRecoveryItem" + std::to_string(i + 1), "UI/Button", kBottomLeft,
                               {76.f + i * 122.f, 104.f}, {112.f, 112.f});
        GameObject* b = btn->gameObject();
        MakeImage(b, "Potion", itemIcons[i], kCenter, {0.f, 12.f}, {54.f, 40.f});
        MakeLabel(b, "Caption", i == 0 ? "HP" : "SP", 22.f, kCenter, {0.f, 12.f}, {80.f, 30.f});
        *counts[i] = MakeLabel(b, "Count", "0", 26.f, kBottomLeft, {30.f, 22.f}, {50.f, 30.f});
        KeyHint(b, itemKeys[i], i == 0 ? "UI/PadLeft" : "UI/PadRight");
        // Index 0 is the HP item and 1 the SP item; StageInput taps recoveryItemButton in the same
        // order.
        btn->onClick.AddListener([weak, i] {
            if (auto* mm = weak.get()) mm->OnUseRecoveryItem(i);
        });
        m->hud.recoveryItemButton[i] = btn;
    }
    const char* defKeys[2] = {GameKeys::kDefenceSkill1, GameKeys::kDefenceSkill2};
    for (int i = 0; i < 2; ++i) {
        m->skills.defSkillButton[i] = SkillButton(
            root, "DefSkillButton" + std::to_string(i + 1), 340.f + i * 122.f, defKeys[i],
            i == 0 ? "UI/PadLB" : "UI/PadRB", &m->skills.defSkillImage[i], &m->skills.defSkillCoolTime[i]);
        m->skills.defSkillButton[i]->onClick.AddListener([weak, i] {
            if (auto* mm = weak.get()) mm->OnDefSkillButton(i);
        });
    }
    const char* atkKeys[3] = {GameKeys::kAttackSkill1, GameKeys::kAttackSkill2, GameKeys::kAttackSkill3};
    // These glyphs run parallel to the pad names x, y and b in StageInput. Reordering one list
    // alone would show a button that triggers another skill.
    const char* atkGlyphs[3] = {"UI/PadX", "UI/PadY", "UI/PadB"};
    for (int i = 0; i < 3; ++i) {
        m->skills.atkSkillButton[i] =
            SkillButton(root, "AtkSkillButton" + std::to_string(i + 1), 630.f + i * 122.f, atkKeys[i],
                        atkGlyphs[i], &m->skills.atkSkillImage[i], &m->skills.atkSkillCoolTime[i]);
        m->skills.atkSkillButton[i]->onClick.AddListener([weak, i] {
            if (auto* mm = weak.get()) mm->OnAtkSkillButton(i);
        });
    }
    auto* slash =
        MakeButton(root, "NormalSlashButton", "UI/Button", kBottomRight, {-108.f, 104.f}, {170.f, 140.f});
    MakeLabel(slash->gameObject(), "Caption", StageText("StageWord002"), 40.f, kCenter, {0.f, 8.f},
              {160.f, 60.f});
    KeyHint(slash->gameObject(), GameKeys::kSlash, "UI/PadA");
    // Press and release are handled separately, instead of one click, because a held button keeps
    // attacking. StageInput drives the same two events for the key and the controller.
    slash->onPointerDown.AddListener([weak] {
        if (auto* mm = weak.get()) mm->OnNormalSlashButton();
    });
    slash->onPointerUp.AddListener([weak] {
        if (auto* mm = weak.get()) mm->UpNormalSlashButton();
    });
    m->hud.normalSlashButton = slash;

    auto* mapBack = MakeButton(root, "MapBackButton", "UI/Button", kTopRight, {-96.f, -44.f}, {168.f, 64.f});
    MakeLabel(mapBack->gameObject(), "Caption", StageText("StageWord003"), 24.f, kCenter, {0.f, 0.f},
              {160.f, 40.f});
    mapBack->onClick.AddListener([weak] {
        if (auto* mm = weak.get()) mm->OnMapBackButton();
    });
    m->hud.mapBackButton = mapBack->gameObject();
    // While this button is hidden, Escape and the controller's Start do nothing either, since
    // StageInput only taps buttons that are active.
    m->hud.mapBackButton->SetActive(false);
}

// Builds the stage logo, the boss warning and the name plates, each stored in the controller and
// left inactive until it is needed.
void BuildBanners(StageSceneManager* m, GameObject* root) {
    auto* logo = MakeImage(root, "StageLogo", "UI/Window", kCenter, {0.f, 120.f}, {760.f, 150.f});
    logo->color = Color{1.f, 1.f, 1.f, 0.92f};
    m->hud.stageLogo = logo->gameObject();
    // Created before the text so that the lettering draws on top. It has no sprite of its own,
    // since the animator is added to the same object.
    auto* ribbon = MakeImage(m->hud.stageLogo, "StageLogoArt", "", kCenter, {0.f, 0.f}, {760.f, 150.f});
    m->hud.stageLogoAnimator = AddAnimator(ribbon->gameObject(), "Animations/Effects/StageLogo", "");
    m->hud.stageLogoText =
        MakeLabel(m->hud.stageLogo, "StageLogoText", "", 50.f, kCenter, {0.f, 0.f}, {720.f, 110.f});
    m->hud.stageLogo->SetActive(false);

    auto* boss = MakeImage(root, "BossAppearLogo", "UI/Window", kCenter, {0.f, 110.f}, {640.f, 140.f});
    boss->color = Color::Rgba8(255, 150, 150, 235);
    // Starts "Show" right away and keeps no pointer to the animator, unlike the stage logo, whose
    // animator is stored and left without a state.
    AddAnimator(
        MakeImage(boss->gameObject(), "BossAppearArt", "", kCenter, {0.f, 0.f}, {640.f, 140.f})->gameObject(),
        Lettered("Animations/Effects/BossAppear"), "Show");
    MakeLabel(boss->gameObject(), "Text", StageText("StageWord004"), 52.f, kCenter, {0.f, 0.f},
              {620.f, 110.f}, 1, Color::Rgba8(255, 230, 90));
    m->hud.bossRogoRect = boss->rectTransform();
    boss->gameObject()->SetActive(false);

    auto* name = MakeImage(root, "EnemyName", "UI/Panel", kTop, {0.f, -150.f}, {420.f, 58.f});
    name->gameObject()->AddComponent<ui::CanvasGroup>();
    // The group covers the plate and the text inside it, so both can be faded as one.
    m->hud.enemyNameGroup = name->gameObject()->GetComponent<ui::CanvasGroup>();
    m->hud.enemyNameRect = name->rectTransform();
    m->hud.enemyName =
        MakeLabel(name->gameObject(), "EnemyNameText", "", 30.f, kCenter, {0.f, 0.f}, {400.f, 50.f});
    name->gameObject()->SetActive(false);

    // The hero's skill name stands left of the centre and the enemy's mirrors it on the right, at
    // -330 and 330.
    auto* pName = MakeImage(root, "PlayerSkillName", "UI/Panel", kCenter, {-330.f, -40.f}, {380.f, 56.f});
    m->skills.playerSkillNameObject = pName->gameObject();
    m->skills.playerSkillName = MakeLabel(pName->gameObject(), "Text", "", 28.f, kCenter, {0.f, 0.f},
                                          {360.f, 50.f}, 1, Color::Rgba8(160, 230, 255));
    pName->gameObject()->SetActive(false);
    auto* eName = MakeImage(root, "EnemySkillName", "UI/Panel", kCenter, {330.f, -40.f}, {380.f, 56.f});
    m->skills.enemySkillNameObject = eName->gameObject();
    m->skills.enemySkillName = MakeLabel(eName->gameObject(), "Text", "", 28.f, kCenter, {0.f, 0.f},
                                         {360.f, 50.f}, 1, Color::Rgba8(255, 170, 150));
    eName->gameObject()->SetActive(false);
}

// Drop notices, the talk, the level-up window, the game-over and clear screens and the quit
// window, later ones over earlier ones.
void BuildWindows(StageSceneManager* m, GameObject* root) {
    m->rewards.dropCoin = DropWindow::BuildDropCoinWindow(root);
    m->rewards.dropItem = DropWindow::BuildDropItemWindow(root);
    m->talk.window = StageTalkWindow::Build(root);
    // From here on the windows also receive the controller; the drop notices and the talk need
    // only a parent.
    m->rewards.lvUp = LvUpWindow::Build(root, *m);
    m->endScreens.gameOver = GameOverWindow::Build(root, *m);
    m->endScreens.gameClear = GameClearWindow::Build(root, *m);
    m->endScreens.quit = QuitWindow::Build(root, *m);
}

// The left half starts out active and reaches from -650 to 1350, so it alone covers a parent up to
// 1350 units wide while the stage loads. The right half begins exactly where the left one ends and
// stays inactive.
void BuildCurtain(StageSceneManager* m, GameObject* root) {
    auto* panel = MakeStretch(root, "StageFadePanel");
    m->hud.StageFadePanel = panel->gameObject();
    auto* left = MakeImage(panel->gameObject(), "StageFadeLeft", "UI/Curtain", kBottomLeft, {-650.f, 0.f},
                           {2000.f, 750.f}, {0.f, 0.f});
    auto* right = MakeImage(panel->gameObject(), "StageFadeRight", "UI/Curtain", kBottomLeft, {1350.f, 0.f},
                            {2000.f, 750.f}, {0.f, 0.f});
    // A drawn curtain must also catch the taps, or the buttons under it could still be pressed.
    left->raycastTarget = right->raycastTarget = true;
    m->hud.stageFadeLeft = left->rectTransform();
    m->hud.stageFadeRight = right->rectTransform();
    right->gameObject()->SetActive(false);
}

} // namespace

void StageSceneBuilder::Build(Scene& s) {
    EnsureManagers(s); // a run may start here directly (tests, --scene)
    GameObject* ctl = s.Create("StageSceneManager");
    ctl->tag = StageSceneManager::kTag;
    auto* m = ctl->AddComponent<StageSceneManager>();
    auto* input = ctl->AddComponent<StageInput>();
    // The battle keys rule while no window is open.
    auto* focus = ctl->AddComponent<ui::FocusPolicy>();
    // The captured raw pointer stays usable because the input and the focus policy are components
    // of the same object.
    focus->idle = [input] { return !input->WindowOpen(); };

    BuildWorld(s, m);

    GameObject* canvasObj = ui::MakeCanvas(s, "StageCanvas", 0)->gameObject();
    GameObject* hud = MakeStretch(canvasObj, "Hud")->gameObject();
    hud->AddComponent<SafeAreaBounds>();
    // The marker stands 175 above the bottom edge, just over the slash button, whose top is at 104
    // + 70 = 174. The map's ground group follows the marker's height, so moving it also moves the
    // ground.
    auto* marker = MakeRect(hud, "InterfacePoint", kBottom, {0.f, 175.f}, {10.f, 2.f});
    marker->gameObject()->tag = "InterfacePoint";
    BuildStatus(m, hud);
    BuildBanners(m, hud);
    // Floating numbers draw above the banners and attack names, so they stay readable.
    m->effectParent = MakeStretch(hud, "EffectParent")->gameObject();
    // BuildWorld has already set stagePlayer; the canvas it needs for its effects exists only from
    // here on.
    m->stagePlayer->effectParent = m->effectParent;
    BuildButtons(m, hud);
    BuildWindows(m, hud);
    BuildCurtain(m, hud);

    m->LoadStage();
}

} // namespace rw
