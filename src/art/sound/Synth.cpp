#include "art/sound/Synth.h"

#include <algorithm>

namespace rw::sound {

std::vector<int16_t> ToPcm(Buffer& b, float peak, float fadeOutSeconds) {
    float p = b.Peak();
    float gain = p > 1e-6f ? peak / p : 0.f;
    int n = b.size();
    if (fadeOutSeconds > 0.f) {
        // A one-shot clip ends where its tail falls below -50 dB: an inaudible tail would
        // only keep an effect voice busy.
        int last = n - 1;
        while (last > 0 && std::fabs(b[last]) < p * 0.003f)
            --last;
        n = std::min(n, last + 1 + Samples(fadeOutSeconds));
    }
    int fade = std::min(n, Samples(fadeOutSeconds));
    std::vector<int16_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float v = b[i] * gain;
        if (fade > 0 && i >= n - fade) v *= float(n - 1 - i) / float(fade);
        // Above 0.7 the curve bends softly so that peaks never clip hard.
        float a = std::fabs(v);
        if (a > 0.7f) v = std::copysign(0.7f + 0.3f * std::tanh((a - 0.7f) / 0.3f), v);
        // Rounded half away from zero as lround does, without its call per sample (exact in double).
        const float x = std::clamp(v, -1.f, 1.f) * 32767.f;
        const int r = int(double(std::fabs(x)) + 0.5);
        out[size_t(i)] = int16_t(x < 0.f ? -r : r);
    }
    return out;
}

void WrapLoop(Buffer& b, int loopLength) {
    for (int i = loopLength; i < b.size(); ++i)
        b[i % loopLength] += b[i];
    b.Resize(loopLength);
}

void AddSweep(Buffer& out, float start, float length, float f0, float f1, float glide, Wave w, float gain,
              float decay) {
    int s0 = Samples(start), n = Samples(length);
    float phase = 0.f;
    // Exponential glide as a constant per-sample ratio until the target is reached.
    int glideSamples = std::max(1, Samples(glide));
    float ratio = std::pow(f1 / f0, 1.f / float(glideSamples));
    float f = glide > 0.f ? f0 : f1;
    PercNote perc(decay);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        if (glide > 0.f && i < glideSamples) f *= ratio;
        phase += f / kSampleRate;
        if (phase >= 1.f) phase -= 1.f;
        float env = perc.Next() * std::min(1.f, float(n - i) / 64.f);
        o.Add(i, Osc(w, phase) * env * gain);
    }
}

void AddNoiseSweep(Buffer& out, Noise& rng, float start, float length, float c0, float c1, float q,
                   float gain, float attack, float decay) {
    int s0 = Samples(start), n = Samples(length);
    Svf f;
    Decay fall(decay, double(attack) * kSampleRate);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        float t = float(i) * kSamplePeriod;
        if ((i & 15) == 0) f.Set(c0 * std::pow(c1 / c0, t / length), q);
        f.Process(rng.Next());
        const float falling = fall.Next();
        float env = (t < attack ? t / attack : falling) * std::min(1.f, float(n - i) / 128.f);
        o.Add(i, f.band * env * gain);
    }
}

void AddBell(Buffer& out, float start, float freq, const std::vector<Partial>& partials, float gain) {
    int s0 = Samples(start);
    for (const Partial& p : partials) {
        int n = Samples(std::min(p.decay * 5.f, 2.f));
        const double cycles = double(freq) * p.ratio / kSampleRate;
        PercNote perc(p.decay);
        Buffer::Region o = out.At(s0, n);
        for (int i = 0; i < n; ++i)
            o.Add(i, SinCycles(cycles * i) * perc.Next() * p.gain * gain);
    }
}

} // namespace rw::sound
