#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Building blocks of the sound factory: everything renders into float buffers at one sample
// rate, deterministically (own noise source, no shared game random).
namespace rw::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTwoPi = 6.28318530718f;
inline constexpr float kSamplePeriod = 1.f / kSampleRate;

inline float MidiToHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}
inline int Samples(float seconds) {
    return int(seconds * kSampleRate + 0.5f);
}

// Small xorshift noise source: the same seed always gives the same clip.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t NextU() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float Next() { return float(NextU() >> 8) / float(1u << 23) - 1.f; } // [-1, 1)
    float Unit() { return float(NextU() >> 8) / float(1u << 24); }       // [0, 1)
    float Range(float a, float b) { return a + (b - a) * Unit(); }

private:
    uint32_t s_;
};

// sin(x) for |x| <= pi / 2 to float precision (libm's sinf per sample was a fifth of all
// synthesis).
inline float SinSmall(float x) {
    const float x2 = x * x;
    return x * (1.f + x2 * (-1.f / 6.f +
                            x2 * (1.f / 120.f +
                                  x2 * (-1.f / 5040.f + x2 * (1.f / 362880.f + x2 * (-1.f / 39916800.f))))));
}

// sin(2 pi phase) for a phase in cycles.
inline float SinCycles(float phase) {
    float p = phase - std::floor(phase + 0.5f); // [-0.5, 0.5]
    if (p > 0.25f)
        p = 0.5f - p;
    else if (p < -0.25f)
        p = -0.5f - p;
    return SinSmall(kTwoPi * p);
}

// The same for a phase that has grown large (many seconds of a high partial): reduced in double
// first, as a float would have lost the fraction.
inline float SinCycles(double phase) {
    return SinCycles(float(phase - std::floor(phase)));
}

enum class Wave { Sine, Triangle, Square, Saw, Pulse25, Pulse12 };

// Band-unlimited but soft enough at the pitches used; the phase is in cycles [0, 1).
inline float Osc(Wave w, float phase) {
    switch (w) {
    case Wave::Sine:
        return SinCycles(phase);
    case Wave::Triangle:
        return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Wave::Square:
        return phase < 0.5f ? 1.f : -1.f;
    case Wave::Saw:
        return 2.f * phase - 1.f;
    case Wave::Pulse25:
        return phase < 0.25f ? 1.f : -1.f;
    case Wave::Pulse12:
        return phase < 0.125f ? 1.f : -1.f;
    }
    return 0.f;
}

// Attack / decay / sustain / release in seconds; `hold` is how long the key is down.
struct Adsr {
    float a = 0.005f, d = 0.1f, s = 0.7f, r = 0.1f;
    float At(float t, float hold) const {
        float level;
        if (t < a)
            level = t / a;
        else if (t < a + d)
            level = 1.f - (1.f - s) * (t - a) / d;
        else
            level = s;
        if (t > hold) {
            float held = hold < a ? hold / a : (hold < a + d ? 1.f - (1.f - s) * (hold - a) / d : s);
            float k = 1.f - (t - hold) / r;
            return k > 0.f ? held * k : 0.f;
        }
        return level;
    }
    float Length(float hold) const { return hold + r; }
};

// Adsr::At for one note, with its divisions done once.
class AdsrNote {
public:
    AdsrNote(const Adsr& e, float hold)
        : a_(e.a), ad_(e.a + e.d), s_(e.s), hold_(hold), perA_(1.f / e.a), fall_((1.f - e.s) / e.d),
          held_(e.At(hold, hold)), perR_(1.f / e.r) {}
    float At(float t) const {
        if (t > hold_) {
            const float k = 1.f - (t - hold_) * perR_;
            return k > 0.f ? held_ * k : 0.f;
        }
        if (t < a_) return t * perA_;
        if (t < ad_) return 1.f - fall_ * (t - a_);
        return s_;
    }

private:
    float a_, ad_, s_, hold_, perA_, fall_, held_, perR_;
};

// exp(-(i - start) / (decay * rate)) for i = 0, 1, ...: a running product instead of an exp per
// sample, in double so that it keeps float precision over the longest tails.
class Decay {
public:
    explicit Decay(float decay, double startSamples = 0.0)
        : v_(std::exp(startSamples / (double(decay) * kSampleRate))),
          k_(std::exp(-1.0 / (double(decay) * kSampleRate))) {}
    float Next() {
        const float v = float(v_);
        v_ *= k_;
        return v;
    }

private:
    double v_, k_;
};

// Exponential decay with a short linear attack so that no voice starts with a jump.
inline float Perc(float t, float decay, float attack = 0.002f) {
    if (t < 0.f) return 0.f;
    float env = std::exp(-t / decay);
    return t < attack ? env * t / attack : env;
}

