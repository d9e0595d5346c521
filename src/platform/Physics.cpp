/*
 * Mirrors the scene's Rigidbody2D and BoxCollider2D components into a Box2D world. Components
 * register themselves in Awake() and leave in their destructors; the Box2D bodies and fixtures are
 * made, changed and dropped later, in Sync(). Step() carries transforms into Box2D, simulates,
 * carries the results back and then calls the collision handlers. Contacts met on the way wait in
 * the listener's queue, so handlers run only when no loop over the registered components is
 * active.
 */
#include "platform/Physics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <vector>

namespace rw {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

b2BodyType ToB2(BodyType t) {
    switch (t) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        return b2_dynamicBody;
    }
    return b2_staticBody;
}

// Sync() stores this pointer in the fixture. It stays valid because a collider drops its fixture
// before it leaves the world.
BoxCollider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<BoxCollider2D*>(f->GetUserData().pointer);
}

struct ContactEvent {
    // Weak, because either object may be gone by the time the event is delivered.
    Weak<GameObject> a, b;
    bool sensor;
    bool begin;
};

// Box2D calls these inside the locked step: only record, deliver afterwards.
class Listener : public b2ContactListener {
public:
    std::vector<ContactEvent> queue;
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

private:
    // Also runs outside the step: destroying a fixture or body ends its touching contacts, so a
    // disabled object still yields trigger exits.
    void Record(b2Contact* c, bool begin) {
        BoxCollider2D* ca = ColliderOf(c->GetFixtureA());
        BoxCollider2D* cb = ColliderOf(c->GetFixtureB());
        if (!ca || !cb || !ca->gameObject() || !cb->gameObject()) return;
        bool sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        if (!begin && !sensor) return; // solid contacts report their beginning only
        queue.push_back({ca->gameObject()->weak(), cb->gameObject()->weak(), sensor, begin});
    }
};
} // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0.f, -9.81f)};
    Listener listener;
    std::vector<Rigidbody2D*> bodies;
    std::vector<BoxCollider2D*> colliders;
    // The world keeps only the listener's address, so both live together in this one heap object.
    Impl() { world.SetContactListener(&listener); }
};

// ---- Rigidbody2D ----

Rigidbody2D::Rigidbody2D(BodyType t) : type(t) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(this);
}

void Rigidbody2D::Awake() {
    world_ = &gameObject()->scene()->physics();
    world_->Add(this);
}

Vec2 Rigidbody2D::velocity() const {
    if (body_) {
        b2Vec2 v = body_->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

// velocity_ holds the last value set, not the simulated one. It answers velocity() while there is
// no body, and Sync() gives it to a newly built one, so a body enabled again starts from that
// value.
void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_ && type != BodyType::Static) {
        body_->SetLinearVelocity({v.x, v.y});
        if (v.x != 0.f || v.y != 0.f) body_->SetAwake(true);
    }
}

// A teleport: the body jumps without gaining speed or sweeping the space between. Recording the
// position keeps Sync() from taking it for a move made by other code.
void Rigidbody2D::MovePosition(Vec2 world) {
    transform().SetPosition(world);
    if (body_) {
        body_->SetTransform({world.x, world.y}, body_->GetAngle());
        body_->SetAwake(true);
    }
    syncedPos_ = world;
}

// ---- BoxCollider2D ----

BoxCollider2D::BoxCollider2D(Vec2 s, Vec2 o, bool trigger) : size(s), offset(o), isTrigger(trigger) {}

BoxCollider2D::~BoxCollider2D() {
    if (world_) world_->Remove(this);
}

void BoxCollider2D::Awake() {
    world_ = &gameObject()->scene()->physics();
    world_->Add(this);
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    Clear();
}

b2World& PhysicsWorld::world() {
    return impl_->world;
}

size_t PhysicsWorld::bodyCount() const {
    return size_t(impl_->world.GetBodyCount());
}

void PhysicsWorld::Add(Rigidbody2D* rb) {
    impl_->bodies.push_back(rb);
}
void PhysicsWorld::Add(BoxCollider2D* c) {
    impl_->colliders.push_back(c);
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    DropBody(rb);
    std::erase(impl_->bodies, rb);
    rb->world_ = nullptr;
}

void PhysicsWorld::Remove(BoxCollider2D* c) {
    DropFixture(c);
    std::erase(impl_->colliders, c);
    c->world_ = nullptr;
}

