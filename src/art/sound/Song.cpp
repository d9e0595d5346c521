/*
 * Synthesizes a looping piece in two stages. The composing calls turn beats into seconds and
 * pitches into hertz and store them as events; Render later plays those events through RenderNote
 * and RenderDrum, which hold the settings of each sound and pass them to the routines above them.
 * These add into the buffer they are given, so notes may overlap. Render works one instrument
 * group at a time, folds tails beyond the loop end back onto its start, adds echo and mixes into
 * the master. One noise generator seeded by the song runs through the whole render, so the order
 * of groups and events shapes the result.
 */
#include "art/sound/Song.h"

#include <algorithm>
#include <cctype>

namespace rw::sound {

namespace {

// Must equal both the number of Inst enumerators and the size of Song's groups_ array, because
// Render casts the group index straight to Inst.
constexpr int kGroups = 11;

float Vibrato(float t, float delay, float rateHz, float semitones) {
    if (t < delay) return 1.f;
    float depth = std::min((t - delay) / 0.25f, 1.f) * semitones;
    return std::pow(2.f, depth * SinCycles(rateHz * t) / 12.f);
}

// Detuned oscillators through an enveloped low-pass: brass, pads, strings and choir. The wave
// and the voice count are fixed per instrument, so the voice loop is unrolled and branch-free.
template <Wave W, int Voices>
void RenderStack(Buffer& out, float start, float length, float freq, float gain, float detuneCents,
                 const Adsr& env, float cutLo, float cutHi, float vibDelay, float vibDepth, Noise& rng) {
    int s0 = Samples(start), n = Samples(env.Length(length));
    float phase[Voices], step[Voices];
    // Random starting phases keep the voices from beginning in step. This draws one value per
    // voice, so changing a voice count also changes the noise of everything rendered afterwards.
    for (float& p : phase)
        p = rng.Unit();
    for (int v = 0; v < Voices; ++v) {
        // Spreads the voices evenly across the detune range: three voices at 9 cents sit at -9, 0
        // and +9, two at 6 cents at -6 and +6. A single voice is handled apart because the divisor
        // would be zero.
        float cents = Voices > 1 ? detuneCents * (2.f * float(v) / float(Voices - 1) - 1.f) : 0.f;
        step[v] = freq * std::pow(2.f, cents / 1200.f) / kSampleRate;
    }
    Svf f;
    float vib = 1.f;
    const AdsrNote note(env, length);
    constexpr float perVoice = 1.f / float(Voices);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        float t = float(i) * kSamplePeriod;
        float e = note.At(t);
        float s = 0.f;
        // The power and sine are too costly to take per sample, so the factor is held for 16
        // samples, a step too small to hear at these depths.
        if ((i & 15) == 0) vib = Vibrato(t, vibDelay, 5.2f, vibDepth);
        for (int v = 0; v < Voices; ++v) {
            phase[v] += step[v] * vib;
            // A single subtraction is enough as long as a step stays below one full cycle per
            // sample.
            if (phase[v] >= 1.f) phase[v] -= 1.f;
            s += Osc(W, phase[v]);
        }
        // The cutoff follows the envelope, so a note is brightest when it is loudest. For brass at
        // its sustain level of 0.7 this gives 500 + 2700 * 0.7 = 2390 Hz. Sample 0 passes the test
        // too, so the filter is set before its first use.
        if ((i & 7) == 0) f.Set(cutLo + (cutHi - cutLo) * e, 0.9f);
        f.Process(s * perVoice);
        o.Add(i, f.low * e * gain);
    }
}

// Karplus-Strong string with a fractional delay so that high notes stay in tune.
void RenderPluck(Buffer& out, float start, float length, float freq, float gain, Noise& rng) {
    float period = float(kSampleRate) / freq;
    // Two samples more than the whole period keep the older of the two reads below inside the
    // history: for the first output sample it lands on index len - ip - 1 = 1.
    int len = int(period) + 2;
    std::vector<float> line(static_cast<size_t>(len));
    for (auto& v : line)
        v = rng.Next();
    // A softer pick: smooth the initial burst once.
    for (int i = 1; i < len; ++i)
        line[size_t(i)] = 0.5f * (line[size_t(i)] + line[size_t(i - 1)]);
    // The string rings for 0.6 s beyond the written length, under the stronger damping chosen
    // below.
    int s0 = Samples(start), n = Samples(length + 0.6f);
    float frac = period - std::floor(period);
    int ip = int(period);
    // Holds the initial burst followed by every output sample, so the delay is a plain look back
    // and needs no wrapping index.
    std::vector<float> hist(size_t(n) + size_t(len));
    for (int i = 0; i < len; ++i)
        hist[size_t(i)] = line[size_t(i)];
    float prev = 0.f;
    int release = Samples(length);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        int w = i + len;
        float a = hist[size_t(w - ip)], b = hist[size_t(w - ip - 1)];
        // Interpolates between the samples ip and ip + 1 steps back. A fraction of 0.25 takes
        // three quarters of the nearer and one quarter of the farther; rounding the period instead
        // would detune high notes most, since their periods are shortest.
        float delayed = a + (b - a) * frac;
        // The loss applies once per trip round the string: after ten periods 0.996 leaves about 96
        // percent, while 0.96 after the release leaves about 66.
        float damp = i > release ? 0.96f : 0.996f;
        // Averaging neighbouring samples is a gentle low-pass inside the loop, so the high
        // harmonics die first, as on a real string.
        float y = damp * 0.5f * (delayed + prev);
        prev = delayed;
        hist[size_t(w)] = y;
        float attack = i < 40 ? float(i) / 40.f : 1.f;
        // The last 256 samples fade out, because the string may still be sounding where the note
        // is cut off.
        o.Add(i, y * gain * attack * std::min(1.f, float(n - i) / 256.f));
    }
}

