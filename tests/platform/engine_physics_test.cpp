/*
 * Tests how Box2D bodies and game objects stay in step: velocity moves transforms, transforms
 * moved by code move bodies, and contacts arrive as hooks on both objects. Body makes a moving box
 * and Fixed a static wall or trigger, each with a log of the contacts it receives. A test places
 * them, lets time pass and compares the logs, so order and number of events matter as much as
 * their presence. At the runner's 3 units per second, the distances decide which events fit into a
 * wait.
 */
#include "engine_fixture.h"
#include "platform/Physics.h"

namespace rw::test {
namespace {

// Records contact events as "kind:otherTag/otherName".
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    bool destroyOtherOnHit = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("hit:" + c.other->tag + "/" + c.other->name);
        // Comes after the event is stored, while the name and tag of the other object can still be
        // read.
        if (destroyOtherOnHit) Scene::Destroy(c.other);
    }
    void OnTriggerEnter2D(GameObject* o) override { events.push_back("enter:" + o->tag + "/" + o->name); }
    void OnTriggerExit2D(GameObject* o) override { events.push_back("exit:" + o->tag + "/" + o->name); }
};

// Sets its velocity every fixed step, as the hero does.
class Runner : public Component {
public:
    Vec2 speed{3, 0};
    // Needs a Rigidbody2D on the same object, as there is no check for null. Setting the speed
    // anew each step also means that a hit stops the object only for as long as something blocks
    // it.
    void FixedUpdate() override { gameObject()->GetComponent<Rigidbody2D>()->SetVelocity(speed); }
};

using Events = std::vector<std::string>;

class PhysicsTest : public EngineTest {
protected:
    // With runs set to false the body gets no Runner and stays at rest until something else moves
    // it.
    GameObject* Body(const std::string& name, const std::string& tag, Vec2 at, BodyType type,
                     bool runs = true) {
        GameObject* o = Make(name);
        o->tag = tag;
        o->transform.localPosition = at;
        auto* rb = o->AddComponent<Rigidbody2D>(type);
        // Keeps the box upright, so two boxes 0.5 wide touch at a centre distance of 0.5 whatever
        // hit them before.
        rb->fixedRotation = true;
        o->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
        if (runs) o->AddComponent<Runner>();
        o->AddComponent<ContactLog>();
        return o;
    }
    // Has no Rigidbody2D, so the collider gets a static body of its own. It is 2 high, so a hero
    // moving along y = 0 meets it.
    GameObject* Fixed(const std::string& name, const std::string& tag, Vec2 at, bool trigger) {
        GameObject* o = Make(name);
        o->tag = tag;
        o->transform.localPosition = at;
        o->AddComponent<BoxCollider2D>(Vec2{0.5f, 2.f}, Vec2{}, trigger);
        o->AddComponent<ContactLog>();
        return o;
    }
    // Refers to the live log, so it must not be used once the object is destroyed.
    static Events& Of(GameObject* o) { return o->GetComponent<ContactLog>()->events; }
};

TEST_F(PhysicsTest, VelocityMovesTheTransform) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic);
    h->Wait(1.f);
    // 3 units per second for one second; the tolerance covers a fixed step more or less.
    EXPECT_NEAR(hero->transform.position().x, 3.f, 0.1f);
    EXPECT_NEAR(hero->transform.position().y, 0.f, 1e-4f); // gravity scale 0
    EXPECT_NEAR(hero->GetComponent<Rigidbody2D>()->velocity().x, 3.f, 1e-4f);
}

TEST_F(PhysicsTest, SolidContactReachesBothSidesOnceWithTheOthersTagAndName) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic);
    GameObject* wall = Fixed("Wall", "Ground", {2, 0}, false);
    // The hero touches the wall near x = 1.5 after about 0.5 s and pushes against it for the
    // remaining second. That lasting contact must not be reported again.
    h->Wait(1.5f);
    EXPECT_EQ(Of(hero), (Events{"hit:Ground/Wall"}));
    EXPECT_EQ(Of(wall), (Events{"hit:Player/Hero"}));
    EXPECT_LT(hero->transform.position().x, 2.f); // stopped by the wall
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnBothSides) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic);
    GameObject* gate = Fixed("Gate", "AreaExit", {1.5f, 0}, true);
    // The boxes overlap while the hero is between x = 1 and 2, from about 0.33 s to 0.67 s. At 0.5
    // s it is inside, so only the enter has come.
    h->Wait(0.5f);
    EXPECT_EQ(Of(hero), (Events{"enter:AreaExit/Gate"}));
    h->Wait(1.f);
    EXPECT_EQ(Of(hero), (Events{"enter:AreaExit/Gate", "exit:AreaExit/Gate"}));
    EXPECT_EQ(Of(gate), (Events{"enter:Player/Hero", "exit:Player/Hero"}));
    EXPECT_GT(hero->transform.position().x, 2.f); // a trigger does not block
}

