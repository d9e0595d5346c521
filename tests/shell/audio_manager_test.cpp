/*
 * Drives AudioManager in a headless scene and reads the outcome from its audio sources: which clip
 * a voice holds, whether it plays and how far it has got. Most tests use a manager built with
 * short silent clips, so waiting on the harness is enough for effects to end or music to loop. The
 * last fixture builds a manager without passing clips and sends numbers through GameMasterManager,
 * which checks the whole route from a request to a named clip.
 */
#include "core/state/GameMasterManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "shell/AudioManager.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace rw {
namespace {

// Zero samples are enough because the tests look at names and timing, not sound. The length comes
// from the sample count: 0.5 s gives 22050 samples at 44100 per second.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    int n = int(seconds * 44100);
    return std::make_shared<AudioClip>(name, 44100, [n] { return std::vector<int16_t>(size_t(n), 0); });
}

// A manager with short clips of known lengths on its own object in a headless app
// (silent driver: voices keep time without a device).
class AudioManagerTest : public test::IsolatedTest {
protected:
    void SetUp() override {
        obj = Scene::Current().Create("AudioManager");
        // Music clips come first and effects second. The name "short" appears twice with different
        // lengths, so the time a voice stays busy tells which entry was picked.
        audio = obj->AddComponent<AudioManager>(
            std::vector<std::shared_ptr<AudioClip>>{Clip("bgmA", 5.0), Clip("bgmB", 5.0)},
            std::vector<std::shared_ptr<AudioClip>>{Clip("short", 0.5), Clip("long", 3.0), Clip("other", 0.5),
                                                    Clip("short", 9.0)});
    }
    void TearDown() override {
        Scene::Destroy(obj);
        h.Frames(1);
    }
    // Names are listed in the order of seSources(), so an index here matches the voice at that
    // index. A voice without a clip gives an empty string.
    std::vector<std::string> VoiceClips() const {
        std::vector<std::string> out;
        for (AudioSource* s : audio->seSources())
            out.push_back(s->clip() ? s->clip()->name() : "");
        return out;
    }
    int Playing() const {
        int n = 0;
        for (AudioSource* s : audio->seSources())
            n += s->isPlaying();
        return n;
    }
    // As a member the harness exists before SetUp creates objects in the scene and outlives
    // TearDown.
    Harness h{EmptyScene()};
    GameObject* obj = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, ElevenOverlappingEffectsKeepTenVoicesAndReuseTheFirstFreeOne) {
    // The long effect must go first: it still holds voice 0 when the short ones have ended, so the
    // later request has to pass over it and take voice 1.
    audio->PlaySE("long");
    for (int i = 0; i < 9; ++i)
        audio->PlaySE("short");
    ASSERT_EQ(audio->seSources().size(), 10u);
    EXPECT_EQ(Playing(), 10);
    audio->PlaySE("other"); // every voice busy: dropped
    EXPECT_EQ(audio->seSources().size(), 10u);
    for (const auto& name : VoiceClips())
        EXPECT_NE(name, "other");

    h.Wait(0.6f); // the short ones have ended, the long one still plays
    EXPECT_EQ(Playing(), 1);
    audio->PlaySE("other");
    EXPECT_EQ(audio->seSources().size(), 10u);
    EXPECT_EQ(VoiceClips()[0], "long");
    EXPECT_EQ(VoiceClips()[1], "other"); // first idle voice in creation order
    EXPECT_TRUE(audio->seSources()[1]->isPlaying());
}

TEST_F(AudioManagerTest, FirstClipOfANameWins) {
    audio->PlaySE("short");
    h.Wait(0.6f);
    EXPECT_FALSE(audio->seSources()[0]->isPlaying()); // the 0.5 s clip, not the 9 s one
}

TEST_F(AudioManagerTest, StopSEStopsEveryEffectVoice) {
    audio->PlaySE("long");
    audio->PlaySE("long");
    audio->StopSE();
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(audio->seSources().size(), 2u); // voices are kept
}

TEST_F(AudioManagerTest, MusicAlreadyPlayingIsNotRestartedButIsAfterStop) {
    audio->PlayBGM("bgmA");
    h.Wait(1.f);
    audio->PlayBGM("bgmA");
    // A restart would have put the position back near 0, while an untouched track stands at about
    // 1 s.
    EXPECT_GE(audio->bgmSource->time(), 0.9);
    EXPECT_TRUE(audio->bgmSource->loop);

    // Stopping also drops the clip, so the same name no longer counts as already playing and
    // starts again from the beginning.
    audio->StopBGM();
    EXPECT_FALSE(audio->bgmSource->isPlaying());
    EXPECT_EQ(audio->bgmSource->clip(), nullptr);
    audio->PlayBGM("bgmA");
    EXPECT_TRUE(audio->bgmSource->isPlaying());
    EXPECT_LT(audio->bgmSource->time(), 0.05);

    h.Wait(6.f); // loops past its length
    EXPECT_TRUE(audio->bgmSource->isPlaying());
    // Another name replaces the running track without a StopBGM in between.
    audio->PlayBGM("bgmB");
    EXPECT_EQ(audio->bgmSource->clip()->name(), "bgmB");
    EXPECT_LT(audio->bgmSource->time(), 0.05);
}