// The fixture goes first, while its body still exists. ownBody_ is the static body of a collider
// without a Rigidbody2D.
void PhysicsWorld::DropFixture(BoxCollider2D* c) {
    if (c->fixture_) {
        c->fixture_->GetBody()->DestroyFixture(c->fixture_);
        c->fixture_ = nullptr;
    }
    if (c->ownBody_) {
        impl_->world.DestroyBody(c->ownBody_);
        c->ownBody_ = nullptr;
    }
}

void PhysicsWorld::DropBody(Rigidbody2D* rb) {
    if (!rb->body_) return;
    // Its fixtures go with it.
    for (BoxCollider2D* c : impl_->colliders)
        if (c->fixture_ && c->fixture_->GetBody() == rb->body_) c->fixture_ = nullptr;
    // Box2D frees the fixtures here, so the colliders had to forget them first; asking a freed
    // fixture for its body would read dead memory.
    impl_->world.DestroyBody(rb->body_);
    rb->body_ = nullptr;
}

void PhysicsWorld::Clear() {
    for (BoxCollider2D* c : impl_->colliders)
        DropFixture(c);
    for (Rigidbody2D* rb : impl_->bodies)
        DropBody(rb);
    // Cleared last, since destroying the fixtures and bodies above can itself queue trigger exits.
    // The components stay registered, so a later Sync() builds them again.
    impl_->listener.queue.clear();
}

