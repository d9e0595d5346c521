#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"
#include <memory>

class b2World;
class b2Body;

namespace rw {

enum class BodyType { Static, Kinematic, Dynamic };

// A Box2D body on the object. Gravity is off by default (the hero runs on a fixed line).
// The body follows the transform when moved by code, and moves the transform when simulated.
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
    ~Rigidbody2D() override;
    BodyType type;
    float gravityScale = 0.f;
    bool fixedRotation = true;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    void MovePosition(Vec2 world);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    b2Body* body() const { return body_; } // engine internal

private:
    b2Body* body_ = nullptr;
};

// Box collider: solid or trigger. Objects without a Rigidbody2D get a static body.
class BoxCollider2D : public Component {
public:
    BoxCollider2D(Vec2 size, Vec2 offset = {}, bool isTrigger = false);
    ~BoxCollider2D() override;
    Vec2 size, offset;
    bool isTrigger;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The Box2D world of the scene. Contacts are queued during the step and delivered after it
// (the world is locked inside callbacks): OnCollisionEnter2D for solid contacts,
// OnTriggerEnter2D/Exit2D for sensors, on both objects.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    void Step(float dt);   // one fixed step then contact delivery
    b2World& world();
    void Clear();
private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rw
