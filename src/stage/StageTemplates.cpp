/*
 * Builds the stage's enemies, item boxes, floating texts and effects in code and registers the
 * builders under template names. Resources calls a builder with the scene, the requested path and
 * a parent. Enemies and boxes read their values from the JSON at that path and yield null when it
 * is missing or not an object; texts and effects need no file and choose their parts by comparing
 * the path. The builders prepare components and looks, while the timed effects are started later
 * through the components' own Show or Start methods or by their animations.
 */
#include "stage/StageTemplates.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/StageJson.h"
#include "stage/effects/CoinEffect.h"
#include "stage/effects/DamageText.h"
#include "stage/effects/DropItemEffect.h"
#include "stage/effects/ExpAndCoinText.h"
#include "stage/effects/HitSpark.h"
#include "stage/effects/RecoveryEffect.h"
#include "stage/effects/RecoveryText.h"
#include "stage/effects/SmokeEffect.h"
#include "stage/fighter/Enemy.h"
#include "stage/layout/ItemBox.h"
#include "stage/layout/StageMapBuilder.h"
#include <nlohmann/json.hpp>

namespace rw {

namespace {

using Json = nlohmann::ordered_json;

// World size of the first frame of a state (the collider is fitted to it).
Vec2 FrameSize(const std::shared_ptr<AnimationSet>& set, const char* state, Vec2 fallback) {
    // A missing set, an unknown state, an empty clip or an invalid first frame all lead to the
    // fallback, so the collider gets a usable size without any art.
    const AnimationClip* clip = set ? set->Find(state) : nullptr;
    if (!clip || clip->frames.empty() || !clip->frames[0].valid()) return fallback;
    const Sprite& s = clip->frames[0];
    // Pixels divided by pixels per unit give world units: a frame 150 pixels wide at 100 pixels
    // per unit is 1.5 wide.
    return {s.w / s.pixelsPerUnit, s.h / s.pixelsPerUnit};
}

} // namespace

// Builds one enemy from its content file. The id in the file, not the file name, picks the
// animation set.
GameObject* StageTemplates::BuildEnemy(Scene& s, const std::string& path, GameObject* parent) {
    const Json* j = Resources::LoadJson(path);
    if (!j || !j->is_object()) return nullptr;
    // value() uses the default only when the key is absent; a key holding an incompatible type
    // throws instead.
    int id = j->value("enemyId", 1);
    // Names the object after the last path segment: "EnemyObjects/Enemy020" becomes "Enemy020".
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    GameObject* go = s.Create(path.substr(path.rfind('/') + 1), parent);
    go->tag = Enemy::kTag;
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingOrder = 10;
    auto* anim = go->AddComponent<Animator>();
    anim->SetAnimationSet("Animations/Enemy" + std::to_string(id));
    anim->Play("Wait");
    // With the fallback of 1.2 by 1.2 the box below is 0.66 wide and 0.96 high. Its centre lies at
    // 0.48, half its height, so its lower edge meets the origin; a change to one height factor
    // needs the other changed too.
    Vec2 size = FrameSize(anim->animationSet(), "Wait", {1.2f, 1.2f});
    go->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    // Feet at the object's origin: the box stands on it, a little narrower than the picture.
    go->AddComponent<BoxCollider2D>(Vec2{std::max(0.5f, size.x * 0.55f), size.y * 0.8f},
                                    Vec2{0.f, size.y * 0.4f});
    auto* e = go->AddComponent<Enemy>();
    e->enemyId = id;
    e->enemyAttackTime = j->value("enemyAttackTime", 1.f);
    e->initEnemyAttackMaxTime = j->value("initEnemyAttackMaxTime", 1.4f);
    // JsonInts skips entries that are not numbers and returns an empty list for an absent key, so
    // the lists may come out shorter than in the file.
    e->enemyAttackPatterns = JsonInts(*j, "enemyAttackPatterns");
    e->dropItemNos = JsonInts(*j, "dropItemNos");
    e->dropItemWeightTable = JsonInts(*j, "dropItemWeightTable");
    // Keeps the pattern list from being empty after loading: an enemy without patterns gets the
    // single entry 0 and a warning in the log.
    if (e->enemyAttackPatterns.empty()) {
        Log::Warn("EnemyObjects: " + path + " has no attack list; it attacks plainly");
        e->enemyAttackPatterns = {0};
    }
    return go;
}

// Builds an item box from its content file; the type selects both the sprite and the animation
// set.
GameObject* StageTemplates::BuildItemBox(Scene& s, const std::string& path, GameObject* parent) {
    const Json* j = Resources::LoadJson(path);
    if (!j || !j->is_object()) return nullptr;
    int type = j->value("itemBoxType", 1);
    GameObject* go = s.Create(path.substr(path.rfind('/') + 1), parent);
    auto* sr = go->AddComponent<SpriteRenderer>();
    // Pictures are picked from 1 to 3, so type 5 shows ItemBox3 and type 0 shows ItemBox1. The
    // component below still receives the unclamped type.
    std::string n = std::to_string(std::clamp(type, 1, 3));
    sr->sprite = Resources::GetSprite("Effects/ItemBox" + n);
    sr->sortingOrder = 5;
    auto* anim = go->AddComponent<Animator>();
    anim->SetAnimationSet("Animations/Effects/ItemBox" + n);
    anim->Play("Wait");
    go->AddComponent<BoxCollider2D>(Vec2{0.6f, 1.2f}, Vec2{0.f, 0.4f}, true);
    auto* box = go->AddComponent<ItemBox>();
    box->itemBoxType = type;
    // The box component gets the renderer directly and need not search for it.
    box->itemBoxSprite = sr;
    return go;
}

// Builds the four kinds of floating text. They share the rectangle and the label settings; the
// path decides font size, outline and the component that plays the effect. The label and rectangle
// must be in place when that component's Awake looks them up.
GameObject* StageTemplates::BuildFloatingText(Scene& s, const std::string& path, GameObject* parent) {
    GameObject* go = s.Create(path, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = {260.f, 120.f};
    auto* t = go->AddComponent<ui::Text>();
    // Keeps the text from catching pointer input meant for the controls under it.
    t->raycastTarget = false;
    t->wrap = false;
    t->bold = true;
    t->SetAlignment(ui::HAlign::Center, ui::VAlign::Middle);
    // Both damage texts use the same component; the enemy's number is larger, 44 against 40, and
    // has a different outline colour.
    if (path == "EnemyDamageText" || path == "PlayerDamageText") {
        t->fontSize = path == "EnemyDamageText" ? 44.f : 40.f;
        t->outlineWidth = 3.f;
        t->outlineColor =
            path == "EnemyDamageText" ? Color{0.16f, 0.06f, 0.02f, 1.f} : Color{0.08f, 0.02f, 0.1f, 1.f};
        go->AddComponent<DamageText>();
    } else if (path == "RecoveryText") {
        t->fontSize = 36.f;
        t->outlineWidth = 3.f;
        t->outlineColor = Color{0.02f, 0.12f, 0.14f, 1.f};
        go->AddComponent<RecoveryText>();
    } else {
        // A dark outline and shadow keep the reward readable on the bright biomes too.
        t->fontSize = 34.f;
        t->outlineWidth = 3.f;
        t->outlineColor = Color{0.1f, 0.03f, 0.12f, 1.f};
        t->shadowOffset = 2.f;
        go->AddComponent<ExpAndCoinText>();
    }
    return go;
}

// Builds the effect whose name matches the path. The names are compared in full, except for
// "DropItem", which is matched as a prefix.
GameObject* StageTemplates::BuildEffect(Scene& s, const std::string& path, GameObject* parent) {
    GameObject* go = s.Create(path, parent);
    if (path == "RecoveryEffect") {
        auto* sr = go->AddComponent<SpriteRenderer>();
        // Effects sort from 45 to 50, in front of the enemy at 10 and the item box at 5.
        sr->sortingOrder = 50;
        sr->additive = true;
        // No state is played here, because RecoveryEffect chooses one when it is shown. Its Awake
        // looks up this Animator.
        go->AddComponent<Animator>()->SetAnimationSet("Animations/Effects/RecoveryEffect");
        go->AddComponent<RecoveryEffect>();
    } else if (path == "CoinEffects") {
        auto* fx = go->AddComponent<CoinEffect>();
        Sprite coin = Resources::GetSprite("Effects/Coin");
        // The count must match the six slots of CoinEffect::coinEffect. The coins are children of
        // the effect, so destroying the effect removes them too.
        for (int i = 0; i < 6; ++i) {
            GameObject* c = s.Create("Coin" + std::to_string(i + 1), go);
            auto* sr = c->AddComponent<SpriteRenderer>();
            sr->sprite = coin;
            sr->sortingOrder = 45;
            fx->coinEffect[i] = sr;
        }
    } else if (path.rfind("DropItem", 0) == 0) {
        auto* sr = go->AddComponent<SpriteRenderer>();
        // The whole path names the sprite: "DropItem2" loads "Effects/DropItem2".
        sr->sprite = Resources::GetSprite("Effects/" + path);
        sr->sortingOrder = 45;
        go->AddComponent<DropItemEffect>();
    } else if (path == "SmokeEffect") {
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sortingOrder = 48;
        go->AddComponent<SmokeEffect>();
        auto* a = go->AddComponent<Animator>();
        a->SetAnimationSet("Animations/Effects/SmokeEffect");
        // Smoke starts playing at once, and the animation ends the effect by calling HideSmoke by
        // name.
        a->Play("Smoke");
    } else if (path == "HitSpark") {
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sortingOrder = 49;
        go->AddComponent<HitSpark>();
        auto* a = go->AddComponent<Animator>();
        a->SetAnimationSet("Animations/Effects/HitSpark");
        a->Play("Spark");
    }
    return go;
}

// Connects path names to builders. A name added to one of the two lists below also needs a branch
// in its builder: an unknown text falls through to the reward text, and an unknown effect comes
// out as a bare object.
void StageTemplates::Register() {
    Resources::AddTemplate("StageMap/", StageMapBuilder::Build);
    Resources::AddTemplate("EnemyObjects/", BuildEnemy);
    Resources::AddTemplate("ItemBoxObjects/", BuildItemBox);
    for (const char* t : {"EnemyDamageText", "PlayerDamageText", "RecoveryText", "ExpAndCoinText"})
        Resources::AddTemplate(t, BuildFloatingText);
    for (const char* t : {"RecoveryEffect", "CoinEffects", "DropItem", "SmokeEffect", "HitSpark"})
        Resources::AddTemplate(t, BuildEffect);
}

} // namespace rw
