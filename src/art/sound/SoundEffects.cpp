/*
 * Synthesizes the short effects from a table that maps a name to a recipe, a function that adds
 * sweeps, noise, bells or instrument notes to an empty buffer. RenderSoundEffect looks the recipe
 * up, runs it with a noise generator seeded from the name, and converts the result at the level
 * PeakOf gives. Gains inside a recipe therefore balance its layers against each other, while
 * loudness between effects is set in PeakOf. Families such as slashes, blows and fanfares share a
 * helper and differ in weight or notes.
 */
#include "art/sound/SoundEffects.h"

#include "art/sound/Song.h"
#include "art/sound/Synth.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace rw::sound {

namespace {

using Recipe = std::function<void(Buffer&, Noise&)>;

// A short tone with a quick attack and exponential decay.
void Blip(Buffer& b, float at, float freq, float length, Wave w, float gain, float decay) {
    // Equal start and end frequencies and a sweep time of 0 hold the pitch still.
    AddSweep(b, at, length, freq, freq, 0.f, w, gain, decay);
}

// Swish: band-passed noise whose centre falls, plus an optional metallic edge and body thump.
void Slash(Buffer& b, Noise& n, float weight) {
    // Weight runs from 0 to 4 in the recipes, which stretches the swish from 0.16 to 0.44 s.
    float len = 0.16f + 0.07f * weight;
    // Heavier swings are darker as well as longer: at weight 4 the centre falls from 4100 to 580
    // Hz instead of from 6500 to 900.
    AddNoiseSweep(b, n, 0.f, len, 6500.f - 600.f * weight, 900.f - 80.f * weight, 1.4f, 1.f, 0.04f,
                  0.05f + 0.015f * weight);
    AddNoiseSweep(b, n, 0.02f, len, 3000.f, 500.f, 0.8f, 0.35f + 0.1f * weight, 0.03f, 0.06f);
    if (weight >= 2.f)
        AddBell(b, 0.05f, 2400.f - 150.f * weight, {{1.f, 0.12f, 0.08f}, {2.76f, 0.06f, 0.05f}}, 1.f);
    // The thump's gain counts from weight 2, so it is 0.25 at weight 3 and 0.5 at weight 4.
    // Lowering the threshold below 2 would turn the gain negative.
    if (weight >= 3.f)
        AddSweep(b, 0.06f, 0.25f, 140.f, 60.f, 0.12f, Wave::Sine, 0.25f * (weight - 2.f), 0.08f);
}

// Impact: a pitched thump, a crunch of noise and (heavier) a grinding low square.
void Hit(Buffer& b, Noise& n, float weight) {
    // From weight 0 to 4 the thump starts lower, at 120 instead of 180 Hz, and its decay time
    // grows from 0.06 to 0.16 s, which makes the blow feel bigger without changing its gain.
    AddSweep(b, 0.f, 0.18f + 0.08f * weight, 180.f - 15.f * weight, 45.f, 0.1f, Wave::Sine, 0.9f,
             0.06f + 0.025f * weight);
    AddNoiseSweep(b, n, 0.f, 0.08f + 0.05f * weight, 2500.f, 700.f, 0.7f, 0.8f, 0.001f,
                  0.025f + 0.015f * weight);
    // Length, gain and decay all scale with weight, so this layer is twice as long and twice as
    // strong at weight 4 as at weight 2.
    if (weight >= 2.f)
        AddSweep(b, 0.f, 0.12f * weight, 95.f, 40.f, 0.1f * weight, Wave::Square, 0.12f * weight,
                 0.05f * weight);
}

// Crackle: sparse random pops of very short band-passed noise.
void Crackle(Buffer& b, Noise& n, float start, float length, int pops, float gain) {
    for (int i = 0; i < pops; ++i) {
        // Time and pitch are drawn in statements of their own. As arguments of one call they could
        // be evaluated in either order, and the same seed could give different pops.
        float at = start + n.Unit() * length;
        float c = n.Range(1500.f, 5500.f);
        AddNoiseSweep(b, n, at, 0.012f, c, c * 0.8f, 2.f, gain * n.Range(0.4f, 1.f), 0.0005f, 0.003f);
    }
}

// Bubbles: short sine chirps that rise, like air escaping through water.
void Bubbles(Buffer& b, Noise& n, float start, float length, int count, float lo, float hi, float gain) {
    for (int i = 0; i < count; ++i) {
        float at = start + n.Unit() * length;
        float f = n.Range(lo, hi);
        // The pitch climbs to 1.9 times its start, almost an octave, within 50 of the chirp's 60
        // ms.
        AddSweep(b, at, 0.06f, f, f * 1.9f, 0.05f, Wave::Sine, gain * n.Range(0.5f, 1.f), 0.02f);
    }
}

// Plays a line of (start in seconds, midi note) pairs on brass, doubled an octave higher by a
// quieter square. The last note is held for lastLen, and the chord and a crash come in with it.
void Fanfare(Buffer& b, Noise& n, const std::vector<std::pair<float, int>>& notes, float noteLen,
             float lastLen, const std::vector<int>& chord) {
    for (size_t i = 0; i < notes.size(); ++i) {
        bool last = i + 1 == notes.size();
        RenderNote(b, Inst::Brass, notes[i].first, last ? lastLen : noteLen, MidiToHz(float(notes[i].second)),
                   1.f, n);
        RenderNote(b, Inst::Square, notes[i].first, last ? lastLen : noteLen,
                   MidiToHz(float(notes[i].second + 12)), 0.5f, n);
    }
    // Requires at least one note, since back() on an empty vector is undefined.
    float end = notes.back().first;
    for (int m : chord)
        RenderNote(b, Inst::Strings, end, lastLen, MidiToHz(float(m)), 0.6f, n);
    RenderDrum(b, Drum::Crash, end, 0.35f, n);
}

// Filled on the first call; C++ runs the initialization of a local static once even if several
// threads arrive together. The recipes capture nothing and draw chance only from the Noise passed
// in, so they keep no state between runs.
const std::unordered_map<std::string, Recipe>& Recipes() {
    // Never destroyed: the audio worker may still be rendering while the process exits.
    static const auto& table = *new std::unordered_map<std::string, Recipe>{
        // Taps: soft clicks of different colour for buttons.
        {"tap1",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 0.012f, 4000.f, 3000.f, 1.f, 0.4f, 0.0005f, 0.003f);
             Blip(b, 0.f, 1800.f, 0.05f, Wave::Sine, 0.8f, 0.012f);
         }},
        {"tap2",
         [](Buffer& b, Noise&) {
             Blip(b, 0.f, 1320.f, 0.05f, Wave::Triangle, 0.7f, 0.015f);
             // The second blip is a fourth higher, 1760 against 1320 Hz, and enters before the
             // first has ended, so the two read as one rising click.
             Blip(b, 0.045f, 1760.f, 0.07f, Wave::Triangle, 0.8f, 0.02f);
         }},
        {"tap3",
         [](Buffer& b, Noise& n) {
             Blip(b, 0.f, 950.f, 0.06f, Wave::Sine, 0.8f, 0.016f);
             AddNoiseSweep(b, n, 0.f, 0.015f, 2500.f, 2000.f, 2.f, 0.4f, 0.0005f, 0.004f);
         }},
        {"tap4",
         [](Buffer& b, Noise&) { AddSweep(b, 0.f, 0.07f, 1300.f, 600.f, 0.04f, Wave::Sine, 0.9f, 0.025f); }},
        // Cancel: a low, slightly detuned buzz that sags.
        {"cancel",
         [](Buffer& b, Noise&) {
             // The two tones start 5 Hz apart and end 3 Hz apart; the slow beating between them is
             // the buzz.
             AddSweep(b, 0.f, 0.2f, 150.f, 110.f, 0.2f, Wave::Square, 0.4f, 0.12f);
             AddSweep(b, 0.f, 0.2f, 155.f, 113.f, 0.2f, Wave::Saw, 0.3f, 0.12f);
         }},
        {"gameresult",
         [](Buffer& b, Noise& n) {
             // The spacing between notes in seconds. The fifth note waits half a step longer, and
             // the last lands at 5 * 0.11 = 0.55 s.
             float q = 0.11f;
             Fanfare(b, n, {{0.f, 67}, {q, 72}, {2 * q, 76}, {3 * q, 79}, {4.5f * q, 76}, {5.f * q, 84}},
                     0.1f, 0.9f, {60, 64, 67, 72});
         }},
        // Game over: a slow falling minor line over a dying chord.
        {"gameover",
         [](Buffer& b, Noise& n) {
             const int line[] = {67, 66, 65, 64, 63, 59, 60};
             float t = 0.f;
             for (int i = 0; i < 7; ++i) {
                 float len = i == 6 ? 1.2f : 0.26f;
                 RenderNote(b, Inst::Square, t, len * 0.9f, MidiToHz(float(line[i])), i == 6 ? 0.9f : 1.4f,
                            n);
                 RenderNote(b, Inst::Pad, t, len, MidiToHz(float(line[i] - 12)), 0.8f, n);
                 // The first six notes start 0.28 s apart and the last adds nothing, so t stays at
                 // its start, 6 * 0.28 = 1.68 s. The chord and the timpani after the loop rely on
                 // this to strike together with it.
                 t += len > 1.f ? 0.f : 0.28f;
             }
             for (int m : {48, 51, 55})
                 RenderNote(b, Inst::Strings, t, 1.2f, MidiToHz(float(m)), 0.3f, n);
             RenderDrum(b, Drum::Timpani, t, 0.35f, n);
         }},
        // Coin: the classic two-step bright chime, with a bell partial on top.
        {"coinget",
         [](Buffer& b, Noise&) {
             // Two notes a fourth apart, midi 83 and 88, with the bell an octave above the second
             // and starting along with it.
             Blip(b, 0.f, MidiToHz(83), 0.07f, Wave::Square, 0.3f, 0.05f);
             Blip(b, 0.065f, MidiToHz(88), 0.35f, Wave::Square, 0.3f, 0.12f);
             AddBell(b, 0.065f, MidiToHz(100), {{1.f, 0.3f, 0.15f}, {2.01f, 0.1f, 0.08f}}, 1.f);
         }},
        {"itemget",
         [](Buffer& b, Noise& n) {
             const int up[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i)
                 RenderNote(b, Inst::Arp, 0.06f * float(i), i == 3 ? 0.25f : 0.06f, MidiToHz(float(up[i])),
                            2.f, n);
         }},
        {"rareitemget",
         [](Buffer& b, Noise& n) {
             const int up[] = {72, 76, 79, 83, 84, 88, 91, 96};
             // Each arpeggio note carries a bell an octave higher. The last starts at 0.35 s, and
             // the string chord follows at 0.4 s, one step later.
             for (int i = 0; i < 8; ++i) {
                 RenderNote(b, Inst::Arp, 0.05f * float(i), 0.06f, MidiToHz(float(up[i])), 1.8f, n);
                 AddBell(b, 0.05f * float(i), MidiToHz(float(up[i] + 12)), {{1.f, 0.12f, 0.25f}}, 1.f);
             }
             for (int m : {72, 76, 79, 83})
                 RenderNote(b, Inst::Strings, 0.4f, 0.5f, MidiToHz(float(m)), 0.7f, n);
         }},
        // Drinking a potion: two gulps rising, then a little sparkle.
        {"itemuse",
         [](Buffer& b, Noise& n) {
             AddSweep(b, 0.f, 0.1f, 250.f, 600.f, 0.08f, Wave::Sine, 0.8f, 0.05f);
             AddSweep(b, 0.12f, 0.1f, 300.f, 750.f, 0.08f, Wave::Sine, 0.8f, 0.05f);
             Bubbles(b, n, 0.22f, 0.15f, 4, 1500.f, 2500.f, 0.3f);
         }},
        // Recovery: a shimmering upward sweep of bells over a soft chord.
        {"recovery",
         [](Buffer& b, Noise& n) {
             // The odd steps are raised by a semitone, so the line climbs by 3 and 1 in turn: 72,
             // 75, 76, 79, 80 and on up to 91.
             for (int i = 0; i < 10; ++i)
                 AddBell(b, 0.05f * float(i), MidiToHz(float(72 + 2 * i + (i % 2))),
                         {{1.f, 0.18f, 0.25f}, {3.f, 0.04f, 0.1f}}, 1.f);
             for (int m : {72, 76, 79})
                 RenderNote(b, Inst::Pad, 0.f, 0.6f, MidiToHz(float(m)), 1.f, n);
         }},
        {"lvup",
         [](Buffer& b, Noise& n) {
             // A shorter spacing than in gameresult: the top note arrives after 4 * 0.08 = 0.32 s.
             float q = 0.08f;
             Fanfare(b, n, {{0.f, 67}, {q, 72}, {2 * q, 76}, {3 * q, 79}, {4 * q, 84}}, 0.07f, 0.6f,
                     {64, 67, 72});
         }},
        {"slash1", [](Buffer& b, Noise& n) { Slash(b, n, 0.f); }},
        {"slash2", [](Buffer& b, Noise& n) { Slash(b, n, 1.f); }},
        {"slash3", [](Buffer& b, Noise& n) { Slash(b, n, 2.f); }},
        {"slash4", [](Buffer& b, Noise& n) { Slash(b, n, 3.f); }},
        {"slash5", [](Buffer& b, Noise& n) { Slash(b, n, 4.f); }},
        {"smallattack", [](Buffer& b, Noise& n) { Hit(b, n, 0.f); }},
        {"bigattack1", [](Buffer& b, Noise& n) { Hit(b, n, 1.f); }},
        {"bigattack2", [](Buffer& b, Noise& n) { Hit(b, n, 2.f); }},
        {"bigattack3",
         [](Buffer& b, Noise& n) {
             Hit(b, n, 3.f);
             // Slash takes no overall gain, so it is rendered into a buffer of its own and mixed
             // in at 0.45, beneath the blow.
             Buffer edge;
             Slash(edge, n, 2.f);
             b.Mix(edge, 0, 0.45f);
         }},
        {"bigattack4",
         [](Buffer& b, Noise& n) {
             Hit(b, n, 4.f);
             AddNoiseSweep(b, n, 0.f, 0.7f, 1500.f, 200.f, 0.6f, 0.5f, 0.002f, 0.25f);
         }},
        // Finishing blow: rising whoosh into a heavy impact with a long metallic ring.
        {"finish",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 0.25f, 400.f, 5000.f, 1.2f, 0.6f, 0.22f, 0.05f);
             // Hit starts at time 0 by design, so it is rendered apart and shifted into place. The
             // offset of 0.22 s equals the attack time of the whoosh, and the bell and crash use
             // it too; the four values must move together.
             Buffer hit;
             Hit(hit, n, 4.f);
             b.Mix(hit, Samples(0.22f));
             AddBell(b, 0.22f, 880.f, {{1.f, 0.25f, 0.5f}, {2.76f, 0.15f, 0.3f}, {5.4f, 0.08f, 0.15f}}, 1.f);
             RenderDrum(b, Drum::Crash, 0.22f, 0.6f, n);
         }},
        // Fire: a low roaring whoosh under crackles.
        {"fire1",
         [](Buffer& b, Noise& n) {
             // The roar's centre rises while 28 pops are scattered over the first half second.
             // fire2 stretches the same plan, with more pops and a falling saw beneath.
             AddNoiseSweep(b, n, 0.f, 0.6f, 300.f, 900.f, 0.6f, 0.8f, 0.08f, 0.2f);
             Crackle(b, n, 0.f, 0.5f, 28, 0.9f);
         }},
        {"fire2",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 1.0f, 200.f, 1200.f, 0.5f, 1.f, 0.15f, 0.35f);
             AddSweep(b, 0.f, 0.6f, 90.f, 50.f, 0.5f, Wave::Saw, 0.2f, 0.3f);
             Crackle(b, n, 0.f, 0.9f, 60, 1.f);
         }},
        // Thunder: an electric zap (a buzz jumping in pitch, chopped by a mains-like hum) on a
        // short crack, with a low rumble after it.
        {"thunder1",
         [](Buffer& b, Noise& n) {
             int len = Samples(0.42f);
             float phase = 0.f, hum = 0.f, f = 600.f;
             Buffer::Region o = b.At(0, len);
             for (int i = 0; i < len; ++i) {
                 // Jumps to a new random pitch every 300 samples, starting with the first. Only
                 // the step size changes while the phase runs on, so the wave itself doesn't break
                 // at a jump.
                 if (i % 300 == 0) f = n.Range(250.f, 1400.f);
                 phase += f / kSampleRate;
                 phase -= std::floor(phase);
                 hum += 75.f / kSampleRate;
                 hum -= std::floor(hum);
                 float t = float(i) / kSampleRate;
                 // Three factors: a 4 ms rise, an exponential decay, and a fade over the last 400
                 // samples. The fade matters because the decay alone still leaves about a tenth of
                 // the level at 0.42 s.
                 float env =
                     std::min(t / 0.004f, 1.f) * std::exp(-t / 0.18f) * std::min(1.f, float(len - i) / 400.f);
                 // The hum repeats 75 times a second, so each cycle of about 13 ms has 8 ms at
                 // full level and the rest at 0.35.
                 float chop = hum < 0.6f ? 1.f : 0.35f;
                 o.Add(i, Osc(Wave::Saw, phase) * env * chop * 0.8f);
             }
             AddNoiseSweep(b, n, 0.f, 0.05f, 5000.f, 2500.f, 0.7f, 0.35f, 0.0005f, 0.012f);
             AddNoiseSweep(b, n, 0.08f, 0.6f, 220.f, 80.f, 0.7f, 0.45f, 0.03f, 0.22f);
         }},
        // Water: a splash (noise burst falling from bright to dull) followed by bubbles.
        {"water1",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 0.35f, 3500.f, 700.f, 0.8f, 0.9f, 0.01f, 0.09f);
             Bubbles(b, n, 0.05f, 0.3f, 10, 500.f, 1400.f, 0.35f);
         }},
        {"water2",
         [](Buffer& b, Noise& n) {
             // The first noise swells for 0.3 s, and the splash and the bubbles begin at just that
             // moment, like a wave that builds and then breaks.
             AddNoiseSweep(b, n, 0.f, 0.8f, 700.f, 2500.f, 0.6f, 0.7f, 0.3f, 0.2f);
             AddNoiseSweep(b, n, 0.3f, 0.5f, 3500.f, 600.f, 0.8f, 0.9f, 0.01f, 0.15f);
             Bubbles(b, n, 0.3f, 0.55f, 22, 400.f, 1300.f, 0.35f);
         }},
        // Wind: noise through a resonant band-pass sweeping up and back down.
        {"wind1",
         [](Buffer& b, Noise& n) {
             // The rise and the fall are two overlapping sweeps that share 2500 Hz as their top.
             // The second fades in from 0.2 s while the first is still sounding, which hides the
             // join.
             AddNoiseSweep(b, n, 0.f, 0.3f, 500.f, 2500.f, 3.f, 0.8f, 0.2f, 0.2f);
             AddNoiseSweep(b, n, 0.2f, 0.35f, 2500.f, 600.f, 3.f, 0.6f, 0.05f, 0.15f);
         }},
        {"wind2",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 0.4f, 400.f, 3000.f, 4.f, 0.8f, 0.3f, 0.2f);
             AddNoiseSweep(b, n, 0.3f, 0.5f, 3000.f, 500.f, 4.f, 0.7f, 0.05f, 0.25f);
             AddSweep(b, 0.1f, 0.6f, 1400.f, 1900.f, 0.3f, Wave::Sine, 0.12f, 0.3f); // whistle
         }},
        // Ice: glassy inharmonic ring; ice2 adds shattering tinkles.
        {"ice1",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 0.03f, 7000.f, 5000.f, 1.f, 0.6f, 0.0005f, 0.008f);
             // Partials at 2.32, 4.25 and 6.8 times the base fall between the whole-number
             // harmonics, which makes the ring sound like glass rather than like a note. The
             // higher ones are weaker and die sooner.
             AddBell(b, 0.f, 1568.f,
                     {{1.f, 0.4f, 0.35f}, {2.32f, 0.25f, 0.25f}, {4.25f, 0.18f, 0.15f}, {6.8f, 0.1f, 0.1f}},
                     1.f);
         }},
        {"ice2",
         [](Buffer& b, Noise& n) {
             AddNoiseSweep(b, n, 0.f, 0.05f, 8000.f, 4000.f, 0.8f, 0.9f, 0.0005f, 0.015f);
             AddBell(b, 0.f, 1175.f, {{1.f, 0.35f, 0.3f}, {2.32f, 0.2f, 0.2f}, {4.25f, 0.15f, 0.12f}}, 1.f);
             for (int i = 0; i < 14; ++i)
                 AddBell(b, 0.02f + n.Unit() * 0.35f, n.Range(2500.f, 6000.f),
                         {{1.f, 0.12f, 0.04f}, {2.7f, 0.05f, 0.03f}}, 1.f);
         }},
        // Poison: a wobbling low tone under random bubbling.
        {"poison",
         [](Buffer& b, Noise& n) {
             int len = Samples(0.7f);
             float phase = 0.f;
             Buffer::Region o = b.At(0, len);
             for (int i = 0; i < len; ++i) {
                 float t = float(i) / kSampleRate;
                 // The frequency swings 20 percent either way nine times a second, between 112 and
                 // 168 Hz. Adding it up as phase keeps the wave continuous while the pitch moves.
                 phase += 140.f * (1.f + 0.2f * std::sin(kTwoPi * 9.f * t)) / kSampleRate;
                 phase -= std::floor(phase);
                 float env = std::min(t / 0.05f, 1.f) * std::exp(-t / 0.35f);
                 o.Add(i, Osc(Wave::Triangle, phase) * env * 0.35f);
             }
             Bubbles(b, n, 0.f, 0.6f, 18, 250.f, 700.f, 0.5f);
         }},
        // Talk: a soft, very short blip for each printed character.
        {"talk", [](Buffer& b, Noise&) { Blip(b, 0.f, 880.f, 0.045f, Wave::Triangle, 0.6f, 0.015f); }},
    };
    return table;
}

