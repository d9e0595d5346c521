/*
 * Checks when a method scheduled with Invoke runs: in order of due time, in scaled time, and a
 * frame later if another call scheduled it. The fixture gives each test a Calls component whose
 * bound methods append their names to `got`, so its contents show what ran and in which order. The
 * tests advance the harness by frames or seconds, then look at `got` or at the number of calls
 * still pending.
 */
#include "engine_fixture.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

namespace rw::test {
namespace {

class Calls : public Component {
public:
    std::vector<std::string> got;
    Calls() {
        // `m` is captured by value and points to a string literal, so it stays valid after the
        // loop.
        for (const char* m : {"A", "B", "C"})
            BindMethod(m, [this, m] { got.push_back(m); });
        BindMethod("Again", [this] {
            got.push_back("Again");
            Invoke("A", 0.f);
        });
    }
};

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls = Make("Caller")->AddComponent<Calls>();
    }
    Calls* calls = nullptr;
};

TEST_F(SchedulerTest, RunsByDueTimeThenSchedulingOrder) {
    calls->Invoke("B", 0.2f);
    calls->Invoke("A", 0.1f);
    // B and C are due together; B was scheduled first, so it runs first.
    calls->Invoke("C", 0.2f);
    h->Wait(0.05f);
    EXPECT_TRUE(calls->got.empty());
    // Now at 0.15 s, past A's 0.1 but short of 0.2; the next wait reaches 0.25.
    h->Wait(0.1f);
    EXPECT_EQ(calls->got, (std::vector<std::string>{"A"}));
    h->Wait(0.1f);
    EXPECT_EQ(calls->got, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(SchedulerTest, CallScheduledByACallWaitsForTheNextFrame) {
    calls->Invoke("Again", 0.f);
    h->Frames(1);
    EXPECT_EQ(calls->got, (std::vector<std::string>{"Again"}));
    h->Frames(1);
    EXPECT_EQ(calls->got, (std::vector<std::string>{"Again", "A"}));
}

TEST_F(SchedulerTest, DelaysAreInScaledTime) {
    Time::timeScale = 0.5f;
    calls->Invoke("A", 0.1f); // 0.2 s of real frames
    // At half speed 11 frames give about 0.092 s of scaled time, short of 0.1; 13 give about
    // 0.108.
    h->Frames(11);
    EXPECT_TRUE(calls->got.empty());
    h->Frames(2);
    EXPECT_EQ(calls->got.size(), 1u);
}

TEST_F(SchedulerTest, TimeScaleZeroStopsCallsFixedStepsAndTime) {
    auto* rec = Make("Rec")->AddComponent<Recorder>(nullptr);
    h->Frames(1);
    Time::timeScale = 0.f;
    int fixedBefore = rec->fixedCount;
    double timeBefore = Time::time;
    // Even a call without delay waits while time stands still, and runs in the first frame after
    // the scale is back.
    calls->Invoke("A", 0.f);
    h->Frames(120);
    EXPECT_TRUE(calls->got.empty());
    EXPECT_EQ(rec->fixedCount, fixedBefore);
    EXPECT_EQ(Time::time, timeBefore);
    EXPECT_GT(Time::unscaledTime, 1.9);
    Time::timeScale = 1.f;
    h->Frames(1);
    EXPECT_EQ(calls->got.size(), 1u);
}

TEST_F(SchedulerTest, DroppedWhenTheComponentIsGone) {
    calls->Invoke("A", 0.1f);
    GameObject* other = Make("Other");
    auto* second = other->AddComponent<Calls>();
    second->Invoke("A", 0.1f);
    // Two ways to lose the component: with its whole object, and alone while the object stays.
    Scene::Destroy(calls->gameObject());
    Scene::Destroy(second);
    h->Wait(0.3f);
    EXPECT_EQ(scene().Find("Caller"), nullptr);
    EXPECT_EQ(other->GetComponent<Calls>(), nullptr);
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST_F(SchedulerTest, DisabledComponentStillGetsItsCall) {
    calls->Invoke("A", 0.f);
    calls->SetEnabled(false);
    h->Frames(1);
    EXPECT_EQ(calls->got.size(), 1u);
}

TEST_F(SchedulerTest, UnknownMethodLogsOnceAndDoesNothing) {
    std::string log;
    Log::Capture(&log);
    calls->Invoke("NoSuchMethodForSchedulerTest", 0.f);
    calls->Invoke("NoSuchMethodForSchedulerTest", 0.f);
    h->Frames(2);
    Log::Capture(nullptr);
    size_t first = log.find("NoSuchMethodForSchedulerTest");
    ASSERT_NE(first, std::string::npos);
    // Searching on from the first hit shows that the second Invoke added no message of its own.
    EXPECT_EQ(log.find("NoSuchMethodForSchedulerTest", first + 1), std::string::npos);
    EXPECT_TRUE(calls->got.empty());
}

} // namespace
} // namespace rw::test
