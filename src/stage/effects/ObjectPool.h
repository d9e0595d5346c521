#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Weak.h"
#include <string>
#include <unordered_map>
#include <vector>

namespace rw {

class GameObject;

// The stage's pool of short-lived effect objects, keyed by template path. Objects are handed
// out inactive-first and never destroyed by the pool; it grows to the largest number in use
// at once. One pool per scene, created on first use.
class ObjectPool : public Component {
public:
    static ObjectPool* Instance();

    // An active object made from the template, at (position, 0) with the rotation.
    GameObject* GetObject(const std::string& templatePath, Vec2 position, float rotation);
    // Deactivates the object; it stays in the pool for the next GetObject.
    void ReleaseObject(GameObject* obj);
    size_t PooledCount(const std::string& templatePath) const;

    std::unordered_map<std::string, std::vector<Weak<GameObject>>> pooledObjects;

    void OnDestroy() override;
};

} // namespace rw
