#pragma once
#include "platform/Component.h"
#include <memory>

namespace rw {

class AudioClip;

// One voice: plays its clip once or looping. Mute silences it without stopping it. A clip
// whose samples are still being rendered starts as soon as they are ready and counts as
// playing meanwhile.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the clip started playing (0 while idle or still waiting for samples).
    double time() const;

    bool mute() const { return mute_; }
    void SetMute(bool on);
    float volume() const { return volume_; }
    void SetVolume(float v);

    void Update() override;

private:
    void StartNow();
    std::shared_ptr<AudioClip> clip_;
    int channel_ = -1;
    bool mute_ = false;
    bool pending_ = false;
    float volume_ = 1.f;
};

// Marks where the game hears from. The mixer has no positional sound, so it only has to exist.
class AudioListener : public Component {};

} // namespace rw