// Button and text sounds sit well under the battle sounds; heavier blows are louder.
float PeakOf(std::string_view name) {
    // The keys are views of string literals, which live as long as the program, so no copies are
    // needed. A name missing here is no error and gets 0.6.
    static const auto& peaks = *new std::unordered_map<std::string_view, float>{
        {"tap1", 0.4f},        {"tap2", 0.4f},        {"tap3", 0.4f},         {"tap4", 0.4f},
        {"talk", 0.3f},        {"slash1", 0.5f},      {"slash2", 0.53f},      {"slash3", 0.56f},
        {"slash4", 0.59f},     {"slash5", 0.62f},     {"smallattack", 0.55f}, {"bigattack1", 0.62f},
        {"bigattack2", 0.68f}, {"bigattack3", 0.72f}, {"bigattack4", 0.78f},  {"finish", 0.8f},
        {"thunder1", 0.75f},
    };
    auto it = peaks.find(name);
    return it == peaks.end() ? 0.6f : it->second;
}

} // namespace

// Sorted because a hash table's iteration order is unspecified and may change with the library or
// the entries; callers get the same order each time.
std::vector<std::string> SoundEffectNames() {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Recipes())
        out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int16_t> RenderSoundEffect(std::string_view name) {
    const auto& table = Recipes();
    auto it = table.find(std::string(name));
    // An unknown name gives an empty result instead of an error.
    if (it == table.end()) return {};
    // Each effect has its own noise seed derived from its name, so effects never depend on
    // the order in which they were rendered.
    uint32_t seed = 2166136261u;
    // Each character is mixed in as an unsigned byte, so the seed is the same whether char is
    // signed or not. Renaming an effect changes its noise, and with it the places of its random
    // pops and bubbles.
    for (char c : name)
        seed = (seed ^ uint8_t(c)) * 16777619u;
    Noise rng(seed);
    Buffer b;
    it->second(b, rng);
    return ToPcm(b, PeakOf(name));
}

} // namespace rw::sound
