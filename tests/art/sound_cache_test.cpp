/*
 * Checks the disk cache for rendered clips and the fingerprints that tell whether a stored file
 * still fits its clip. The fixture's Get passes a render function that counts its calls, so the
 * count shows whether samples were rendered or read from the file. Cases that store files do so in
 * a temporary directory made for each test and removed afterwards.
 */
#include "art/sound/SoundCache.h"
#include "art/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace rw::sound {
namespace {

class SoundCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rw-soundcache-XXXXXX").string();
        // mkdtemp creates the directory and writes the final name over the X characters, so it
        // needs the string's own writable buffer.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // With an error code remove_all reports failure without throwing, so a cleanup problem
        // doesn't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Gets "clip" with the given fingerprint, counting the renders it needed.
    std::vector<int16_t> Get(const SoundCache& cache, uint64_t fingerprint) {
        return cache.Get("clip", fingerprint, [this] {
            ++renders;
            return samples;
        });
    }

    std::string dir;
    int renders = 0;
    // Holds both ends of the 16-bit range, so a clamp or sign mistake in storing would change the
    // samples.
    std::vector<int16_t> samples{0, 1200, -32768, 32767, -7, 4};
};

TEST_F(SoundCacheTest, RendersOnceThenReadsTheSameSamples) {
    SoundCache cache(dir);
    EXPECT_EQ(Get(cache, 11), samples);
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(std::filesystem::exists(cache.PathFor("clip")));
    // A new cache object shares nothing with the first except the directory, so the samples have
    // to come from the file.
    EXPECT_EQ(Get(SoundCache(dir), 11), samples); // a later run reads the file
    EXPECT_EQ(renders, 1);
}

TEST_F(SoundCacheTest, DamagedOrOutdatedFilesAreMadeAfresh) {
    SoundCache cache(dir);
    const std::string path = cache.PathFor("clip");
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can't capture and get the path as an
        // argument.
        void (*spoil)(const std::string& path);
        uint64_t fingerprint;
    };
    const Case cases[] = {
        {"a sample changed",
         [](const std::string& p) {
             // Opening for both reading and writing keeps the contents, where writing alone would
             // truncate them. One byte is replaced and the length stays the same, so the size
             // can't give the damage away.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(34);
             f.put('\x55');
         },
         11},
        {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 37); }, 11},
        {"not a clip file", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "hello"; }, 11},
        {"another recipe", [](const std::string&) {}, 12},
    };
    for (const Case& c : cases) {
        // Puts a sound file for fingerprint 11 in place, whatever the case before left there. The
        // last case spoils nothing and asks for 12, so only the fingerprint differs.
        Get(cache, 11);
        c.spoil(path);
        renders = 0;
        EXPECT_EQ(Get(cache, c.fingerprint), samples) << c.what;
        EXPECT_EQ(renders, 1) << c.what;
        renders = 0;
        // The second call shows that the fresh render was also written back, as nothing is
        // rendered this time.
        EXPECT_EQ(Get(cache, c.fingerprint), samples) << c.what << ": rewritten";
        EXPECT_EQ(renders, 0) << c.what << ": rewritten";
    }
}

TEST_F(SoundCacheTest, WithoutADirectoryEveryGetRenders) {
    SoundCache cache("");
    Get(cache, 11);
    Get(cache, 11);
    EXPECT_EQ(renders, 2);
}

TEST(SoundFingerprint, DiffersPerClipAndHoldsForTheSameOne) {
    std::set<uint64_t> seen;
    for (const auto* list : {&SoundLibrary::EffectNames(), &SoundLibrary::MusicNames()})
        for (const std::string& name : *list) {
            EXPECT_EQ(SoundLibrary::Fingerprint(name), SoundLibrary::Fingerprint(name)) << name;
            // insert reports false for a value already present. One set serves both lists, so an
            // effect and a music clip may not share a fingerprint either.
            EXPECT_TRUE(seen.insert(SoundLibrary::Fingerprint(name)).second) << name;
        }
}

} // namespace
} // namespace rw::sound
