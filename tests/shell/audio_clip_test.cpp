#include "platform/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace rw {
namespace {

// Clips rendered on the worker, on demand, or both at once: each render runs exactly once
// and everyone sees the same finished samples.
TEST(AudioClipRendering, EveryClipRendersOnceWhoeverAsksFirst) {
    std::atomic<int> calls[8] = {};
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int k = 0; k < 8; ++k)
        clips.push_back(std::make_shared<AudioClip>("c" + std::to_string(k), 1000, [k, &calls] {
            calls[k]++;
            return std::vector<int16_t>(size_t(1000 * (k + 1)), int16_t(k));
        }));
    for (int k = 0; k < 8; ++k)
        clips[size_t(k)]->Prepare(k == 5); // one of them jumps the queue
    clips[2]->Prepare();                   // queued twice: still one render
    // Ask for them from the main thread in reverse while the worker works forward.
    for (int k = 7; k >= 0; --k) {
        const auto& pcm = clips[size_t(k)]->Samples();
        ASSERT_EQ(pcm.size(), size_t(1000 * (k + 1)) * size_t(clips[size_t(k)]->channels()));
        EXPECT_EQ(pcm.front(), k);
        EXPECT_TRUE(clips[size_t(k)]->ready());
        EXPECT_DOUBLE_EQ(clips[size_t(k)]->LengthSeconds(), double(k + 1));
    }
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(calls[k].load(), 1) << k;
}

TEST(AudioClipRendering, AClipNeverPreparedRendersOnTheCallingThreadAndKeepsItsLength) {
    std::thread::id where;
    AudioClip clip("inline", 100, [&where] {
        where = std::this_thread::get_id();
        return std::vector<int16_t>(250, 1);
    });
    EXPECT_FALSE(clip.ready());
    EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 2.5);
    EXPECT_EQ(where, std::this_thread::get_id());
    clip.ReleaseSamples();
    EXPECT_TRUE(clip.Samples().empty());
    EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 2.5);
}

} // namespace
} // namespace rw
