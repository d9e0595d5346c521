#pragma once
#include <memory>
#include <vector>

namespace rw {
class AudioClip;
}

namespace rw::sound {

// The game's clips as playable objects, made once per run and shared: the 35 effects and the
// 6 music tracks in request order. Samples are rendered lazily (see AudioClip::Prepare).
const std::vector<std::shared_ptr<AudioClip>>& EffectClips();
const std::vector<std::shared_ptr<AudioClip>>& MusicClips();

} // namespace rw::sound