// Phase modulation: a sine at 3.5 times the note's frequency shifts the phase of the carrier. The
// ratio is not whole, which gives the clang, and the shift dies away over the note, so a bright
// strike mellows into a nearly pure tone.
void RenderBell(Buffer& out, float start, float length, float freq, float gain) {
    int s0 = Samples(start), n = Samples(length + 1.2f);
    Decay index(0.25f);
    PercNote perc(0.55f, 0.003f);
    // The phase is computed from the sample index rather than summed up, and in double, so that
    // rounding doesn't build up over a long ring.
    const double cycles = double(freq) / kSampleRate;
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        float mod = SinCycles(3.5 * cycles * i) * 2.2f * index.Next();
        // The modulator is in radians while SinCycles counts whole turns: a shift of 2.2 radians
        // becomes about 0.35 of a turn.
        float car = SinCycles(cycles * i + double(mod / kTwoPi));
        float env = perc.Next() * std::min(1.f, float(n - i) / 256.f);
        o.Add(i, car * env * gain);
    }
}

// Three harmonics at 1, 0.25 and 0.08 make the tone, with a little band-passed noise as breath.
// The breath band stays an octave above the written pitch and doesn't follow the vibrato.
void RenderFlute(Buffer& out, float start, float length, float freq, float gain, Noise& rng) {
    Adsr env{0.05f, 0.15f, 0.8f, 0.15f};
    int s0 = Samples(start), n = Samples(env.Length(length));
    float phase = 0.f;
    Svf breath;
    breath.Set(freq * 2.f, 2.f);
    float f = freq;
    const AdsrNote note(env, length);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        float t = float(i) * kSamplePeriod;
        if ((i & 15) == 0) f = freq * Vibrato(t, 0.2f, 4.8f, 0.18f);
        phase += f / kSampleRate;
        if (phase >= 1.f) phase -= 1.f;
        breath.Process(rng.Next());
        float s = SinCycles(phase) + 0.25f * SinCycles(2.f * phase) + 0.08f * SinCycles(3.f * phase) +
                  0.3f * breath.band;
        o.Add(i, s * note.At(t) * gain);
    }
}

