/*
 * Implements the object tree: world placement computed up the parent chain, activity pushed down
 * it, and components attached and called by name. World values are worked out on each request,
 * while effective activity is cached in every object. SetActive and SetParent therefore share one
 * order: remember the old activity, change the link or flag, refresh the cached flags, then run
 * the hooks if the result differs. Hooks thus see a tree that is already up to date.
 */
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace rw {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Counter-clockwise with y up: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.f) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Runs OnEnable/OnDisable through a subtree whose effective activity just changed.
void PropagateActive(GameObject* go, bool now) {
    // Copy: a hook may add components.
    std::vector<Component*> comps;
    for (auto& c : go->components())
        comps.push_back(c.get());
    for (Component* c : comps) {
        // The flags are read when the loop reaches each component, so one that an earlier hook
        // disabled or destroyed is skipped.
        if (!c->enabled() || c->isDestroyed()) continue;
        if (now)
            c->OnEnable();
        else
            c->OnDisable();
    }
    // A child that is itself switched off was inactive before and stays so, hence its subtree gets
    // no hooks.
    std::vector<GameObject*> kids = go->transform.children();
    for (GameObject* ch : kids)
        if (ch->activeSelf()) PropagateActive(ch, now);
}
} // namespace

// ---- Transform ----

Vec2 Transform::position() const {
    if (!parent_) return localPosition;
    const Transform& p = parent_->transform;
    Vec2 s = p.lossyScale();
    // Scale first, then rotate, then move. With a parent at (10, 0), scale 2 and rotation 90,
    // local (3, 0) becomes (6, 0), then (0, 6), then (10, 6).
    return p.position() + Rotate({localPosition.x * s.x, localPosition.y * s.y}, p.rotation());
}

void Transform::SetPosition(Vec2 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Transform& p = parent_->transform;
    // Undoes the steps of position() in reverse: (10, 6) gives (0, 6), then (6, 0), then (3, 0).
    // An axis with zero scale cannot be undone and gets 0.
    Vec2 d = Rotate(world - p.position(), -p.rotation());
    Vec2 s = p.lossyScale();
    localPosition = {s.x != 0.f ? d.x / s.x : 0.f, s.y != 0.f ? d.y / s.y : 0.f};
}

// Multiplies axis by axis and ignores rotation, so the skew of a rotated child under an uneven
// scale is not represented.
Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale;
    Vec2 s = parent_->transform.lossyScale();
    return {s.x * localScale.x, s.y * localScale.y};
}

float Transform::rotation() const {
    return parent_ ? parent_->transform.rotation() + localRotation : localRotation;
}

void Transform::SetParent(GameObject* parent) {
    // Null is a valid parent and makes the object a root.
    if (parent == parent_ || parent == owner_) return;
    // Refuse cycles: the new parent may not sit below this object.
    for (GameObject* p = parent; p; p = p->transform.parent_)
        if (p == owner_) {
            Log::Warn("Transform: cannot parent '" + owner_->name + "' under its own child");
            return;
        }
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->transform.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), owner_), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->transform.children_.push_back(owner_);
    owner_->RefreshActiveInHierarchy();
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(owner_, nowActive);
}

GameObject* Transform::Find(const std::string& childName) const {
    for (GameObject* ch : children_)
        if (!ch->isDestroyed() && ch->name == childName) return ch;
    return nullptr;
}

// ---- GameObject ----

GameObject::GameObject(Scene* scene, std::string n)
    : name(std::move(n)), scene_(scene), token_(std::make_shared<char>(0)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* p = transform.parent();
    const bool now = active_ && (!p || p->activeInHierarchy_);
    // A child's flag depends only on its own switch and its parent's flag, so an unchanged flag
    // here means nothing below can change.
    if (now == activeInHierarchy_) return; // the subtree below already agrees
    activeInHierarchy_ = now;
    if (now) scene_->NoteStartsPending();
    for (GameObject* ch : transform.children())
        ch->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool on) {
    if (on == active_) return;
    bool was = activeInHierarchy();
    active_ = on;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Switching on a child of an inactive parent changes its own flag but not its effective state,
    // so no hooks run. A destroyed object updates its flags without hooks.
    if (was != now && !destroyed_) PropagateActive(this, now);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // Stored before Awake runs, so Awake can already find its owner and sibling components.
    components_.push_back(std::move(c));
    scene_->NoteStartsPending();
    raw->Awake();
    // Tested after Awake, which may itself have disabled or destroyed the component or deactivated
    // the object.
    if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy()) raw->OnEnable();
}

bool GameObject::SendMessage(const std::string& method) {
    // A called method may add components and so reallocate the list; the copy keeps the loop
    // valid, and newcomers do not get this message.
    std::vector<Component*> comps;
    for (auto& c : components_)
        comps.push_back(c.get());
    bool any = false;
    for (Component* c : comps)
        if (!c->isDestroyed() && c->CallMethod(method)) any = true;
    if (!any) Log::WarnOnce("SendMessage: no component of '" + name + "' has method '" + method + "'");
    return any;
}

GameObject* GameObject::FindChild(const std::string& pathOrName) const {
    if (pathOrName.find('/') != std::string::npos) {
        // A path names direct children level by level.
        const GameObject* at = this;
        size_t start = 0;
        // For "A/B" the first round looks up "A" and sets start to 2, the second looks up "B" and
        // sets it to 4, past the length of 3. A failed lookup makes `at` null and ends the loop.
        while (at && start <= pathOrName.size()) {
            size_t slash = pathOrName.find('/', start);
            if (slash == std::string::npos) slash = pathOrName.size();
            at = at->transform.Find(pathOrName.substr(start, slash - start));
            start = slash + 1;
        }
        return const_cast<GameObject*>(at);
    }
    for (GameObject* ch : transform.children()) {
        if (ch->isDestroyed()) continue;
        if (ch->name == pathOrName) return ch;
        // Each child's subtree is searched before the next sibling, so a deep match under the
        // first child wins over a direct child further on.
        if (GameObject* g = ch->FindChild(pathOrName)) return g;
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad() {
    survives_ = true;
}

} // namespace rw
