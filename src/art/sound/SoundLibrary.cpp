#include "art/sound/SoundLibrary.h"

#include "art/sound/SoundEffects.h"
#include "art/sound/Synth.h"
#include "art/sound/Tracks.h"

namespace rw::sound {

namespace {

using Composer = Song (*)();

Composer FindComposer(const std::string& name) {
    static const std::pair<const char*, Composer> table[] = {
        {"stagebgm1", &StageBgm1}, {"stagebgm2", &StageBgm2}, {"townbgm", &TownBgm},
        {"bossbgm1", &BossBgm1},   {"bossbgm2", &BossBgm2},   {"bossbgm3", &BossBgm3},
    };
    for (auto& [n, c] : table)
        if (name == n) return c;
    return nullptr;
}

} // namespace

const std::vector<std::string>& SoundLibrary::EffectNames() {
    static const std::vector<std::string> names = {
        "tap1",       "tap2",       "tap3",        "tap4",    "cancel",      "gameresult", "gameover",
        "coinget",    "itemget",    "rareitemget", "itemuse", "recovery",    "lvup",       "slash1",
        "slash2",     "slash3",     "slash4",      "slash5",  "smallattack", "bigattack1", "bigattack2",
        "bigattack3", "bigattack4", "finish",      "fire1",   "fire2",       "thunder1",   "water1",
        "water2",     "wind1",      "wind2",       "ice1",    "ice2",        "poison",     "talk",
    };
    return names;
}

const std::vector<std::string>& SoundLibrary::MusicNames() {
    static const std::vector<std::string> names = {"stagebgm1", "stagebgm2", "townbgm",
                                                   "bossbgm1",  "bossbgm2",  "bossbgm3"};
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

double SoundLibrary::MusicSeconds(const std::string& name) {
    Composer c = FindComposer(name);
    if (!c) return 0.0;
    Song s = c();
    return double(s.Seconds(s.lengthBeats()));
}

} // namespace rw::sound
