/*
 * Turns a town map's JSON into a tree of scene objects: a root carrying the walking limits, the
 * street art, two tagged camera markers and the townsfolk. The registered "TownMap/" template
 * leads to BuildTownMap, which gets the document from Resources and hands back the root, or null
 * when there is no usable object.
 */
#include "town/TownMapData.h"

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "town/PeopleObject.h"
#include "town/TownStreet.h"

#include <nlohmann/json.hpp>

namespace rw {

namespace {

// A missing key and a value that is not a number both give def, so a map may leave out its limits.
float Num(const nlohmann::ordered_json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

GameObject* BuildTownMap(Scene& scene, const std::string& path, GameObject* parent) {
    const nlohmann::ordered_json* doc = Resources::LoadJson(path);
    if (!doc || !doc->is_object()) return nullptr; // Resources logged what was wrong
    // The root is named by what follows the first slash: "TownMap/Town3" becomes "Town3". Without
    // a slash, find gives npos, npos + 1 wraps to 0 and the whole path is the name.
    GameObject* root = scene.Create(path.substr(path.find('/') + 1), parent);
    auto* data = root->AddComponent<TownMapData>();
    data->walkMinX = Num(*doc, "walkMinX", -11.f);
    data->walkMaxX = Num(*doc, "walkMaxX", 11.f);

    GameObject* art = scene.Create("TownArt", root);
    auto* sr = art->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::GetSprite(doc->value("art", std::string("TownArt/Town1")));
    art->transform.localPosition = {0.f, -3.75f};

    // The camera's limits are kept as the local x of two objects tagged MapMin and MapMax, not as
    // fields of TownMapData.
    GameObject* mn = scene.Create("MapMin", root);
    mn->tag = "MapMin";
    mn->transform.localPosition = {Num(*doc, "cameraMinX", -5.33f), 0.f};
    GameObject* mx = scene.Create("MapMax", root);
    mx->tag = "MapMax";
    mx->transform.localPosition = {Num(*doc, "cameraMaxX", 5.33f), 0.f};

    const float streetY = Num(*doc, "streetY", -2.55f);
    int index = 0;
    if (auto it = doc->find("people"); it != doc->end() && it->is_array()) {
        for (const auto& p : *it) {
            ++index;
            const int look = p.value("peopleValue", 1);
            GameObject* person = scene.Create("People" + std::to_string(index), root);
            person->transform.localPosition = {Num(p, "x", 0.f), streetY};
            person->AddComponent<SpriteRenderer>()->sortingOrder = 10;
            person->AddComponent<Animator>()->SetAnimationSet("Animations/People" + std::to_string(look));
            // The width must stay TownStreet's constant, because the street rules work out the
            // reach from it: (1.6 + 0.6) / 2 = 1.1. The box is 1.6 high and raised by 0.8, so it
            // stands on the person's origin.
            person->AddComponent<BoxCollider2D>(Vec2{TownStreet::kPeopleReachWidth, 1.6f}, Vec2{0.f, 0.8f},
                                                true);
            auto* po = person->AddComponent<PeopleObject>();
            po->peopleValue = look;
            po->talkNo = p.value("talkNo", 1);
            if (p.value("flip", false)) person->transform.localScale.x = -1.f;
        }
    }
    return root;
}

} // namespace

void RegisterTownMapTemplates() {
    Resources::AddTemplate("TownMap/", BuildTownMap);
}

} // namespace rw
