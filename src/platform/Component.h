#pragma once
#include "platform/Weak.h"
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace rw {

class GameObject;
class Transform;

struct Collision2D {
    GameObject* other = nullptr; // the object touched; read other->tag / other->name
};

// Base of every behaviour. Hooks run in the frame order of the app loop:
// input -> FixedUpdate (physics, contacts, triggers) -> Update -> delayed calls -> tweens ->
// animator events -> LateUpdate -> draw.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    // Disabled components get no Start/Update/FixedUpdate/LateUpdate; delayed calls and
    // contact events still reach them as long as the component exists.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    // Delayed call of a method by name in scaled game time. Never cancelled; dropped when
    // this component is destroyed first. Unknown names log once and do nothing.
    void Invoke(const std::string& method, float delaySeconds);
    // Calls a registered method by name now (used by animation events and Invoke).
    // Returns false when this component has no method of that name.
    bool CallMethod(const std::string& method);
    // Registers a method callable by name. Components do this in their constructor or Awake.
    void BindMethod(const std::string& method, std::function<void()> fn);

    Weak<Component> weak() { return Weak<Component>(this, token_); }
    // Creation order of all components (draw order ties break on it).
    long serial() const { return serial_; }
    bool isDestroyed() const { return destroyed_; }
    bool started() const { return started_; }
    template <class T> Weak<T> weakAs(T* self) { return Weak<T>(self, token_); }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(GameObject* /*other*/) {}
    virtual void OnTriggerExit2D(GameObject* /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false; // Destroy was called; removed at the end of the frame
    long serial_ = 0;
    std::shared_ptr<char> token_;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

} // namespace rw