// One bare oscillator whose hard edges are rounded by a fixed one-pole low-pass. Unlike
// RenderStack it starts at phase 0 and draws no noise, so the same arguments give the same
// samples.
void RenderChip(Buffer& out, float start, float length, float freq, float gain, Wave w, const Adsr& env,
                float vibDelay, float vibDepth, float cutoff) {
    int s0 = Samples(start), n = Samples(env.Length(length));
    float phase = 0.f;
    OnePole lp;
    lp.Set(cutoff);
    float f = freq;
    const AdsrNote note(env, length);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        float t = float(i) * kSamplePeriod;
        if ((i & 15) == 0) f = freq * Vibrato(t, vibDelay, 5.5f, vibDepth);
        phase += f / kSampleRate;
        if (phase >= 1.f) phase -= 1.f;
        o.Add(i, lp.Low(Osc(w, phase)) * note.At(t) * gain);
    }
}

// Adds a second oscillator at half the frequency, an octave below the note, for weight. The soft
// variant mixes triangle and sine and needs no filter; the other runs saw and square through a
// low-pass.
void RenderBass(Buffer& out, float start, float length, float freq, float gain, bool soft) {
    Adsr env = soft ? Adsr{0.01f, 0.35f, 0.45f, 0.08f} : Adsr{0.004f, 0.18f, 0.55f, 0.05f};
    int s0 = Samples(start), n = Samples(env.Length(length));
    float p1 = 0.f, p2 = 0.f;
    Svf f;
    const AdsrNote note(env, length);
    Buffer::Region o = out.At(s0, n);
    for (int i = 0; i < n; ++i) {
        float t = float(i) * kSamplePeriod;
        p1 += freq / kSampleRate;
        if (p1 >= 1.f) p1 -= 1.f;
        p2 += 0.5f * freq / kSampleRate;
        if (p2 >= 1.f) p2 -= 1.f;
        float e = note.At(t);
        float s;
        if (soft) {
            s = Osc(Wave::Triangle, p1) * 0.8f + SinCycles(p2) * 0.35f;
            o.Add(i, s * e * gain);
        } else {
            s = Osc(Wave::Saw, p1) * 0.7f + Osc(Wave::Square, p2) * 0.3f;
            // The cutoff has a contour of its own on top of a 220 Hz base, independent of the
            // loudness envelope, so the pluck at the front of the note doesn't depend on how long
            // it is held.
            if ((i & 7) == 0) f.Set(220.f + 1300.f * Perc(t, 0.09f), 1.4f);
            f.Process(s);
            o.Add(i, f.low * e * gain);
        }
    }
}

} // namespace

// Velocity scales only the gain and leaves the timbre alone. The factor in front of it balances
// the instruments against each other before a song's own group gains apply.
void RenderNote(Buffer& out, Inst inst, float start, float length, float freq, float velocity, Noise& rng) {
    float g = velocity;
    switch (inst) {
    case Inst::Square:
        RenderChip(out, start, length, freq, 0.22f * g, Wave::Pulse25, Adsr{0.006f, 0.12f, 0.65f, 0.07f},
                   0.16f, 0.22f, 5200.f);
        break;
    case Inst::Arp:
        // A vibrato depth of 0 keeps the pitch steady, whatever the delay says; Pad does the same.
        RenderChip(out, start, length, freq, 0.13f * g, Wave::Square, Adsr{0.003f, 0.09f, 0.15f, 0.04f}, 9.f,
                   0.f, 3800.f);
        break;
    case Inst::Brass:
        RenderStack<Wave::Saw, 2>(out, start, length, freq, 0.32f * g, 6.f, Adsr{0.03f, 0.2f, 0.7f, 0.12f},
                                  500.f, 3200.f, 0.22f, 0.2f, rng);
        break;
    case Inst::Pad:
        RenderStack<Wave::Saw, 3>(out, start, length, freq, 0.16f * g, 9.f, Adsr{0.35f, 0.5f, 0.8f, 0.6f},
                                  700.f, 1400.f, 9.f, 0.f, rng);
        break;
    case Inst::Strings:
        RenderStack<Wave::Saw, 3>(out, start, length, freq, 0.2f * g, 7.f, Adsr{0.09f, 0.3f, 0.85f, 0.25f},
                                  1200.f, 3600.f, 0.25f, 0.12f, rng);
        break;
    case Inst::Choir:
        RenderStack<Wave::Triangle, 3>(out, start, length, freq, 0.2f * g, 12.f,
                                       Adsr{0.25f, 0.4f, 0.9f, 0.5f}, 900.f, 2200.f, 0.3f, 0.15f, rng);
        break;
    case Inst::Flute:
        RenderFlute(out, start, length, freq, 0.28f * g, rng);
        break;
    case Inst::Bell:
        RenderBell(out, start, length, freq, 0.2f * g);
        break;
    case Inst::Pluck:
        RenderPluck(out, start, length, freq, 0.5f * g, rng);
        break;
    case Inst::Bass:
        RenderBass(out, start, length, freq, 0.5f * g, false);
        break;
    case Inst::SoftBass:
        RenderBass(out, start, length, freq, 0.45f * g, true);
        break;
    }
}

