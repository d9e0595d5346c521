/*
 * Owns the game objects, drives their components through start, update and destruction, and swaps
 * scenes by name. Destroy only marks its target or queues a timer; FlushDestroyed and
 * DestroyMarkedNow later run the callbacks and free the memory, so raw pointers stay usable until
 * then. The startsPending_, objectsMarked_ and componentsMarked_ flags let a pass skip its scan
 * when nothing waits. LoadScene merely records a name; ProcessPendingLoad then clears the one
 * Scene object and runs the registered builder on it.
 */
#include "platform/Scene.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include <algorithm>
#include <map>

namespace rw {

Scene::Scene() : physics_(std::make_unique<PhysicsWorld>()) {}

// Frees the objects without calling OnDisable or OnDestroy from here; ClearAll is the path that
// runs those hooks.
Scene::~Scene() {
    // Components leave the physics world while it still exists.
    objects_.clear();
    physics_.reset();
}

Scene& Scene::Current() {
    // Never destroyed: components may reach other statics from their destructors at exit.
    static Scene* s = new Scene();
    return *s;
}

PhysicsWorld& Scene::physics() {
    return *physics_;
}

GameObject* Scene::Create(const std::string& name, GameObject* parent) {
    // Appending may reallocate the vector, so passes that run hooks walk it by index; the objects
    // themselves do not move.
    objects_.push_back(std::make_unique<GameObject>(this, name));
    GameObject* raw = objects_.back().get();
    if (parent) {
        raw->transform.SetParent(parent);
        if (parent->destroyed_) Mark(raw); // made under a dying object (say, in its OnDestroy)
    }
    return raw;
}

void Scene::Mark(GameObject* obj) {
    // Stops at an already marked object without visiting its children again, which is why Create
    // marks late children itself.
    if (obj->destroyed_) return;
    obj->destroyed_ = true;
    obj->scene_->objectsMarked_ = true;
    for (GameObject* ch : obj->transform.children())
        Mark(ch);
}

void Scene::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->destroyed_) return;
    if (delaySeconds > 0.f) {
        // The object is not marked yet, so it keeps running and can still be destroyed sooner.
        // Destroy(obj, 2) at time 10 falls due at the first flush with time 12 or later.
        obj->scene_->pending_.push_back({obj->weak(), Time::time + delaySeconds});
        return;
    }
    Mark(obj);
}

void Scene::Destroy(Component* c) {
    // FlushDestroyed clears owner_ once the hooks have run, so a null owner means there is nothing
    // left to do.
    if (!c || c->destroyed_ || !c->owner_) return;
    c->destroyed_ = true;
    c->owner_->scene_->componentsMarked_ = true;
}

// Scans in creation order, so the oldest match wins when names repeat. Marked objects are skipped
// although they still exist until the flush.
GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void Scene::RunStarts() {
    // Cleared before the scan: a Start that adds components asks for another one.
    if (!startsPending_) return;
    startsPending_ = false;
    // Sizes are read again on each step, so objects and components appended by a Start get their
    // own Start in this same pass.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->started_ || !c->enabled_ || c->destroyed_) continue;
            // Set before the call, so a nested RunStarts could not start the component twice.
            c->started_ = true;
            c->Start();
        }
    }
}

namespace {
// Calls hook on every started, enabled component of active objects that existed when the pass
// began (objects created during the pass wait for their Start).
template <class F> void ForEachRunning(std::vector<std::unique_ptr<GameObject>>& objects, F hook) {
    size_t n = objects.size();
    // n keeps new objects out of the pass; the second test covers a list that shrank meanwhile.
    for (size_t i = 0; i < n && i < objects.size(); ++i) {
        GameObject* o = objects[i].get();
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        const auto& comps = o->components();
        for (size_t j = 0; j < comps.size(); ++j) {
            Component* c = comps[j].get();
            if (c->enabled() && !c->isDestroyed() && c->started()) hook(c);
            // A hook may destroy or switch off its own object; its remaining components are then
            // skipped.
            if (o->isDestroyed() || !o->activeSelf()) break;
        }
    }
}
} // namespace

void Scene::RunUpdate() {
    ForEachRunning(objects_, [](Component* c) { c->Update(); });
}

void Scene::RunFixedUpdate() {
    ForEachRunning(objects_, [](Component* c) { c->FixedUpdate(); });
}

void Scene::RunLateUpdate() {
    ForEachRunning(objects_, [](Component* c) { c->LateUpdate(); });
}

