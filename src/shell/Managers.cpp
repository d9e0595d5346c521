/*
 * Keeps a list of manager factories and, on request, creates the managers that are missing, all on
 * one new object.
 */
#include "shell/Managers.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <vector>

namespace rw {

namespace {
// A local static is built on first use, so registering works however early it happens.
std::vector<Managers::Factory>& Factories() {
    static std::vector<Managers::Factory> list;
    return list;
}
} // namespace

void Managers::Register(Factory f) {
    // A repeated name is ignored and the first factory stays.
    for (const auto& existing : Factories())
        if (existing.name == f.name) return;
    Factories().push_back(std::move(f));
}

GameObject* Managers::Ensure(Scene& scene) {
    // Holds pointers into the factory list, so an add function must not register another factory:
    // growing the list could move its elements.
    std::vector<const Factory*> missing;
    for (const auto& f : Factories())
        if (!f.exists()) missing.push_back(&f);
    if (missing.empty()) return nullptr;
    GameObject* go = scene.Create("Managers");
    for (const Factory* f : missing)
        f->add(*go);
    return go;
}

} // namespace rw