// Builds each drum from pitch sweeps and filtered noise with lengths of their own, so a hit has no
// duration to pass. Hits just add up: a closed hat doesn't cut short an open one that still rings.
void RenderDrum(Buffer& out, Drum drum, float start, float v, Noise& rng) {
    switch (drum) {
    case Drum::Kick:
        AddSweep(out, start, 0.35f, 170.f, 46.f, 0.07f, Wave::Sine, 0.9f * v, 0.16f);
        AddNoiseSweep(out, rng, start, 0.02f, 3000.f, 1500.f, 1.f, 0.25f * v, 0.001f, 0.004f);
        break;
    case Drum::Snare:
        AddSweep(out, start, 0.15f, 230.f, 180.f, 0.05f, Wave::Triangle, 0.35f * v, 0.05f);
        AddNoiseSweep(out, rng, start, 0.25f, 4500.f, 3000.f, 0.7f, 0.9f * v, 0.001f, 0.07f);
        break;
    case Drum::HatClosed:
        AddNoiseSweep(out, rng, start, 0.06f, 9000.f, 9000.f, 1.5f, 0.35f * v, 0.001f, 0.014f);
        break;
    case Drum::HatOpen:
        AddNoiseSweep(out, rng, start, 0.35f, 8500.f, 8000.f, 1.5f, 0.3f * v, 0.002f, 0.11f);
        break;
    case Drum::Crash:
        AddNoiseSweep(out, rng, start, 1.6f, 6000.f, 4500.f, 0.6f, 0.45f * v, 0.003f, 0.5f);
        break;
    case Drum::TomLow:
        AddSweep(out, start, 0.4f, 150.f, 85.f, 0.2f, Wave::Sine, 0.7f * v, 0.14f);
        break;
    case Drum::TomHigh:
        AddSweep(out, start, 0.3f, 230.f, 150.f, 0.15f, Wave::Sine, 0.6f * v, 0.11f);
        break;
    case Drum::Clap:
        // Three short bursts at 0, 11 and 22 ms imitate hands that don't quite meet; the longer
        // burst at 33 ms is the tail.
        for (int k = 0; k < 3; ++k)
            AddNoiseSweep(out, rng, start + 0.011f * float(k), 0.03f, 1400.f, 1300.f, 1.2f, 0.7f * v, 0.001f,
                          0.006f);
        AddNoiseSweep(out, rng, start + 0.033f, 0.2f, 1300.f, 1100.f, 1.2f, 0.6f * v, 0.001f, 0.05f);
        break;
    case Drum::Shaker:
        AddNoiseSweep(out, rng, start, 0.09f, 6500.f, 6500.f, 1.2f, 0.25f * v, 0.012f, 0.025f);
        break;
    case Drum::Timpani:
        // The second sweep starts at 138 Hz, one and a half times 92, so the drum is heard with a
        // fifth above its base tone.
        AddSweep(out, start, 1.2f, 92.f, 86.f, 0.3f, Wave::Sine, 0.8f * v, 0.45f);
        AddSweep(out, start, 0.8f, 138.f, 130.f, 0.3f, Wave::Sine, 0.3f * v, 0.25f);
        AddNoiseSweep(out, rng, start, 0.08f, 500.f, 300.f, 0.8f, 0.4f * v, 0.002f, 0.02f);
        break;
    }
}

Song::Song(float bpm, int bars, int beatsPerBar, uint32_t seed)
    : bpm_(bpm), bars_(bars), beatsPerBar_(beatsPerBar), seed_(seed) {}

