#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"
#include <memory>

class b2World;
class b2Body;
class b2Fixture;

namespace rw {

class PhysicsWorld;
enum class BodyType { Static, Kinematic, Dynamic };

// A Box2D body on the object. Gravity is off by default (the hero runs on a fixed line).
// The body follows the transform when moved by code, and moves the transform when simulated.
// It joins the world at the next fixed step and leaves it while inactive or disabled.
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
    b2Body* body() const { return body_; } // engine internal

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Vec2 velocity_{};
    Vec2 syncedPos_{}; // transform position when the body was last synced
    float syncedRot_ = 0.f;
};

// Box collider: solid or trigger. Objects without a Rigidbody2D get a static body. The box
// scales with the object's lossy scale.
class BoxCollider2D : public Component {
public:
    BoxCollider2D(Vec2 size, Vec2 offset = {}, bool isTrigger = false);
    ~BoxCollider2D() override;
    Vec2 size, offset;
    bool isTrigger;

    void Awake() override;
    bool inWorld() const { return fixture_ != nullptr; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr; // the static body made when the object has no Rigidbody2D
    Vec2 builtSize_{}, builtOffset_{};
    bool builtTrigger_ = false;
};

// The Box2D world of the scene. Contacts are queued during the step and delivered after it
// (the world is locked inside callbacks): OnCollisionEnter2D for solid contacts,
// OnTriggerEnter2D/Exit2D for sensors, on both objects.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    void Step(float dt); // brings bodies in line with the objects, one step, then contact delivery
    b2World& world();
    void Clear();
    size_t bodyCount() const;

    // Engine internal: components announce themselves.
    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(BoxCollider2D* c);
    void Remove(BoxCollider2D* c);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    void Sync();
    void WriteBack();
    void Deliver();
    void DropFixture(BoxCollider2D* c);
    void DropBody(Rigidbody2D* rb);
};

} // namespace rw
