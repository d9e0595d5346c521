/*
 * Drives a Typewriter and an Animator by hand and checks what they report and when. Each fixture
 * builds one object in its own Scene and records callbacks in a vector, so a test plays something,
 * calls Advance with chosen amounts of time and compares the recorded order. No frame loop runs
 * here: time passes only through Advance. Play comes first, since it sets the text or state that
 * the following Advance calls work through.
 */
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Typewriter.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/isolated_test.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace rw;

namespace {

class UiTypewriter : public test::IsolatedTest {
protected:
    void SetUp() override {
        GameObject* go = scene.Create("Talk");
        label = go->AddComponent<ui::Text>();
        printer = go->AddComponent<Typewriter>();
        printer->onCharacterPrinted.AddListener([this](const std::string& c) { printed.push_back(c); });
        printer->onTextPrinted.AddListener([this] { ++finished; });
    }
    // Advances in small steps and returns the time at which each character appeared.
    std::vector<float> Times(float seconds, float step = 0.001f) {
        std::vector<float> at;
        float t = 0;
        // Characters printed before this call are skipped. Times count from the start of the call
        // and are taken after the step, so the first character is seen at 0.001, not 0.
        size_t seen = printed.size();
        while (t < seconds) {
            printer->Advance(step);
            t += step;
            // One step may print several characters; they then share the same time.
            while (seen < printed.size())
                ++seen, at.push_back(t);
        }
        return at;
    }
    Scene scene;
    ui::Text* label = nullptr;
    Typewriter* printer = nullptr;
    std::vector<std::string> printed;
    int finished = 0;
};

} // namespace

TEST_F(UiTypewriter, PacesCharactersAndWaitsLongerAfterPunctuation) {
    printer->Play("ab.c、d!e");
    std::vector<float> at = Times(1.f);
    // Must stop the test on failure: the loop below indexes expected by at.size(), and a ninth
    // character would read past the array.
    ASSERT_EQ(at.size(), 8u);
    // A plain character is followed 0.02 s later, punctuation 0.08 s later: "." appears at 0.04
    // and "c" at 0.12. The tolerance covers the 0.001 s steps.
    const float expected[] = {0.f, 0.02f, 0.04f, 0.12f, 0.14f, 0.22f, 0.24f, 0.32f};
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], expected[i], 0.0025f) << i;
    EXPECT_EQ(printed, (std::vector<std::string>{"a", "b", ".", "c", "、", "d", "!", "e"}));
    EXPECT_EQ(finished, 1); // with the last character
    EXPECT_EQ(label->text(), "ab.c、d!e");
}

TEST_F(UiTypewriter, KeepsTagsWholeAndHonoursDelayTags) {
    const std::string src = "a<color=red>b<b>c</b></color><delay=0.5>d";
    printer->Play(src);
    EXPECT_EQ(label->text(), "");
    std::vector<std::string> shown;
    // The text needs about 0.56 s; the cap of 2000 steps (2 s) makes a printer that never finishes
    // fail instead of hang.
    for (int i = 0; i < 2000 && finished == 0; ++i) {
        printer->Advance(0.001f);
        // Only changes are kept, so shown lists the distinct label states in order, and each must
        // be whole markup with its open tags closed.
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "a<color=red>b</color>", "a<color=red>b<b>c</b></color>",
                                               "a<color=red>b<b>c</b></color>d"}));
    EXPECT_EQ(printer->text(), "a<color=red>b<b>c</b></color>d");

    printed.clear();
    printer->Play("x<delay=0.5>y");
    std::vector<float> at = Times(1.f);
    ASSERT_EQ(at.size(), 2u);
    // The usual 0.02 s between characters plus the 0.5 s of the tag.
    EXPECT_NEAR(at[1] - at[0], 0.52f, 0.003f);
}

TEST_F(UiTypewriter, FinishNowPrintsAllAndReportsOnce) {
    printer->Play("<b>Hello</b>, world");
    // At 0.05 s only the characters due at 0, 0.02 and 0.04 are out, so FinishNow still has text
    // to reveal.
    printer->Advance(0.05f);
    EXPECT_TRUE(printer->isPrinting());
    printer->FinishNow();
    EXPECT_EQ(label->text(), "<b>Hello</b>, world");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(printer->isPrinting());
    printer->Advance(1.f);
    printer->FinishNow();
    EXPECT_EQ(finished, 1);
    // A handler may start the next page from the finish event.
    printer->onTextPrinted.AddListener([this] {
        // Relies on the counter from SetUp running before this listener, so finished is already 2
        // when "p" ends. The end of "next" makes it 3, which keeps the handler from starting the
        // page again.
        if (finished == 2) printer->Play("next");
    });
    printer->Play("p");
    printer->Advance(0.01f);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(printer->isPrinting());
    printer->Advance(1.f);
    EXPECT_EQ(label->text(), "next");
    EXPECT_EQ(finished, 3);
}