// The kind field holds an Inst or a Drum value, and the flag in front tells which. Times are
// converted here: at 120 bpm, beat 2 is stored as 1 second.
void Song::Note(Inst inst, float beat, float lengthBeats, int midi, float velocity) {
    events_.push_back(
        {false, int(inst), Seconds(beat), Seconds(lengthBeats), MidiToHz(float(midi)), velocity});
}

void Song::Hit(Drum drum, float beat, float velocity) {
    events_.push_back({true, int(drum), Seconds(beat), 0.f, 0.f, velocity});
}

// Keeps one pending note and writes it only when a new note, a rest or the end of the line closes
// it, since its length isn't known sooner. With 4 beats and 8 steps to a bar, "C5 . . -" becomes
// one C5 of 1.5 beats.
int Song::Melody(Inst inst, int bar, int stepsPerBar, std::string_view line, float velocity, int transpose) {
    float stepBeats = float(beatsPerBar_) / float(stepsPerBar);
    int step = 0, noteStart = -1, notePitch = -1;
    auto flush = [&](int end) {
        // A pitch of -1 means nothing is pending. ParsePitch returns the same value for a name it
        // can't read, so such a token is silent but still takes its step.
        if (notePitch >= 0)
            Note(inst, float(bar * beatsPerBar_) + float(noteStart) * stepBeats,
                 float(end - noteStart) * stepBeats, notePitch + transpose, velocity);
        notePitch = -1;
    };
    size_t i = 0;
    int barStart = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == '|') {
            // Bars are checked at each separator and once more after the loop, so separators
            // belong between bars only: one at either end of the line would count an empty bar as
            // an error.
            if (step - barStart != stepsPerBar) ++layoutErrors_;
            // Counting restarts from the actual step, so one bar of the wrong length isn't
            // reported again for the bars after it.
            barStart = step;
            ++i;
            continue;
        }
        if (i >= line.size()) break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '|')
            ++j;
        std::string_view tok = line.substr(i, j - i);
        i = j;
        // Holding needs no action: the step advances below and the pending note grows with it.
        // After a rest it prolongs the silence.
        if (tok == ".") {
        } else if (tok == "-") {
            flush(step);
        } else {
            flush(step);
            notePitch = ParsePitch(tok);
            noteStart = step;
        }
        ++step;
    }
    flush(step);
    if (step - barStart != stepsPerBar) ++layoutErrors_;
    // Rounds up to whole bars: 12 steps at 8 per bar take two. An empty line returns the starting
    // bar itself.
    return bar + (step + stepsPerBar - 1) / stepsPerBar;
}

// The pattern's length sets the grid: 16 characters in a bar of 4 beats are a quarter beat apart,
// 12 make triplets. An empty pattern adds nothing.
void Song::Beat(Drum drum, int bar, int count, std::string_view pattern, float velocity) {
    int steps = int(pattern.size());
    for (int b = 0; b < count; ++b)
        for (int s = 0; s < steps; ++s) {
            // Every character takes a step, and whatever is neither "." nor "o" is a full hit, so
            // patterns can't contain spaces for layout.
            if (pattern[size_t(s)] == '.') continue;
            float v = pattern[size_t(s)] == 'o' ? velocity * 0.55f : velocity;
            Hit(drum, float((bar + b) * beatsPerBar_) + float(s) * float(beatsPerBar_) / float(steps), v);
        }
}

void Song::SetGain(Inst inst, float gain) {
    groups_[int(inst)].gain = gain;
}

void Song::SetEcho(Inst inst, float delayBeats, float feedback, float mix) {
    Group& g = groups_[int(inst)];
    g.echoBeats = delayBeats;
    g.echoFeedback = feedback;
    g.echoMix = mix;
}