TEST_F(PhysicsTest, KinematicMeetsDynamicButNotStaticOrSensors) {
    GameObject* enemy = Body("Enemy", "Enemy", {0, 0}, BodyType::Kinematic);
    enemy->GetComponent<Runner>()->speed = {-3, 0};
    GameObject* wall = Fixed("Wall", "Ground", {-1, 0}, false);
    GameObject* gate = Fixed("Gate", "AreaExit", {-2, 0}, true);
    GameObject* hero = Body("Hero", "Player", {-4, 0}, BodyType::Dynamic, false);
    // The enemy passes the wall and the gate before it reaches the hero near x = -3.5, after about
    // 1.2 s. Box2D makes contacts only if at least one of the two bodies is dynamic, and here that
    // is the hero alone.
    h->Wait(1.5f);
    EXPECT_TRUE(Of(wall).empty());
    EXPECT_TRUE(Of(gate).empty());
    EXPECT_EQ(Of(enemy), (Events{"hit:Player/Hero"}));
    EXPECT_EQ(Of(hero), (Events{"hit:Enemy/Enemy"}));
}

TEST_F(PhysicsTest, InactiveOrDisabledCollidersLeaveTheWorld) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic);
    GameObject* gateOff = Fixed("GateOff", "AreaExit", {1, 0}, true);
    GameObject* gateDisabled = Fixed("GateDisabled", "AreaExit", {2, 0}, true);
    // The bodies have to be in the world before they are counted. In two frames the hero moves
    // only about 0.1 units, not yet to the first gate.
    h->Frames(2);
    size_t bodies = scene().physics().bodyCount();
    gateOff->SetActive(false);
    gateDisabled->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Long enough to travel 4.5 units, past both gates, so the empty log is not due to a short
    // run.
    h->Wait(1.5f);
    EXPECT_TRUE(Of(hero).empty());
    EXPECT_EQ(scene().physics().bodyCount(), bodies - 2);
    EXPECT_FALSE(gateOff->GetComponent<BoxCollider2D>()->inWorld());
}

TEST_F(PhysicsTest, DeactivatingWhileInsideATriggerReportsTheExit) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic);
    hero->GetComponent<Runner>()->speed = {0, 0};
    GameObject* zone = Fixed("Zone", "Zone", {0, 0}, true);
    h->Frames(3);
    EXPECT_EQ(Of(hero), (Events{"enter:Zone/Zone"}));
    // The hero never moves, so the exit can only come from the zone leaving the world.
    zone->SetActive(false);
    h->Frames(3);
    EXPECT_EQ(Of(hero), (Events{"enter:Zone/Zone", "exit:Zone/Zone"}));
}

TEST_F(PhysicsTest, DestroyingInAHandlerIsSafe) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic);
    hero->GetComponent<ContactLog>()->destroyOtherOnHit = true;
    // A weak handle can be asked whether the wall still exists; a plain pointer could not.
    Weak<GameObject> wall = Fixed("Wall", "Ground", {1, 0}, false)->weak();
    Fixed("Wall2", "Ground", {3, 0}, false);
    h->Wait(2.f);
    EXPECT_FALSE(wall);
    // Box2D does not allow bodies to be destroyed during its step, so the removal must not disturb
    // it. The second hit, near x = 2.5, proves that the first wall is really gone and the world
    // still works.
    EXPECT_EQ(Of(hero), (Events{"hit:Ground/Wall", "hit:Ground/Wall2"}));
}

TEST_F(PhysicsTest, MovedByCodeTheBodyFollows) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic, false);
    GameObject* gate = Fixed("Gate", "AreaExit", {5, 0}, true);
    h->Frames(2);
    hero->transform.localPosition = {5, 0}; // teleport onto the gate
    h->Frames(3);
    EXPECT_EQ(Of(gate), (Events{"enter:Player/Hero"}));
    // The body must take over the new position; otherwise its old one would pull the transform
    // back to 0.
    EXPECT_NEAR(hero->transform.position().x, 5.f, 1e-4f);
}

TEST_F(PhysicsTest, ColliderAddedBeforeTheBodyJoinsIt) {
    GameObject* o = Make("Late");
    o->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    h->Frames(2);
    EXPECT_EQ(scene().physics().bodyCount(), 1u); // a static body of its own
    // The velocity is set before a frame has run with the new body, and it must not get lost when
    // the collider joins.
    o->AddComponent<Rigidbody2D>(BodyType::Dynamic)->SetVelocity({2, 0});
    h->Wait(0.5f);
    // Still one: the static body has been replaced. If it had stayed, the count would be 2.
    EXPECT_EQ(scene().physics().bodyCount(), 1u);
    EXPECT_NEAR(o->transform.position().x, 1.f, 0.1f);
}

TEST_F(PhysicsTest, ATriggerMovedOntoAHeroAtRestStillReports) {
    GameObject* hero = Body("Hero", "Player", {0, 0}, BodyType::Dynamic, false);
    GameObject* gate = Fixed("Gate", "AreaExit", {4, 0}, true);
    h->Wait(2.f); // long enough for Box2D to put a resting body to sleep
    // Neither object is moving under physics now: one is static, the other asleep. Box2D skips
    // contacts between such bodies, so the move itself has to wake the hero for the enter to be
    // reported.
    gate->transform.localPosition = {0, 0};
    h->Frames(3);
    EXPECT_EQ(Of(hero), (Events{"enter:AreaExit/Gate"}));
}

} // namespace
} // namespace rw::test
