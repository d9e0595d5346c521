/*
 * Answers requests for clips by name: effects pass straight to the recipe renderer, while music
 * goes through one table that ties each track name to the function composing its score. Length and
 * fingerprint of a track need only the composed score, so both come without synthesis. Only the
 * two name lists are kept between calls.
 */
#include "art/sound/SoundLibrary.h"

#include "art/sound/SoundEffects.h"
#include "art/sound/Synth.h"
#include "art/sound/Tracks.h"

namespace rw::sound {

namespace {

using Composer = Song (*)();

// In the order a new game needs them: the worker renders them in this order at start-up.
const std::pair<const char*, Composer> kComposers[] = {
    {"townbgm", &TownBgm},   {"stagebgm1", &StageBgm1}, {"stagebgm2", &StageBgm2},
    {"bossbgm1", &BossBgm1}, {"bossbgm2", &BossBgm2},   {"bossbgm3", &BossBgm3},
};

Composer FindComposer(const std::string& name) {
    for (auto& [n, c] : kComposers)
        if (name == n) return c;
    return nullptr;
}

} // namespace

const std::vector<std::string>& SoundLibrary::EffectNames() {
    static const std::vector<std::string> names = SoundEffectNames();
    return names;
}

const std::vector<std::string>& SoundLibrary::MusicNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto& [n, c] : kComposers)
            out.push_back(n);
        return out;
    }();
    return names;
}

int SoundLibrary::SampleRate() {
    return kSampleRate;
}

std::vector<int16_t> SoundLibrary::RenderEffect(const std::string& name) {
    return RenderSoundEffect(name);
}

std::vector<int16_t> SoundLibrary::RenderMusic(const std::string& name) {
    Composer c = FindComposer(name);
    return c ? c().Render() : std::vector<int16_t>{};
}

// FNV-1a style hash, one xor and multiply per byte, seeded with the version so that a bump changes
// the value of every name. Only tracks mix in a score hash: an effect's value rests on version and
// name alone, so editing its recipe leaves it the same.
uint64_t SoundLibrary::Fingerprint(const std::string& name) {
    uint64_t h = 1469598103934665603ull ^ kSynthVersion;
    for (char c : name)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    if (Composer c = FindComposer(name)) h = (h ^ c().Fingerprint()) * 1099511628211ull;
    return h;
}

double SoundLibrary::MusicSeconds(const std::string& name) {
    Composer c = FindComposer(name);
    if (!c) return 0.0;
    Song s = c();
    return double(s.Seconds(s.lengthBeats()));
}

} // namespace rw::sound