uint64_t Song::Fingerprint() const {
    uint64_t h = 1469598103934665603ull;
    // Hashes values field by field. Hashing a whole Event would take in the padding after its
    // bool, whose bytes are not defined and could differ between equal songs.
    auto mix = [&h](const auto& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(v); ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(bpm_), mix(bars_), mix(beatsPerBar_), mix(seed_), mix(drumGain_);
    // Events count in the order they were added, which Render depends on too. Only the song's data
    // enters; changed synthesis code leaves the value as it was.
    for (const Event& e : events_)
        mix(e.drum), mix(e.kind), mix(e.start), mix(e.length), mix(e.freq), mix(e.velocity);
    for (const Group& g : groups_)
        mix(g.gain), mix(g.echoBeats), mix(g.echoFeedback), mix(g.echoMix);
    return h;
}

std::vector<int16_t> Song::Render() {
    int loop = Samples(Seconds(lengthBeats()));
    Buffer master(loop);
    Noise rng(seed_);
    // Instruments render into their own group so that each can carry its echo. One buffer
    // serves every group: its memory is touched once.
    Buffer part;
    part.Reserve(loop + kSampleRate * 4); // every note and its release tail, without regrowing
    for (int g = 0; g < kGroups; ++g) {
        part.Resize(0);
        for (const Event& e : events_)
            if (!e.drum && e.kind == g) RenderNote(part, Inst(g), e.start, e.length, e.freq, e.velocity, rng);
        if (part.size() == 0) continue;
        // Pads a short part to the full loop, because the echo below reads every sample of it.
        part.Resize(std::max(part.size(), loop));
        // Folding comes before the echo, so tails that cross the seam are echoed like the rest.
        WrapLoop(part, loop);
        const Group& grp = groups_[g];
        if (grp.echoMix > 0.f) {
            // A circular delay run over three periods settles to the looping steady state.
            const int d = Samples(Seconds(grp.echoBeats)) % loop;
            Buffer wet(loop);
            for (int pass = 0; pass < 3; ++pass)
                for (int i = 0; i < loop; ++i) {
                    const int j = i >= d ? i - d : i - d + loop;
                    wet[i] = part[j] + grp.echoFeedback * wet[j];
                }
            // The echo is added only once it is finished, since the passes above still read the
            // dry part.
            for (int i = 0; i < loop; ++i)
                part[i] += wet[i] * grp.echoMix;
        }
        master.Mix(part, 0, grp.gain);
    }
    Buffer drums;
    drums.Reserve(loop + kSampleRate * 2);
    // Drums get no echo and are rendered last, from wherever the instruments left the noise
    // generator.
    for (const Event& e : events_)
        if (e.drum) RenderDrum(drums, Drum(e.kind), e.start, e.velocity, rng);
    if (drums.size() > 0) {
        drums.Resize(std::max(drums.size(), loop));
        WrapLoop(drums, loop);
        master.Mix(drums, 0, drumGain_);
    }
    return ToPcm(master, 0.82f, 0.f);
}

int ParsePitch(std::string_view name) {
    if (name.size() < 2) return -1;
    // Semitones above C, listed from A because the letter is the index.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    char l = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (l < 'A' || l > 'G') return -1;
    int semis = base[l - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semis += 1, ++i;
    else if (name[i] == 'b')
        semis -= 1, ++i;
    // A letter and accidental without an octave, such as "C#", is rejected here.
    if (i >= name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    // "F#4" gives (4 + 1) * 12 + 6 = 66. The octave belongs to the letter, so "Cb4" is 59, just
    // below C4.
    return (octave + 1) * 12 + semis;
}

std::vector<int> ChordTones(std::string_view symbol, int baseOctave) {
    size_t q = 1;
    if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) q = 2;
    // ParsePitch does the checking, and an unreadable root ends the function here. That must stay
    // ahead of the substr below, which would throw for an empty symbol.
    int root = ParsePitch(std::string(symbol.substr(0, q)) + std::to_string(baseOctave));
    if (root < 0) return {};
    std::string_view kind = symbol.substr(q);
    std::vector<int> iv;
    // "F#m7" with base octave 3 has root 54 and yields 54, 57, 61, 64. A suffix not listed here
    // falls back to a major triad.
    if (kind == "m")
        iv = {0, 3, 7};
    else if (kind == "7")
        iv = {0, 4, 7, 10};
    else if (kind == "m7")
        iv = {0, 3, 7, 10};
    else if (kind == "maj7")
        iv = {0, 4, 7, 11};
    else if (kind == "dim")
        iv = {0, 3, 6, 9};
    else if (kind == "sus4")
        iv = {0, 5, 7};
    else if (kind == "add9")
        iv = {0, 4, 7, 14};
    else
        iv = {0, 4, 7};
    for (int& v : iv)
        v += root;
    return iv;
}

} // namespace rw::sound
