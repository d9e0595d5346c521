#include "art/sound/SoundClips.h"

#include "art/sound/SoundLibrary.h"
#include "platform/AudioClip.h"

namespace rw::sound {

namespace {

std::vector<std::shared_ptr<AudioClip>> Make(const std::vector<std::string>& names,
                                             std::vector<int16_t> (*render)(const std::string&)) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const std::string& n : names)
        out.push_back(
            std::make_shared<AudioClip>(n, SoundLibrary::SampleRate(), [n, render] { return render(n); }));
    return out;
}

} // namespace

const std::vector<std::shared_ptr<AudioClip>>& EffectClips() {
    // Kept for the whole process, past static destruction (the worker may hold them).
    static const auto* clips = new auto(Make(SoundLibrary::EffectNames(), &SoundLibrary::RenderEffect));
    return *clips;
}

const std::vector<std::shared_ptr<AudioClip>>& MusicClips() {
    static const auto* clips = new auto(Make(SoundLibrary::MusicNames(), &SoundLibrary::RenderMusic));
    return *clips;
}

} // namespace rw::sound
