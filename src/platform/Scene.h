#pragma once
#include "platform/GameObject.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rw {

class PhysicsWorld;

// The objects of the loaded scene plus the surviving ones. There is one active Scene
// object for the whole run; loading a scene clears everything not marked to survive.
class Scene {
public:
    Scene();
    ~Scene();

    const std::string& name() const { return name_; }

    GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Destroyed at the end of the current frame (children too); OnDestroy runs then.
    static void Destroy(GameObject* obj, float delaySeconds = 0.f);
    static void Destroy(Component* c);

    GameObject* Find(const std::string& name) const;       // active objects only
    GameObject* FindWithTag(const std::string& tag) const; // first active object
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T> T* FindObjectOfType() const {
        for (auto& o : objects_)
            if (!o->isDestroyed() && o->activeInHierarchy())
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->isDestroyed() && o->activeInHierarchy())
                if (auto* t = o->GetComponent<T>()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    PhysicsWorld& physics();

    // Engine internals, called by the app loop.
    void SetName(const std::string& n) { name_ = n; }
    void ClearForLoad(); // destroys all non-surviving objects now
    void ClearAll();     // destroys every object, survivors too (harness reset)
    void RunStarts();    // Start of components not yet started
    // A component may now need its Start (added, enabled, or its object activated).
    void NoteStartsPending() { startsPending_ = true; }
    void RunUpdate();
    void RunFixedUpdate();
    void RunLateUpdate();
    void FlushDestroyed(); // end-of-frame destruction (and delayed Destroy timers)

    static Scene& Current(); // the one scene of the app

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<PhysicsWorld> physics_;
    struct PendingDestroy {
        Weak<GameObject> obj;
        double at;
    };
    std::vector<PendingDestroy> pending_;
    bool startsPending_ = true;     // RunStarts has something to look for
    bool objectsMarked_ = false;    // some object waits for end-of-frame destruction
    bool componentsMarked_ = false; // some component does
    static void Mark(GameObject* obj);
    void DestroyMarkedNow();
};

// Scenes by name. A builder populates the fresh scene with its objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Loads at the start of the next frame. Unknown names log an error and keep the scene.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
    // Engine internal: performs a pending load. Returns true when a scene was loaded.
    static bool ProcessPendingLoad();
    static void CancelPendingLoad(); // engine internal (harness reset)
};

} // namespace rw
