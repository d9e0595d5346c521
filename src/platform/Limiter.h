#pragma once
#include <cstdint>

namespace rw {

// Peak limiter for the final mix. The mix is summed with headroom (the voices turned down by
// `makeUp`) and made up here: quiet passages come out exactly as loud as without headroom,
// louder ones are turned down at once and recover slowly, so the output never reaches full
// scale. Interleaved 16-bit frames; one gain for all channels keeps the stereo image.
class Limiter {
public:
    explicit Limiter(float makeUp = 2.f, float ceiling = 0.94f, float releaseSeconds = 0.2f,
                     int sampleRate = 44100);
    void Process(int16_t* samples, int frames, int channels);
    // Frames turned down so far (for tests and the log).
    long limitedFrames() const { return limited_; }

private:
    float makeUp_, ceiling_, release_;
    float envelope_ = 0.f;
    long limited_ = 0;
};

} // namespace rw
