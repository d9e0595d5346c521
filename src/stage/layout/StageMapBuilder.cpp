/*
 * Turns a parsed area map into a tree of scene objects under one root: settings, background,
 * ground, generation slots and the trigger colliders. Build loads the JSON and passes it to
 * BuildFromJson, which fills the StageData component first because the layer widths and the exit
 * position are worked out from its limits. Only when the whole tree stands are the settings
 * applied and the slots drawn.
 */
#include "stage/layout/StageMapBuilder.h"
#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "stage/effects/BackGroundScroll.h"
#include "stage/layout/BossAppearObject.h"
#include "stage/layout/StageBackObjects.h"
#include "stage/layout/StageCreateController.h"
#include "stage/layout/StageCreateData.h"
#include "stage/layout/StageData.h"
#include "stage/layout/WarpObject.h"
#include <cmath>
#include <nlohmann/json.hpp>

namespace rw {

namespace {

using Json = nlohmann::ordered_json;

// One parallax layer tiled over the whole area (plus the share the layer drifts behind).
void AddLayer(Scene& scene, GameObject* parent, const std::string& sprite, float speed, int order, float y,
              float fromX, float toX) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    GameObject* layer = scene.Create(sprite.substr(sprite.rfind('/') + 1), parent);
    layer->transform.localPosition = {0.f, y};
    // At speed 0 the layer gets no scroller and stays put under its parent, which the ground
    // relies on.
    if (speed != 0.f) layer->AddComponent<BackGroundScroll>()->speed = speed;
    Sprite s = Resources::GetSprite(sprite);
    // An invalid sprite, or one at most 0.1 units wide, counts as 8 units; a zero width would keep
    // the loop below from ever advancing.
    float w = s.valid() ? s.w / s.pixelsPerUnit : 8.f;
    if (w <= 0.1f) w = 8.f;
    int i = 0;
    // Runs one tile width past toX so the right end is covered. From -11 to 18 with 8-unit tiles,
    // they are placed at -11, -3, 5, 13 and 21.
    for (float x = fromX; x < toX + w; x += w, ++i) {
        GameObject* tile = scene.Create("Tile" + std::to_string(i), layer);
        tile->transform.localPosition = {x, 0.f};
        auto* r = tile->AddComponent<SpriteRenderer>();
        r->sprite = s;
        r->sortingOrder = order;
    }
}

} // namespace

GameObject* StageMapBuilder::Build(Scene& scene, const std::string& path, GameObject* parent) {
    const Json* map = Resources::LoadJson(path);
    if (!map || !map->is_object()) return nullptr; // LoadJson logged the path
    return BuildFromJson(scene, path.substr(path.rfind('/') + 1), *map, parent);
}

// Each section is looked up on its own, so a missing one is skipped and the root is still
// returned.
GameObject* StageMapBuilder::BuildFromJson(Scene& scene, const std::string& name, const Json& map,
                                           GameObject* parent) {
    GameObject* root = scene.Create(name, parent);
    auto* data = root->AddComponent<StageData>();
    if (auto it = map.find("stageData"); it != map.end() && it->is_object()) {
        data->stageWaveMax = json::Int(*it, "stageWaveMax", 1);
        data->areaMin = json::Number(*it, "areaMin", -3.f);
        data->areaMax = json::Number(*it, "areaMax", 10.f);
    }
    const float groundY = json::Number(map, "groundY", -2.f);
    const std::string biome = json::Text(map, "biome", "Meadow");

    // Background: far to near, then the ground the fighters stand on. The ground group
    // follows the interface marker's height (a no-op on the reference screen shape).
    GameObject* back = scene.Create("StageBack", root);
    // Layers reach 8 units past both camera limits: the default -3 and 10 give -11 and 18.
    const float from = data->areaMin - 8.f, to = data->areaMax + 8.f;
    const std::string bg = "Backgrounds/" + biome + "/";
    AddLayer(scene, back, bg + "Far", 0.9f, -400, -3.75f, from, to);
    AddLayer(scene, back, bg + "Mid", 0.6f, -300, -3.75f, from, to);
    AddLayer(scene, back, bg + "Near", 0.3f, -200, -3.75f, from, to);
    GameObject* ground = scene.Create("GroundLine", back);
    // The group carries groundY, so the ground tiles themselves sit at local height 0 and move
    // with it.
    ground->transform.localPosition = {0.f, groundY};
    ground->AddComponent<StageBackObjects>();
    AddLayer(scene, ground, bg + "Ground", 0.f, -100, 0.f, from, to);

    // Generation slots.
    GameObject* gen = scene.Create("StageCreateController", root);
    auto* controller = gen->AddComponent<StageCreateController>();
    if (auto it = map.find("slots"); it != map.end() && it->is_array()) {
        // Set by the presence of the array, even an empty one.
        controller->hasSlots = true;
        int i = 0;
        for (auto& s : *it) {
            GameObject* slotObj = scene.Create("Slot" + std::to_string(i++), gen);
            slotObj->transform.localPosition = {json::Number(s, "x", 0.f), json::Number(s, "y", groundY)};
            auto* slot = slotObj->AddComponent<StageCreateData>();
            slot->createTypeNos = json::Ints(s, "createTypeNos");
            slot->createTypeWeightTable = json::Ints(s, "createTypeWeightTable");
            slot->choiceNos1 = json::Ints(s, "choiceNos1");
            slot->choiceWeightTable1 = json::Ints(s, "choiceWeightTable1");
            slot->choiceNos2 = json::Ints(s, "choiceNos2");
            slot->choiceWeightTable2 = json::Ints(s, "choiceWeightTable2");
            slot->clearFlg = json::Flag(s, "clearFlg", false);
            slot->bossFlg = json::Flag(s, "bossFlg", false);
            controller->stageCreateDatas.push_back(slot);
        }
    }

    // Exit or boss trigger: tall sensors across the walking line.
    if (auto it = map.find("warp"); it != map.end() && it->is_object()) {
        GameObject* warp = scene.Create("WarpObject", root);
        // Without an x the exit stands 3 units before the right limit, at 7 for the default 10.
        warp->transform.localPosition = {json::Number(*it, "x", data->areaMax - 3.f), groundY};
        // Lifting the 4-unit box by 2 puts its lower edge on the ground line; at groundY -2 it
        // spans -2 to 2.
        warp->AddComponent<BoxCollider2D>(Vec2{0.6f, 4.f}, Vec2{0.f, 2.f}, true);
        auto* w = warp->AddComponent<WarpObject>();
        w->waveNos = json::Ints(*it, "waveNos");
        w->waveWeightTable = json::Ints(*it, "waveWeightTable");
    }
    if (auto it = map.find("bossTrigger"); it != map.end() && it->is_object()) {
        GameObject* trig = scene.Create("BossAppearObject", root);
        trig->transform.localPosition = {json::Number(*it, "x", 0.f), groundY};
        trig->AddComponent<BoxCollider2D>(Vec2{0.6f, 4.f}, Vec2{0.f, 2.f}, true);
        trig->AddComponent<BossAppearObject>()->bossBGMNo = json::Int(*it, "bossBGMNo", 3);
    }

    // The map's own set-up, before any object of the scene starts.
    data->ApplyToStage();
    // Runs after the loop above, since it needs the slots already registered with the controller.
    controller->CreateStageData();
    return root;
}

} // namespace rw
