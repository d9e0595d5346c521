/*
 * Checks tweens in two settings: value tweens and sequences stepped by hand through
 * Tween::UpdateAll, and tweens on scene objects advanced by the harness's frames. Active tweens
 * are kept in one place for the whole process, so both fixtures clear them before and after each
 * test. A test sets up its tween fully before the first step, runs to a chosen time and compares
 * the value with what the ease gives there. Values between the ends are compared with a tolerance
 * because time moves in steps.
 */
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/isolated_test.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace rw;

namespace {

// Tweens advanced by hand: no app needed for value tweens.
class UiTweenClock : public ::testing::Test {
protected:
    // The setters capture locals of the test by reference. A tween left over from one test would
    // write to variables that no longer exist once the next test steps the clock.
    void SetUp() override { Tween::KillAll(); }
    void TearDown() override { Tween::KillAll(); }
    void Run(float seconds, float step = 0.01f) {
        // The small slack stops rounding from adding a step: a hundred additions of 0.01f come out
        // just under 1, so a bare t < seconds would run once more.
        for (float t = 0; t < seconds - 1e-6f; t += step)
            Tween::UpdateAll(step);
    }
};

} // namespace

TEST_F(UiTweenClock, ValueFollowsTimeEaseAndDelay) {
    // Lies outside the tween's range of 0 to 10, so it shows that the setter is not called during
    // the delay.
    float v = -1;
    bool done = false;
    tween::Value(nullptr, 0, 10, 1.f, [&](float x) { v = x; })
        ->SetEase(Ease::Linear)
        ->SetDelay(0.5f)
        ->OnComplete([&] { done = true; });
    Run(0.4f);
    EXPECT_FLOAT_EQ(v, -1.f); // still waiting
    // 0.75 s in all, less the 0.5 s delay, is a quarter of the way: 2.5. The next run reaches 0.99
    // s and 4.9, the last one 1.51 s, just past the end at 1.5 s.
    Run(0.35f);
    EXPECT_NEAR(v, 2.5f, 0.15f);
    Run(0.24f);
    EXPECT_FALSE(done);
    EXPECT_NEAR(v, 4.9f, 0.15f);
    Run(0.52f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(v, 10.f);
    // A completed tween leaves the active list by itself.
    EXPECT_EQ(Tween::ActiveCount(), 0u);

    float q = 0;
    tween::Value(nullptr, 0, 1, 1.f, [&](float x) { q = x; })->SetEase(Ease::InQuad);
    // Halfway, InQuad gives 0.5 squared, which is 0.25.
    Run(0.5f);
    EXPECT_NEAR(q, 0.25f, 0.02f);
}

TEST_F(UiTweenClock, EasesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so Linear must stay first and OutElastic last, without gaps. An
    // ease added behind OutElastic would not be tested.
    for (int e = int(Ease::Linear); e <= int(Ease::OutElastic); ++e) {
        EXPECT_NEAR(EaseValue(Ease(e), 0.f), 0.f, 1e-5f) << e;
        EXPECT_NEAR(EaseValue(Ease(e), 1.f), 1.f, 1e-5f) << e;
    }
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);  // pulls back first
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f); // overshoots
    // 0.3636 is about 1 / 2.75, the moment of the first bounce, where the curve touches its end
    // value.
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 0.3636f), 1.f, 0.01f);
}

