#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Weak.h"
#include <memory>
#include <string>
#include <vector>

namespace rw {

class Scene;
class GameObject;

// Position, rotation (degrees, counter-clockwise) and scale relative to the parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Vec2 localPosition{};
    float localRotation = 0;
    Vec2 localScale{1, 1};

    Vec2 position() const; // world position
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;
    float rotation() const;

    GameObject* parent() const { return parent_; }
    // Keeps the local values (the object moves with its new parent).
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* Find(const std::string& childName) const; // direct child by name
    GameObject* gameObject() const { return owner_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
};

// A named object in a scene. Created only through Scene::Create / Resources::Instantiate.
class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{this};

    Scene* scene() const { return scene_; }
    bool activeSelf() const { return active_; }
    // Kept up to date by SetActive and SetParent, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on); // runs OnEnable/OnDisable of the components whose state changes

    // Adds a component; its Awake runs at once (Start runs before its first Update).
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : transform.children())
            if (includeInactive || ch->activeSelf())
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : transform.children())
            if (includeInactive || ch->activeSelf()) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component that bound it (animation events use this).
    // Returns false (and logs once) when none did.
    bool SendMessage(const std::string& method);

    // Finds a descendant by name, depth first ("Child/Grandchild" paths allowed).
    GameObject* FindChild(const std::string& pathOrName) const;

    // Marks this root object to survive scene loads.
    void DontDestroyOnLoad();
    bool survivesLoad() const { return survives_; }
    bool isDestroyed() const { return destroyed_; }

    Weak<GameObject> weak() { return Weak<GameObject>(this, token_); }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    // Recomputes activeInHierarchy_ here and below after an activity or parent change.
    void RefreshActiveInHierarchy();
    Scene* scene_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool survives_ = false;
    bool destroyed_ = false;
    std::shared_ptr<char> token_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace rw