namespace {

class UiAnimator : public test::IsolatedTest {
protected:
    void SetUp() override {
        go = scene.Create("Hero");
        anim = go->AddComponent<Animator>();
        auto* recv = go->AddComponent<Component>();
        // The animator's events name these methods, bound on another component of the same object.
        // m points to a string literal, so the copy in the lambda stays valid after the loop.
        for (const char* m : {"Hit", "Mid", "End"})
            recv->BindMethod(m, [this, m] { calls.push_back(m); });
        auto set = std::make_shared<AnimationSet>();
        AnimationClip slash;
        // Four frames of 0.1 s give a pass of 0.4 s, so "End" sits exactly on the end of the clip.
        slash.frameTimes = {0.1f, 0.1f, 0.1f, 0.1f};
        slash.frames.resize(4);
        slash.events = {{0.1f, "Hit"}, {0.2f, "Mid"}, {0.4f, "End"}};
        set->clips["Slash"] = slash;
        AnimationClip wait = slash;
        wait.loop = true;
        wait.events = {{0.f, "Hit"}, {0.25f, "Mid"}};
        set->clips["Wait"] = wait;
        anim->SetAnimationSet(set);
    }
    Scene scene;
    GameObject* go = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(UiAnimator, EventsFireOncePerPassEvenWhenSkippedOver) {
    anim->Play("Slash");
    EXPECT_EQ(anim->currentState(), "Slash");
    anim->Advance(0.05f);
    EXPECT_TRUE(calls.empty());
    anim->Advance(0.3f); // passes Hit and Mid in one step
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Mid"}));
    EXPECT_FALSE(anim->IsFinished());
    // Clip time goes from 0.35 to 0.85: "End" at 0.4 still fires although the step runs far past
    // the end.
    anim->Advance(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Mid", "End"}));
    EXPECT_TRUE(anim->IsFinished());
    anim->Advance(1.f);
    EXPECT_EQ(calls.size(), 3u);

    // Play restarts the state from its beginning.
    calls.clear();
    anim->Play("Slash");
    anim->Advance(0.15f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit"}));

    // A looping clip fires its events on every pass, the one at 0 included.
    calls.clear();
    anim->Play("Wait");
    // Fires the "Hit" at 0. The next step reaches 0.41 and passes "Mid" at 0.25 and the second
    // pass's "Hit" at 0.4; the third reaches 0.81 and does the same again.
    anim->Advance(0.01f);
    anim->Advance(0.4f);
    anim->Advance(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Mid", "Hit", "Mid", "Hit"}));
    EXPECT_FALSE(anim->IsFinished());
    calls.clear();
    anim->Advance(1.6f); // four passes in one step
    EXPECT_EQ(calls.size(), 8u);
}

TEST_F(UiAnimator, SpeedZeroFreezesAndAHandlerMayChangeState) {
    anim->Play("Slash");
    anim->speed = 0.f;
    anim->Advance(1.f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.f);
    anim->speed = 2.f;
    // 0.125 s at double speed is 0.25 s of clip time: past 0.1 and 0.2, short of 0.4.
    anim->Advance(0.125f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Mid"}));

    // An event handler that plays another state stops the old clip's events.
    calls.clear();
    go->AddComponent<Component>()->BindMethod("Hit", [this] { anim->Play("Wait"); });
    anim->speed = 1.f;
    anim->Play("Slash");
    // Both components get "Hit": the first records it, the second switches to "Wait". The rest of
    // the step is not spent in "Wait", or its "Hit" at 0 would be recorded too.
    anim->Advance(0.5f);
    EXPECT_EQ(anim->currentState(), "Wait");
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit"}));
}

TEST_F(UiAnimator, MissingStateLogsOnceAndPlaysNothing) {
    std::string log;
    Log::Capture(&log);
    // A valid state plays first, so the checks show that a missing one clears it instead of
    // leaving it running.
    anim->Play("Slash");
    anim->Play("Fly");
    anim->Play("Fly");
    // Capturing ends before the checks, because a failed ASSERT returns at once and log is a local
    // string.
    Log::Capture(nullptr);
    EXPECT_EQ(anim->currentState(), "");
    EXPECT_TRUE(anim->IsFinished());
    anim->Advance(1.f);
    EXPECT_TRUE(calls.empty());
    size_t first = log.find("Fly");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just behind the first "Fly" finds no second one, though Play was called
    // twice.
    EXPECT_EQ(log.find("Fly", first + 3), std::string::npos);
}