// Mute treats the two kinds of sound differently. Music runs on unheard and is heard again once
// the mute is lifted, while an effect requested during the mute is lost.
TEST_F(AudioManagerTest, MuteSuppressesNewEffectsAndHidesMusicUntilLifted) {
    audio->PlaySE("long");
    audio->MuteSound(true);
    EXPECT_TRUE(audio->seSources()[0]->isPlaying()); // a playing effect finishes normally

    audio->PlaySE("short");
    ASSERT_EQ(audio->seSources().size(), 2u);
    EXPECT_EQ(VoiceClips()[1], "short");              // the voice gets the clip...
    EXPECT_FALSE(audio->seSources()[1]->isPlaying()); // ...but does not start

    audio->PlayBGM("bgmA"); // music starts even while muted
    EXPECT_TRUE(audio->bgmSource->isPlaying());
    EXPECT_TRUE(audio->bgmSource->mute());
    audio->MuteSound(false);
    EXPECT_FALSE(audio->bgmSource->mute());
    EXPECT_TRUE(audio->bgmSource->isPlaying());
    audio->PlaySE("short");
    // No time has passed, so the long effect still counts, and the new "short" is the second. A
    // third would mean that lifting the mute had started the suppressed effect.
    EXPECT_EQ(Playing(), 2);
}

TEST_F(AudioManagerTest, UnknownClipIsAnArgumentErrorAndChangesNothing) {
    // Caught by hand because the message is checked as well as the type.
    try {
        audio->PlaySE("nope");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "nope not found");
    }
    // The failed request leaves no empty voice behind.
    EXPECT_TRUE(audio->seSources().empty());
    audio->PlayBGM("bgmA");
    EXPECT_THROW(audio->PlayBGM("stagebgm9"), std::invalid_argument);
    EXPECT_EQ(audio->bgmSource->clip()->name(), "bgmA");
    EXPECT_TRUE(audio->bgmSource->isPlaying());
}

TEST_F(AudioManagerTest, BringsAListenerOnlyWhenNoneIsEnabled) {
    EXPECT_NE(obj->GetComponent<AudioListener>(), nullptr);
}

// Needs its own fixture: the listener has to be in the scene before the manager is added, and
// AudioManagerTest adds its manager in SetUp.
class AudioManagerListener : public test::IsolatedTest {};

TEST_F(AudioManagerListener, AnEnabledListenerInTheSceneIsEnough) {
    Harness h(EmptyScene());
    GameObject* ear = Scene::Current().Create("Camera");
    ear->AddComponent<AudioListener>();
    GameObject* obj = Scene::Current().Create("AudioManager");
    obj->AddComponent<AudioManager>(std::vector<std::shared_ptr<AudioClip>>{},
                                    std::vector<std::shared_ptr<AudioClip>>{});
    EXPECT_EQ(obj->GetComponent<AudioListener>(), nullptr);
    Scene::Destroy(obj);
    Scene::Destroy(ear);
    h.Frames(1);
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsState) {
    audio->PlayBGM("bgmA");
    GameObject* other = Scene::Current().Create("AudioManager2");
    auto* copy = other->AddComponent<AudioManager>();
    // The duplicate is flagged as soon as it is added, but its component is gone only after the
    // next frame, so copy must not be used past that point.
    EXPECT_TRUE(copy->isDuplicate());
    h.Frames(1);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(other->GetComponent<AudioManager>(), nullptr);
    EXPECT_FALSE(other->isDestroyed()); // only the component goes
    EXPECT_EQ(audio->bgmSource->clip()->name(), "bgmA");
    Scene::Destroy(other);
}

// The request numbers run through the game state to the manager holding the game's clips.
class AudioRequestTest : public test::IsolatedTest {
protected:
    void SetUp() override {
        obj = Scene::Current().Create("Managers");
        game = obj->AddComponent<GameMasterManager>();
        audio = obj->AddComponent<AudioManager>();
    }
    void TearDown() override {
        Scene::Destroy(obj);
        h.Frames(1);
    }
    Harness h{EmptyScene()};
    GameObject* obj = nullptr;
    GameMasterManager* game = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioRequestTest, NumbersMapToTheirClipsAndOutOfRangeNumbersPlayNothing) {
    struct Case {
        int no;
        const char* clip;
    };
    for (Case c :
         {Case{0, "tap1"}, Case{7, "coinget"}, Case{12, "lvup"}, Case{26, "thunder1"}, Case{34, "talk"}}) {
        // Frees voice 0 for the next request. Without it the next effect would land on another
        // voice, and the check below would still see the previous clip.
        audio->StopSE();
        game->RequestSE(c.no);
        ASSERT_FALSE(audio->seSources().empty());
        EXPECT_EQ(audio->seSources()[0]->clip()->name(), c.clip) << c.no;
    }
    size_t voices = audio->seSources().size();
    audio->StopSE();
    // Valid effect numbers are 0 to 34, so these two lie just outside either end. The voice count
    // and the idle first voice show that neither started anything.
    game->RequestSE(-1);
    game->RequestSE(35);
    EXPECT_EQ(audio->seSources().size(), voices);
    EXPECT_FALSE(audio->seSources()[0]->isPlaying());

    game->RequestBGM(2);
    EXPECT_EQ(audio->bgmSource->clip()->name(), "townbgm");
    // Music numbers run from 0 to 5. Numbers outside that range leave the current track in place
    // instead of stopping it.
    game->RequestBGM(6);
    game->RequestBGM(-1);
    EXPECT_EQ(audio->bgmSource->clip()->name(), "townbgm");
    game->RequestBGM(5);
    EXPECT_EQ(audio->bgmSource->clip()->name(), "bossbgm3");
}

} // namespace
} // namespace rw