// Bodies come before colliders, because a collider attaches its fixture to the body its
// Rigidbody2D has by then. Dropping a body also clears its colliders' fixtures, and the second
// loop makes new ones when there is a body to hold them.
void PhysicsWorld::Sync() {
    b2World& w = impl_->world;
    for (Rigidbody2D* rb : impl_->bodies) {
        bool want = rb->IsActiveAndEnabled();
        if (!want) {
            DropBody(rb);
            continue;
        }
        Vec2 pos = rb->transform().position();
        float rot = rb->transform().rotation();
        if (!rb->body_) {
            b2BodyDef def;
            def.type = ToB2(rb->type);
            def.position = {pos.x, pos.y};
            def.angle = rot * kDegToRad;
            def.fixedRotation = rb->fixedRotation;
            def.gravityScale = rb->gravityScale;
            // A sleeping body misses triggers moved onto it; the game has few bodies.
            def.allowSleep = false;
            if (rb->type != BodyType::Static) def.linearVelocity = {rb->velocity_.x, rb->velocity_.y};
            rb->body_ = w.CreateBody(&def);
        } else {
            b2Body* b = rb->body_;
            if (b->GetType() != ToB2(rb->type)) b->SetType(ToB2(rb->type));
            if (b->IsFixedRotation() != rb->fixedRotation) b->SetFixedRotation(rb->fixedRotation);
            b->SetGravityScale(rb->gravityScale);
            // Moved by code since the last step: the body follows.
            if (!(pos == rb->syncedPos_) || rot != rb->syncedRot_) {
                b->SetTransform({pos.x, pos.y}, rot * kDegToRad);
                b->SetAwake(true);
            }
        }
        rb->syncedPos_ = pos;
        rb->syncedRot_ = rot;
    }
    for (BoxCollider2D* c : impl_->colliders) {
        bool want = c->IsActiveAndEnabled();
        Rigidbody2D* rb = want ? c->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
        if (rb && rb->isDestroyed()) rb = nullptr;
        b2Body* target = nullptr;
        // An enabled collider beside a disabled Rigidbody2D has no target, and so no fixture,
        // rather than a static body of its own.
        if (want) target = rb ? rb->body_ : c->ownBody_;
        Vec2 scale = c->transform().lossyScale();
        // A mirrored object keeps a positive size but flips its offset: scale (-2, 1) turns size
        // (1, 1) and offset (0.5, 0) into (2, 1) and (-1, 0).
        Vec2 size{c->size.x * std::fabs(scale.x), c->size.y * std::fabs(scale.y)};
        Vec2 offset{c->offset.x * scale.x, c->offset.y * scale.y};
        // A fixture is replaced, not edited, when its body, size, offset or trigger flag differs
        // from what it was built with.
        bool stale = c->fixture_ && (c->fixture_->GetBody() != target || !(size == c->builtSize_) ||
                                     !(offset == c->builtOffset_) || c->isTrigger != c->builtTrigger_);
        if (stale || !want || rb) {
            if (c->fixture_ && (stale || !want)) {
                c->fixture_->GetBody()->DestroyFixture(c->fixture_);
                c->fixture_ = nullptr;
            }
            // A collider that gained a Rigidbody2D gives up its own static body, or the old one
            // would remain in the world as an obstacle.
            if (c->ownBody_ && (!want || rb)) {
                if (c->fixture_ && c->fixture_->GetBody() == c->ownBody_) c->fixture_ = nullptr;
                w.DestroyBody(c->ownBody_);
                c->ownBody_ = nullptr;
            }
        }
        if (!want) continue;
        Vec2 pos = c->transform().position();
        float rot = c->transform().rotation() * kDegToRad;
        if (!rb && !c->ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {pos.x, pos.y};
            def.angle = rot;
            c->ownBody_ = w.CreateBody(&def);
        } else if (!rb) {
            b2Vec2 p = c->ownBody_->GetPosition();
            if (p.x != pos.x || p.y != pos.y || c->ownBody_->GetAngle() != rot)
                c->ownBody_->SetTransform({pos.x, pos.y}, rot);
        }
        target = rb ? rb->body_ : c->ownBody_;
        if (!target || c->fixture_) continue;
        if (size.x <= 0.f || size.y <= 0.f) continue; // Box2D refuses empty boxes
        b2PolygonShape shape;
        // SetAsBox takes half extents, so a box 2 wide passes 1.
        shape.SetAsBox(size.x * 0.5f, size.y * 0.5f, {offset.x, offset.y}, 0.f);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.f;
        fd.friction = 0.f;
        fd.isSensor = c->isTrigger;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->fixture_ = target->CreateFixture(&fd);
        c->builtSize_ = size;
        c->builtOffset_ = offset;
        c->builtTrigger_ = c->isTrigger;
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : impl_->bodies) {
        b2Body* b = rb->body_;
        // Static bodies follow their transforms and never drive them.
        if (!b || b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        Transform& t = rb->transform();
        t.SetPosition({p.x, p.y});
        if (!rb->fixedRotation) {
            float parentRot = t.parent() ? t.parent()->transform.rotation() : 0.f;
            // The body's angle is in world space and radians: 90 degrees under a parent turned by
            // 30 is stored as 60.
            t.localRotation = b->GetAngle() / kDegToRad - parentRot;
        }
        // Read back from the transform instead of copied from the body: conversion through a
        // parent may round, and Sync() compares exactly, so the difference would look like a move
        // made by code.
        rb->syncedPos_ = t.position();
        rb->syncedRot_ = t.rotation();
    }
}

void PhysicsWorld::Deliver() {
    // Handlers may touch physics again (and queue more events): take the queue first.
    std::vector<ContactEvent> events;
    // Events queued by handlers land in the emptied queue and wait for the next Step().
    events.swap(impl_->listener.queue);
    auto send = [](GameObject* self, GameObject* other, const ContactEvent& e) {
        // A handler may add or remove components, so the loop walks a weak copy of the list
        // instead of the list itself.
        std::vector<Weak<Component>> comps;
        for (auto& c : self->components())
            comps.push_back(c->weak());
        for (auto& wc : comps) {
            Component* c = wc.get();
            if (!c || c->isDestroyed()) continue;
            if (!e.sensor)
                c->OnCollisionEnter2D(Collision2D{other});
            else if (e.begin)
                c->OnTriggerEnter2D(other);
            else
                c->OnTriggerExit2D(other);
            if (self->isDestroyed() && e.begin) break;
        }
    };
    for (const ContactEvent& e : events) {
        GameObject* a = e.a.get();
        GameObject* b = e.b.get();
        if (!a || !b) continue;
        // Beginnings are dropped once either object is marked destroyed, but trigger exits still
        // go out while both exist, so a handler can match them with earlier enters.
        if (e.begin && (a->isDestroyed() || b->isDestroyed())) continue;
        send(a, b, e);
        // The first object's handlers may have freed either one, so both are looked up again.
        if (e.b.get() && e.a.get()) send(b, a, e);
    }
}

void PhysicsWorld::Step(float dt) {
    // The order matters: Box2D must see this frame's transforms before it steps, and handlers must
    // find the positions the step produced. 8 and 3 are Box2D's velocity and position iterations.
    Sync();
    impl_->world.Step(dt, 8, 3);
    WriteBack();
    Deliver();
}

} // namespace rw
