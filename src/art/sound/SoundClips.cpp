#include "art/sound/SoundClips.h"

#include "art/sound/SoundCache.h"
#include "art/sound/SoundLibrary.h"
#include "platform/AudioClip.h"
#include "platform/Device.h"

#include <filesystem>

namespace rw::sound {

namespace {

// Windowed runs keep rendered clips in the data directory; headless ones (tests, scripts)
// leave their save directories alone and render the few effects they play.
std::shared_ptr<const SoundCache> Cache() {
    static const auto cache = std::make_shared<const SoundCache>(
        Device::IsHeadless() ? std::string()
                             : (std::filesystem::path(Device::DataDirectory()) / "soundcache").string());
    return cache;
}

std::vector<std::shared_ptr<AudioClip>> Make(const std::vector<std::string>& names,
                                             std::vector<int16_t> (*render)(const std::string&)) {
    std::vector<std::shared_ptr<AudioClip>> out;
    auto cache = Cache();
    for (const std::string& n : names)
        out.push_back(std::make_shared<AudioClip>(n, SoundLibrary::SampleRate(), [n, render, cache] {
            return cache->Get(n, SoundLibrary::Fingerprint(n), [&] { return render(n); });
        }));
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
