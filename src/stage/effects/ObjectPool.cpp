/*
 * Hands out effect objects by template path, reusing inactive ones before creating more. Being
 * inactive is the sole mark of a free object, so whatever deactivates a pooled object also returns
 * it. The pool is found or created on demand and remembered through a weak handle.
 */
#include "stage/effects/ObjectPool.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace rw {

namespace {
// Does not keep the pool alive; once the pool is gone, Instance looks for another or creates one.
Weak<ObjectPool> g_instance;
}

ObjectPool* ObjectPool::Instance() {
    if (auto* p = g_instance.get(); p && !p->gameObject()->isDestroyed()) return p;
    ObjectPool* pool = Scene::Current().FindObjectOfType<ObjectPool>();
    if (!pool) pool = Scene::Current().Create("ObjectPool")->AddComponent<ObjectPool>();
    g_instance = pool->weakAs(pool);
    return pool;
}

GameObject* ObjectPool::GetObject(const std::string& templatePath, Vec2 position, float rotation) {
    auto& list = pooledObjects[templatePath];
    // Two texts on show make two entries; after one is released, the next request takes that one
    // and the list stays at two.
    for (auto& w : list) {
        GameObject* obj = w.get();
        if (!obj || obj->isDestroyed() || obj->activeInHierarchy()) continue;
        obj->transform.SetPosition(position);
        obj->transform.localRotation = rotation;
        obj->SetActive(true);
        return obj;
    }
    // New objects become siblings of the pool, not its children.
    GameObject* obj = Resources::Instantiate(templatePath, gameObject()->transform.parent());
    if (!obj) return nullptr;
    obj->transform.SetPosition(position);
    obj->transform.localRotation = rotation;
    list.push_back(obj->weak());
    return obj;
}

void ObjectPool::ReleaseObject(GameObject* obj) {
    if (obj) obj->SetActive(false);
}

// Counts the entries created for the path, whether in use or resting. It uses find because
// operator[] would add an empty list.
size_t ObjectPool::PooledCount(const std::string& templatePath) const {
    auto it = pooledObjects.find(templatePath);
    return it == pooledObjects.end() ? 0 : it->second.size();
}

void ObjectPool::OnDestroy() {
    // Clears the handle only if it still points to this pool, so a newer pool stays registered.
    if (g_instance.get() == this) g_instance = {};
}

} // namespace rw