// Order matters: expired timers mark their objects first, then single components go, then whole
// objects. A component removed here has had its OnDestroy and is gone before DestroyMarkedNow
// visits its object.
void Scene::FlushDestroyed() {
    if (!pending_.empty()) {
        std::vector<GameObject*> due;
        std::erase_if(pending_, [&](const PendingDestroy& p) {
            GameObject* o = p.obj.get();
            // The object has already gone by another route, so its timer is dropped.
            if (!o) return true;
            if (p.at > Time::time) return false;
            due.push_back(o);
            return true;
        });
        for (GameObject* o : due)
            Mark(o);
    }
    if (componentsMarked_) {
        // Cleared before the scan, so a component destroyed by one of these hooks raises it again
        // for the next flush.
        componentsMarked_ = false;
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            for (size_t j = 0; j < o->components_.size(); ++j) {
                Component* c = o->components_[j].get();
                if (!c->destroyed_ || !c->owner_) continue;
                if (c->enabled_ && o->activeInHierarchy()) c->OnDisable();
                c->OnDestroy();
                c->owner_ = nullptr; // marks it handled; removed below
            }
            // Tests owner_, not destroyed_: a component marked during this scan, behind the
            // current index, still has its owner and stays until its hooks have run.
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->owner_; });
        }
    }
    DestroyMarkedNow();
}

void Scene::DestroyMarkedNow() {
    // OnDestroy may destroy more objects: repeat until nothing new is marked.
    for (int round = 0; objectsMarked_ && round < 16; ++round) {
        objectsMarked_ = false;
        std::vector<GameObject*> dying;
        for (auto& o : objects_)
            if (o->destroyed_ && o->token_) dying.push_back(o.get());
        // All hooks run before anything is unlinked, so an OnDestroy can still reach the other
        // objects dying in this round.
        for (GameObject* o : dying) {
            bool active = o->activeInHierarchy();
            // A copy, because a hook may add components and reallocate the original vector.
            std::vector<Component*> comps;
            for (auto& c : o->components_)
                comps.push_back(c.get());
            for (Component* c : comps) {
                if (c->enabled_ && active && !c->destroyed_) c->OnDisable();
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
        for (GameObject* o : dying) {
            GameObject* p = o->transform.parent_;
            // A dying parent needs no cleanup of its child list, since it goes too.
            if (p && !p->destroyed_) {
                auto& sib = p->transform.children_;
                sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            }
            // A child added after the marking (and so not dying) becomes a root.
            for (GameObject* ch : o->transform.children_)
                if (!ch->destroyed_) {
                    ch->transform.parent_ = nullptr;
                    ch->RefreshActiveInHierarchy();
                }
            o->token_.reset(); // handles turn null now, even before the memory goes
            for (auto& c : o->components_)
                c->token_.reset();
        }
        std::erase_if(objects_,
                      [](const std::unique_ptr<GameObject>& o) { return o->destroyed_ && !o->token_; });
    }
}

void Scene::ClearForLoad() {
    for (auto& o : objects_) {
        bool keep = false;
        // An object is kept if it or any ancestor survives. Mark is not used below because it
        // would take surviving children along; such a child of a cleared parent becomes a root
        // instead.
        for (GameObject* a = o.get(); a; a = a->transform.parent_)
            if (a->survives_) keep = true;
        if (!keep && !o->destroyed_) {
            o->destroyed_ = true;
            objectsMarked_ = true;
        }
    }
    DestroyMarkedNow();
}

void Scene::ClearAll() {
    for (auto& o : objects_)
        o->destroyed_ = true;
    // Set by hand because the loop above bypasses Mark; without it DestroyMarkedNow would do
    // nothing.
    objectsMarked_ = !objects_.empty();
    DestroyMarkedNow();
    pending_.clear();
    componentsMarked_ = false;
    name_.clear();
}

// ---- SceneManager ----

namespace {
// A function-local static is built on first use, so scenes can register during static
// initialisation.
std::map<std::string, SceneManager::Builder>& registry() {
    static std::map<std::string, SceneManager::Builder> r;
    return r;
}
std::string& pendingLoad() {
    static std::string s;
    return s;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    registry()[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) {
    return registry().count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("SceneManager: unknown scene '" + name + "', staying in '" + ActiveSceneName() + "'");
        return;
    }
    // A second request before the load happens replaces the first, so the last one wins.
    pendingLoad() = name;
}

const std::string& SceneManager::ActiveSceneName() {
    return Scene::Current().name();
}

void SceneManager::CancelPendingLoad() {
    pendingLoad().clear();
}

bool SceneManager::ProcessPendingLoad() {
    if (pendingLoad().empty()) return false;
    std::string name = std::move(pendingLoad());
    // Emptied before any hook or builder runs, so a LoadScene made by one of them is kept for the
    // next call. The explicit clear is needed because a moved-from string has no guaranteed
    // content.
    pendingLoad().clear();
    Scene& s = Scene::Current();
    // Old objects go before the rename, so their OnDestroy still sees the old scene name, while
    // the builder sees the new one.
    s.ClearForLoad();
    s.SetName(name);
    registry()[name](s);
    return true;
}

} // namespace rw
