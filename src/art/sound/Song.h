#pragma once
#include "art/sound/Synth.h"
#include <string>
#include <string_view>
#include <vector>

namespace rw::sound {

enum class Inst { Square, Brass, Flute, Bell, Pluck, Arp, Bass, SoftBass, Pad, Strings, Choir };
enum class Drum { Kick, Snare, HatClosed, HatOpen, Crash, TomLow, TomHigh, Clap, Shaker, Timpani };

// A looping piece: notes and drum hits on a beat grid, rendered per instrument group,
// mixed, and folded so that the end runs into the start without a seam.
class Song {
public:
    Song(float bpm, int bars, int beatsPerBar, uint32_t seed);

    float Seconds(float beat) const { return beat * 60.f / bpm_; }
    int beatsPerBar() const { return beatsPerBar_; }
    float lengthBeats() const { return float(bars_ * beatsPerBar_); }

    void Note(Inst inst, float beat, float lengthBeats, int midi, float velocity = 1.f);
    void Hit(Drum drum, float beat, float velocity = 1.f);

    // Tracker lines: one token per step ("C5", "F#4", "Bb3"; "." holds the previous note,
    // "-" rests; "|" is ignored and only marks bars). Starts at `bar`; returns the bar after.
    int Melody(Inst inst, int bar, int stepsPerBar, std::string_view line, float velocity = 1.f,
               int transpose = 0);
    // Drum lines of one bar: "x" hit, "o" soft hit, "." nothing; repeated for `count` bars.
    void Beat(Drum drum, int bar, int count, std::string_view pattern, float velocity = 1.f);

    // Global effects per group.
    void SetGain(Inst inst, float gain);
    void SetEcho(Inst inst, float delayBeats, float feedback, float mix);
    void SetDrumGain(float gain) { drumGain_ = gain; }

    // Whole loop as 16-bit PCM.
    std::vector<int16_t> Render();
    // Changes with every note, hit and setting of the piece (rendered clips are cached by it).
    uint64_t Fingerprint() const;

    // Bars of tracker lines whose step count did not match; a composing mistake shifts
    // every later note, so the tests require this to stay 0.
    int layoutErrors() const { return layoutErrors_; }

private:
    struct Event {
        bool drum;
        int kind;
        float start, length, freq, velocity;
    };
    struct Group {
        float gain = 1.f;
        float echoBeats = 0, echoFeedback = 0, echoMix = 0;
    };
    float bpm_;
    int bars_, beatsPerBar_;
    uint32_t seed_;
    int layoutErrors_ = 0;
    float drumGain_ = 0.8f;
    std::vector<Event> events_;
    Group groups_[11];
};

// "C4" = 60; sharps "#", flats "b". Returns -1 for anything else.
int ParsePitch(std::string_view name);
// Chord tones (midi) of a symbol like "Am", "F#m7", "Bb", "E7", "Cmaj7", "Bdim", "Dsus4"
// with its root in the octave starting at `baseOctave`.
std::vector<int> ChordTones(std::string_view symbol, int baseOctave);

// Renders one note of an instrument into `out` (used by the songs and by the fanfares).
void RenderNote(Buffer& out, Inst inst, float start, float length, float freq, float velocity, Noise& rng);
void RenderDrum(Buffer& out, Drum drum, float start, float velocity, Noise& rng);

} // namespace rw::sound
