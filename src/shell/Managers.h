#pragma once
#include "core/state/Singleton.h"

#include <functional>
#include <string>

namespace rw {

class Scene;
class GameObject;

// The process-wide managers live on one surviving object, "Managers". Every scene builder
// that needs them calls EnsureManagers first; managers that already exist are not added
// again, so the first copies (and their state) stay for the whole run.
class Managers {
public:
    struct Factory {
        std::string name;
        std::function<bool()> exists;
        std::function<void(GameObject&)> add;
    };

    // Factories run in registration order when the managers object is made.
    static void Register(Factory f);
    template <class T> static void Register(const std::string& name) {
        Register(Factory{name, [] { return T::Instance() != nullptr; },
                         [](GameObject& o) { o.AddComponent<T>(); }});
    }
    // Creates the managers that do not exist yet; returns the object they were added to
    // (nullptr when all were present).
    static GameObject* Ensure(Scene& scene);
};

inline GameObject* EnsureManagers(Scene& scene) {
    return Managers::Ensure(scene);
}

} // namespace rw
