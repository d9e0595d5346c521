/*
 * Scales each frame up and lowers it when a peak envelope exceeds the ceiling; the envelope
 * carries over between calls, so consecutive buffers belong in one object, in order.
 */
#include "platform/Limiter.h"
#include <algorithm>
#include <cmath>

namespace rw {

// release_ is the share of the excess kept per frame: 0.2 s at 44100 Hz leaves about 37 % after
// 8820 frames.
Limiter::Limiter(float makeUp, float ceiling, float releaseSeconds, int sampleRate)
    : makeUp_(makeUp), ceiling_(ceiling),
      release_(std::exp(-1.f / (std::max(releaseSeconds, 1e-4f) * float(std::max(sampleRate, 1))))) {}

void Limiter::Process(int16_t* samples, int frames, int channels) {
    const float scale = makeUp_ / 32768.f;
    for (int f = 0; f < frames; ++f) {
        int16_t* frame = samples + size_t(f) * size_t(channels);
        float peak = 0.f;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::fabs(frame[c] * scale));
        // Instant attack, so the ceiling holds from the first loud sample; slow release.
        envelope_ = peak > envelope_ ? peak : peak + (envelope_ - peak) * release_;
        // With makeUp 2, a sample of 24576 peaks at 1.5; a ceiling of 0.94 brings it out as 30801.
        const float gain = envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.f;
        if (gain < 1.f) ++limited_;
        for (int c = 0; c < channels; ++c)
            frame[c] = int16_t(std::lround(std::clamp(frame[c] * scale * gain, -1.f, 1.f) * 32767.f));
    }
}

} // namespace rw
