#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rw::sound {

// Every clip of the game by asset name, synthesised on request (deterministic: the same
// name always gives the same samples).
class SoundLibrary {
public:
    static const std::vector<std::string>& EffectNames(); // every effect, sorted by name
    static const std::vector<std::string>& MusicNames();  // every music track, in the order of need
    static int SampleRate();
    // 16-bit mono PCM; empty for an unknown name.
    static std::vector<int16_t> RenderEffect(const std::string& name);
    static std::vector<int16_t> RenderMusic(const std::string& name);
    // Loop length of a track without rendering it (0 for an unknown name).
    static double MusicSeconds(const std::string& name);
    // Identifies what RenderEffect / RenderMusic give for a name, without rendering: the
    // synthesiser's version, the name and, for music, the score. Bump kSynthVersion with every
    // change to how clips sound, so that cached clips are made afresh.
    static uint64_t Fingerprint(const std::string& name);
    static constexpr uint64_t kSynthVersion = 2;
};

} // namespace rw::sound