TEST_F(UiTweenClock, SequenceRunsInOrderWithJoinsIntervalsAndCallbacks) {
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
    // The timeline: a runs from 0 to 0.5 and b beside it from 0 to 0.25, cb1 comes at 0.5, the
    // pause lasts until 1.0, cb2 follows there, and c runs from 1.0 to 1.5.
    auto seq = Sequence::Create();
    seq->Append(tween::Value(nullptr, 0, 1, 0.5f, [&](float x) { a = x; })->SetEase(Ease::Linear))
        ->Join(tween::Value(nullptr, 0, 1, 0.25f, [&](float x) { b = x; })->SetEase(Ease::Linear))
        ->AppendCallback([&] { log.push_back("cb1 a=" + std::to_string(int(a * 100))); })
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { log.push_back("cb2"); })
        ->Append(tween::Value(nullptr, 0, 1, 0.5f, [&](float x) { c = x; })->SetEase(Ease::Linear));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.5f);

    Run(0.3f);
    EXPECT_NEAR(a, 0.6f, 0.03f);
    EXPECT_FLOAT_EQ(b, 1.f); // joined and already over
    EXPECT_FLOAT_EQ(c, 0.f);
    EXPECT_TRUE(log.empty());
    Run(0.3f);
    // a=100 shows that the tween before a callback has been given its end value by the time the
    // callback runs, even when one step crosses both.
    EXPECT_EQ(log, (std::vector<std::string>{"cb1 a=100"}));
    Run(0.5f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_GT(c, 0.f);
    // Reaches 1.6 s, past the end at 1.5 s. "done" comes last, after c has its end value.
    Run(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb1 a=100", "cb2", "done"}));
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(UiTweenClock, SequenceChildStartsFromWhereThePreviousOneLeft) {
    std::vector<float> seen;
    float x = 0;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    auto seq = Sequence::Create();
    seq->Append(tween::Float(nullptr, get, set, 10, 0.5f)->SetEase(Ease::Linear))
        ->Append(tween::Float(nullptr, get, set, 4, 0.5f)->SetEase(Ease::Linear));
    Run(0.5f);
    EXPECT_NEAR(x, 10.f, 0.01f);
    // Halfway from 10 to 4 is 7. The getter is read when the child starts; had it been read while
    // the sequence was built, x would go from 0 to 4 and be at 2 here.
    Run(0.25f);
    EXPECT_NEAR(x, 7.f, 0.2f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(x, 4.f);
}

TEST_F(UiTweenClock, LoopsRestartAndYoyo) {
    float r = 0, y = 0;
    int restartDone = 0;
    tween::Value(nullptr, 0, 1, 1.f, [&](float v) { r = v; })
        ->SetEase(Ease::Linear)
        ->SetLoops(3)
        ->OnComplete([&] { ++restartDone; });
    tween::Value(nullptr, 0, 1, 1.f, [&](float v) { y = v; })
        ->SetEase(Ease::Linear)
        ->SetLoops(2, LoopType::Yoyo);
    Run(1.25f);
    EXPECT_NEAR(r, 0.25f, 0.02f); // second pass starts over
    EXPECT_NEAR(y, 0.75f, 0.02f); // second pass runs back
    Run(0.7f);
    EXPECT_NEAR(y, 0.05f, 0.02f);
    // 2.05 s in all: the yoyo's two passes are over, while the restarting tween is in its third
    // and must not have reported completion.
    Run(0.1f);
    EXPECT_FLOAT_EQ(y, 0.f); // a yoyo with an even count ends where it began
    EXPECT_EQ(restartDone, 0);
    // 3.05 s: OnComplete runs once after the last pass, not once per pass.
    Run(1.f);
    EXPECT_EQ(restartDone, 1);
    EXPECT_FLOAT_EQ(r, 1.f);

    // Endless yoyo sequence: callbacks fire on every forward pass only.
    int calls = 0;
    float s = 0;
    auto seq = Sequence::Create();
    seq->Append(tween::Value(nullptr, 0, 1, 0.5f, [&](float v) { s = v; })->SetEase(Ease::Linear))
        ->AppendCallback([&] { ++calls; });
    // A count of -1 never ends, so the sequence is still active after the last check and TearDown
    // has to remove it.
    seq->SetLoops(-1, LoopType::Yoyo);
    // The first pass ends at 0.5 s and fires the callback; at 0.75 s the second is halfway back.
    Run(0.75f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(s, 0.5f, 0.03f);
    Run(0.5f); // back at the start, then forward again
    EXPECT_NEAR(s, 0.5f, 0.03f);
    EXPECT_EQ(calls, 1);
    // Reaches 1.55 s. The third pass, forward again, ends at 1.5 s and fires the second call.
    Run(0.3f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(seq->IsActive());
}

TEST_F(UiTweenClock, KillAndComplete) {
    float v = 0;
    int done = 0;
    auto t = tween::Value(nullptr, 0, 1, 1.f, [&](float x) { v = x; })->OnComplete([&] { ++done; });
    Run(0.2f);
    t->Kill();
    // Kill leaves the value where it was and skips OnComplete. The value is stored because no ease
    // is set here, so the test does not assume a number.
    float at = v;
    Run(1.f);
    EXPECT_FLOAT_EQ(v, at);
    EXPECT_EQ(done, 0);

    auto u = tween::Value(nullptr, 0, 1, 1.f, [&](float x) { v = x; })->OnComplete([&] { ++done; });
    Run(0.2f);
    // Unlike Kill, Complete jumps to the end value and reports completion at once; the tween is
    // then over and does not report again.
    u->Complete();
    EXPECT_FLOAT_EQ(v, 1.f);
    EXPECT_EQ(done, 1);
    Run(1.f);
    EXPECT_EQ(done, 1);
}

// Tweens on scene objects, driven by the app's frame loop.
class UiTweenScene : public test::IsolatedTest {
protected:
    void SetUp() override {
        Tween::KillAll();
        h.Frames(1); // the first scene is loaded
        go = Scene::Current().Create("Box");
        rt = go->AddComponent<ui::RectTransform>();
    }
    void TearDown() override {
        Tween::KillAll();
        // The time scale is static and would slow or stop the frames of later tests.
        Time::timeScale = 1.f;
    }
    // As a member, the harness exists before SetUp and still exists in TearDown; go and rt point
    // into its scene.
    Harness h{EmptyScene()};
    GameObject* go = nullptr;
    ui::RectTransform* rt = nullptr;
};

TEST_F(UiTweenScene, RunsInScaledTimeAndStopsAtTimeScaleZero) {
    tween::AnchorPos(rt, {100, 50}, 1.f)->SetEase(Ease::Linear);
    // A second has 60 frames, so 30 frames cover half of the tween.
    h.Frames(30);
    EXPECT_NEAR(rt->anchoredPosition.x, 50.f, 2.f);
    Time::timeScale = 0.f;
    h.Frames(60);
    EXPECT_NEAR(rt->anchoredPosition.x, 50.f, 2.f);
    Time::timeScale = 2.f;
    // 15 frames at double speed are the missing half second.
    h.Frames(15);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 100.f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 50.f);
}

TEST_F(UiTweenScene, DestroyedTargetEndsQuietly) {
    int done = 0;
    tween::AnchorPos(rt, {100, 0}, 0.5f)->OnComplete([&] { ++done; });
    int seqDone = 0, seqCalls = 0;
    GameObject* other = Scene::Current().Create("Other");
    auto seq = Sequence::Create();
    seq->Append(tween::Scale(go, {2, 2}, 0.3f))
        ->Append(tween::Scale(other, {2, 2}, 0.3f))
        ->AppendCallback([&] { ++seqCalls; });
    seq->OnComplete([&] { ++seqDone; });
    // Six frames are 0.1 s, so every tween is still under way when its target is destroyed.
    h.Frames(6);
    // Ends the anchor tween, whose target sits on go, and the whole sequence, although its second
    // child aims at another object. None of the callbacks runs, and the scale of other never
    // changes.
    Scene::Destroy(go);
    h.Frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(seqDone, 0);
    EXPECT_EQ(seqCalls, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(other->transform.localScale.x, 1.f);

    // A linked value tween ends with its link.
    float v = 0;
    tween::Value(other, 0, 1, 1.f, [&](float x) { v = x; });
    h.Frames(6);
    Scene::Destroy(other);
    // Read after Destroy but before the next frame: from here on the setter may not be called
    // again.
    float at = v;
    h.Frames(60);
    EXPECT_FLOAT_EQ(v, at);
}

TEST_F(UiTweenScene, JumpAndShakeLandOnTheirEnds) {
    float highest = 0;
    go->transform.localPosition = {0, 0};
    // Two hops in one second take 30 frames each. The first is at its top after 15 frames (i ==
    // 14) and lands after 30 (i == 29); 70 frames go past the end.
    tween::LocalJump(go, {3, 0}, 1.f, 2, 1.f)->SetEase(Ease::Linear);
    for (int i = 0; i < 70; ++i) {
        h.Frames(1);
        highest = std::max(highest, go->transform.localPosition.y);
        if (i == 14) {
            EXPECT_NEAR(go->transform.localPosition.y, 1.f, 0.05f); // top of the first hop
        }
        if (i == 29) {
            EXPECT_NEAR(go->transform.localPosition.y, 0.f, 0.08f); // between the hops
        }
    }
    EXPECT_NEAR(highest, 1.f, 0.02f);
    EXPECT_FLOAT_EQ(go->transform.localPosition.x, 3.f);
    EXPECT_FLOAT_EQ(go->transform.localPosition.y, 0.f);

    rt->anchoredPosition = {10, 20};
    float farthest = 0;
    tween::AnchorShake(rt, 0.5f, 8.f, 20, 90, true);
    for (int i = 0; i < 40; ++i) {
        h.Frames(1);
        Vec2 d = rt->anchoredPosition - Vec2{10, 20};
        farthest = std::max(farthest, d.Length());
        // The shake may never move farther than its strength of 8; the extra 0.01 is for rounding.
        EXPECT_LE(d.Length(), 8.01f);
    }
    // Without this, a shake that did not move at all would pass.
    EXPECT_GT(farthest, 3.f);
    EXPECT_EQ(rt->anchoredPosition, (Vec2{10, 20}));
}

TEST_F(UiTweenScene, TextTweenRevealsAndScramblesDigits) {
    auto* label = go->AddComponent<ui::Text>();
    tween::TextTo(label, "48250", 1.f, false, tween::Scramble::Digits);
    h.Frames(37); // 0.62 s: "482" shown, two scrambled digits after it
    const std::string mid = label->text();
    // The text has its full length throughout, with scrambled digits in place of the hidden ones.
    // The digits can be any, so below only their range is checked.
    ASSERT_EQ(mid.size(), 5u);
    EXPECT_EQ(mid.substr(0, 3), "482");
    for (char c : mid)
        EXPECT_TRUE(c >= '0' && c <= '9') << mid;
    h.Frames(24);
    EXPECT_EQ(label->text(), "48250");

    // With rich text the shown part is always whole markup.
    tween::TextTo(label, "<color=red>ab</color>cd", 0.4f);
    h.Frames(7); // a quarter: one character
    EXPECT_EQ(label->text(), "<color=red>a</color>");
    // 27 frames are 0.45 s, past the 0.4 s of the tween.
    h.Frames(20);
    EXPECT_EQ(label->text(), "<color=red>ab</color>cd");
}