// Perc for the samples 0, 1, ... of a note.
class PercNote {
public:
    explicit PercNote(float decay, float attack = 0.002f) : decay_(decay), attack_(attack * kSampleRate) {}
    float Next() {
        const float env = decay_.Next(), i = float(i_++);
        return i < attack_ ? env * i / attack_ : env;
    }

private:
    Decay decay_;
    float attack_;
    int i_ = 0;
};

// Chamberlin state-variable filter: low, band and high pass outputs from one state.
class Svf {
public:
    void Set(float cutoffHz, float q) {
        float c = cutoffHz < kSampleRate * 0.16f ? cutoffHz : kSampleRate * 0.16f;
        f_ = 2.f * SinSmall(3.14159265f * c / kSampleRate);
        damp_ = 1.f / (q < 0.5f ? 0.5f : q);
    }
    void Process(float in) {
        high = in - low - damp_ * band;
        band += f_ * high;
        low += f_ * band;
    }
    float low = 0, band = 0, high = 0;

private:
    float f_ = 0.1f, damp_ = 1.f;
};

class OnePole {
public:
    void Set(float cutoffHz) { a_ = 1.f - std::exp(-kTwoPi * cutoffHz / kSampleRate); }
    float Low(float in) { return z_ += a_ * (in - z_); }
    float High(float in) { return in - Low(in); }

private:
    float a_ = 0.1f, z_ = 0.f;
};

// A mono float buffer that grows as notes are written into it.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(int n) : d_(static_cast<size_t>(n), 0.f) {}
    int size() const { return int(d_.size()); }
    float& operator[](int i) { return d_[size_t(i)]; }
    float operator[](int i) const { return d_[size_t(i)]; }
    void Resize(int n) { d_.resize(size_t(n), 0.f); }
    void Reserve(int n) { d_.reserve(size_t(n)); }
    // Adds v at index i, growing the buffer when needed.
    void Add(int i, float v) {
        if (i < 0) return;
        if (i >= size()) Resize(i + 1);
        d_[size_t(i)] += v;
    }
    // The n samples from `start`, grown once to hold them (a note writes every sample of its
    // length; growing sample by sample cost more than the note). Writes before 0 are dropped.
    class Region {
    public:
        void Add(int i, float v) {
            if (start_ + i >= 0) base_[start_ + i] += v;
        }

    private:
        friend class Buffer;
        Region(float* base, int start) : base_(base), start_(start) {}
        float* base_;
        int start_;
    };
    Region At(int start, int n) {
        if (n > 0 && start + n > size()) Resize(start + n);
        return Region(d_.data(), start);
    }
    void Mix(const Buffer& o, int at, float gain = 1.f) {
        if (at + o.size() > size()) Resize(at + o.size());
        for (int i = 0; i < o.size(); ++i)
            d_[size_t(at + i)] += o.d_[size_t(i)] * gain;
    }
    float Peak() const {
        float p = 0;
        for (float v : d_)
            p = std::max(p, std::fabs(v));
        return p;
    }
    void Scale(float g) {
        for (float& v : d_)
            v *= g;
    }
    std::vector<float>& data() { return d_; }
    const std::vector<float>& data() const { return d_; }

private:
    std::vector<float> d_;
};

// Soft saturation keeping small signals linear.
inline float SoftClip(float x) {
    return std::tanh(x);
}

// Scales to the given peak, saturates softly and converts to 16-bit. With a fade-out the
// inaudible tail is cut and the last milliseconds fade, so that every effect ends at
// silence; music (no fade) keeps its exact length.
std::vector<int16_t> ToPcm(Buffer& b, float peak, float fadeOutSeconds = 0.01f);

// Folds everything past `loopLength` back onto the start (release tails of the last notes
// ring into the first bar, as they would when the track repeats) and cuts to the loop.
void WrapLoop(Buffer& b, int loopLength);

// A tone with a pitch that glides exponentially from f0 to f1 over `glide` seconds.
void AddSweep(Buffer& out, float start, float length, float f0, float f1, float glide, Wave w, float gain,
              float decay);

// Filtered noise burst with a band-pass centre gliding from c0 to c1.
void AddNoiseSweep(Buffer& out, Noise& rng, float start, float length, float c0, float c1, float q,
                   float gain, float attack, float decay);

// A struck, inharmonic bell: partials are frequency ratios with their own gains and decays.
struct Partial {
    float ratio, gain, decay;
};
void AddBell(Buffer& out, float start, float freq, const std::vector<Partial>& partials, float gain);

} // namespace rw::sound
