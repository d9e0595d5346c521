/*
 * Composes the six music tracks as scores, without rendering any sound. Each track function fills
 * a Song from short text patterns: melody first, then bass, broken chords and held chords, then
 * drums and mix gains. The helpers turn a chord string into notes at one chord per bar, so the
 * parts of a section must start at the same bar and share its chord string to stay in harmony. A
 * section is eight bars, and each track ends on the dominant of its opening chord, which leads
 * back into the repeat.
 */
#include "art/sound/Tracks.h"

#include "art/sound/Song.h"

#include <sstream>
#include <string>

namespace rw::sound {

namespace {

// Splits on whitespace and drops a "|" that stands alone, so bar lines in a pattern only help the
// reader. A "|" glued to another token would stay part of it.
std::vector<std::string> Split(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string tok;
    while (in >> tok)
        if (tok != "|") out.push_back(tok);
    return out;
}

// Chord tone k of a chord, climbing by octaves past the last tone.
int Tone(const std::vector<int>& tones, int k) {
    // With a three-note chord, k = 4 gives tones[4 % 3] + 12 * (4 / 3), the second tone an octave
    // up; with four notes, k = 3 is still the chord's own fourth tone. The chord must not be
    // empty, since n is the divisor.
    int n = int(tones.size());
    return tones[size_t(k % n)] + 12 * (k / n);
}

// One held chord per bar.
void Pads(Song& s, Inst inst, int bar, std::string_view chords, int octave, float vel) {
    // The number of chord names decides how many bars are filled, counting up from `bar`.
    for (const std::string& c : Split(chords)) {
        for (int t : ChordTones(c, octave))
            s.Note(inst, float(bar * s.beatsPerBar()), float(s.beatsPerBar()), t, vel);
        ++bar;
    }
}

// Broken chords: each character of `pattern` is one step, a digit picks a chord tone.
void Arpeggio(Song& s, Inst inst, int bar, std::string_view chords, std::string_view pattern, int octave,
              float vel, float noteSteps = 1.f) {
    // The pattern spans exactly one bar: 16 characters over 4 beats make steps of 0.25 beat, 6
    // over 3 beats steps of 0.5. A noteSteps above 1 lets a note ring over the next step, one
    // below 1 leaves a gap.
    float step = float(s.beatsPerBar()) / float(pattern.size());
    for (const std::string& c : Split(chords)) {
        auto tones = ChordTones(c, octave);
        // A character that is not a digit still uses up its step, so "0.2." sounds on steps 0 and
        // 2 only.
        for (size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] >= '0' && pattern[i] <= '9')
                s.Note(inst, float(bar * s.beatsPerBar()) + step * float(i), step * noteSteps,
                       Tone(tones, pattern[i] - '0'), vel);
        ++bar;
    }
}

// Bass figure per bar: tokens R (root), 3, 5, 8 (octave), L (fifth below), "." hold, "-" rest.
void BassLine(Song& s, Inst inst, int bar, std::string_view chords, std::string_view pattern, int octave,
              float vel) {
    auto toks = Split(pattern);
    // Counted in tokens, not characters: holds and rests take a full step too.
    float step = float(s.beatsPerBar()) / float(toks.size());
    for (const std::string& c : Split(chords)) {
        auto tones = ChordTones(c, octave);
        int root = tones[0];
        for (size_t i = 0; i < toks.size(); ++i) {
            const std::string& t = toks[i];
            if (t == "." || t == "-") continue;
            // Only "3" follows the chord's quality; "5", "8" and the fallback are fixed semitone
            // distances from the root. Any token not listed here ends in the fallback, so a
            // mistyped one plays the fifth below instead of resting.
            int pitch = t == "R"   ? root
                        : t == "3" ? tones[1]
                        : t == "5" ? root + 7
                        : t == "8" ? root + 12
                                   : root - 5;
            // Holds after the note lengthen it: in "R . 5 . 8 ." over 3 beats a step is 0.5, j - i
            // is 2 and each note lasts 2 * 0.5 * 0.92 = 0.92 beats, the factor leaving a small gap
            // before the next. The scan ends with the pattern, so a note cannot be held into the
            // next bar.
            size_t j = i + 1;
            while (j < toks.size() && toks[j] == ".")
                ++j;
            s.Note(inst, float(bar * s.beatsPerBar()) + step * float(i), step * float(j - i) * 0.92f, pitch,
                   vel);
        }
        ++bar;
    }
}

// A groove for `count` bars with a fill in the last bar of every eight.
struct Groove {
    // Each pattern describes one bar. An empty fillSnare turns fills off altogether, toms
    // included, while an empty fillTom leaves the fill to the snare.
    std::string_view kick, snare, hat, fillSnare, fillTom;
};
void Drums(Song& s, int bar, int count, const Groove& g, float vel = 1.f) {
    for (int b = bar; b < bar + count; ++b) {
        // Counted from the start of the track, not from `bar`, so fills land on bars 7, 15, 23 and
        // so close the eight-bar sections.
        bool fill = (b % 8) == 7 && !g.fillSnare.empty();
        s.Beat(Drum::Kick, b, 1, g.kick, vel);
        // The fill replaces the snare pattern only; kick and hat keep going beneath it. Writing
        // one bar per call is what allows the swap.
        s.Beat(Drum::Snare, b, 1, fill ? g.fillSnare : g.snare, vel);
        s.Beat(Drum::HatClosed, b, 1, g.hat, vel);
        if (fill && !g.fillTom.empty()) s.Beat(Drum::TomLow, b, 1, g.fillTom, vel);
        if (b % 8 == 0) s.Hit(Drum::Crash, float(b * s.beatsPerBar()), 0.8f * vel);
    }
}

} // namespace

// Bars 0-7 and 8-15 carry the same theme with different endings, and bars 16-23 a contrasting
// section over chordsB. The last chord, A7, pulls back to the opening D.
Song StageBgm1() {
    Song s(144.f, 24, 4, 101);
    const char* chordsA = "D A Bm G D A G A";
    const char* chordsB = "Em G D Bm Em G A A7";
    const char* headA =
        "D5 . F#5 . A5 . . F#5 | E5 . . C#5 E5 . A5 . | F#5 . . D5 B4 . D5 . | G5 . F#5 . E5 . D5 E5 | "
        "F#5 . A5 . D6 . . A5 | C#6 . B5 A5 E5 . A5 . ";
    int bar =
        s.Melody(Inst::Square, 0, 8, std::string(headA) + "| B5 . A5 G5 D5 . G5 F#5 | E5 . . . - - C#5 E5");
    // Melody hands back the bar after its last one, so the calls chain through bars 0, 8 and 16.
    // The 8 matches the eight tokens in each bar; headA holds six bars and each ending adds two,
    // which keeps the tune level with the eight chords.
    bar = s.Melody(Inst::Square, bar, 8, std::string(headA) + "| B5 . A5 G5 F#5 . E5 D5 | E5 . . . . . - -");
    s.Melody(Inst::Square, bar, 8,
             "B4 . E5 . G5 . F#5 E5 | D5 . B4 . G4 . . - | A4 . D5 . F#5 . E5 D5 | C#5 . B4 . F#5 . . - | "
             "G5 . F#5 E5 B5 . A5 G5 | F#5 . E5 D5 B4 . D5 . | E5 . . . C#5 . E5 . | A5 . . . G5 . E5 C#5");
    s.SetEcho(Inst::Square, 0.75f, 0.3f, 0.28f);
    // Both theme sections use chordsA, so their backing is written twice from the same patterns.
    for (int b : {0, 8}) {
        BassLine(s, Inst::Bass, b, chordsA, "R R 8 R 5 R 8 R", 2, 1.f);
        Arpeggio(s, Inst::Arp, b, chordsA, "0121312101213121", 4, 0.8f);
        Pads(s, Inst::Pad, b, chordsA, 4, 0.55f);
    }
    BassLine(s, Inst::Bass, 16, chordsB, "R . 8 R . R 5 8", 2, 1.f);
    Arpeggio(s, Inst::Arp, 16, chordsB, "0123012301230123", 4, 0.75f);
    Pads(s, Inst::Pad, 16, chordsB, 4, 0.6f);
    // The empty last pattern keeps toms out of the fills at bars 7, 15 and 23.
    Drums(s, 0, 24, {"x.......x.x.....", "....x.......x...", "x.o.x.o.x.o.x.o.", "....x...x.x.xxxx", ""});
    // Mix: the melody in front of the rhythm section.
    s.SetGain(Inst::Bass, 0.75f);
    s.SetDrumGain(0.65f);
    return s;
}

// Built like a theme played twice with its own endings plus a contrasting section, eight bars
// each; the closing E7 leads back to Am.
Song StageBgm2() {
    Song s(152.f, 24, 4, 202);
    const char* chordsA = "Am F G Em Am F G E";
    const char* chordsB = "Dm Am Dm E F G Am E7";
    const char* headA =
        "A4 . C5 . E5 . A5 . | G5 . F5 . E5 . C5 . | D5 . . B4 G4 . B4 D5 | E5 . . . - - E5 F5 | "
        "E5 . A5 . C6 . B5 A5 | G5 . F5 . A5 . C5 . ";
    int bar =
        s.Melody(Inst::Brass, 0, 8, std::string(headA) + "| B4 . D5 . G5 . F5 D5 | E5 . . . G#5 . B5 .");
    bar = s.Melody(Inst::Brass, bar, 8, std::string(headA) + "| B4 . D5 . G5 . B5 . | G#5 . . . E5 . . -");
    s.Melody(Inst::Brass, bar, 8,
             "F5 . . E5 D5 . A4 . | C5 . . B4 A4 . E5 . | F5 . A5 . D6 . C6 A5 | G#5 . . . E5 . . - | "
             "A5 . . G5 F5 . C5 . | D5 . . E5 F5 . G5 . | E5 . C5 . A4 . C5 E5 | G#5 . . . B5 . D6 .");
    s.SetEcho(Inst::Brass, 0.5f, 0.25f, 0.22f);
    for (int b : {0, 8}) {
        BassLine(s, Inst::Bass, b, chordsA, "R 8 R 8 R 8 R 8", 2, 1.f);
        Arpeggio(s, Inst::Arp, b, chordsA, "0.2.1.2.0.2.1.23", 4, 0.7f);
    }
    BassLine(s, Inst::Bass, 16, chordsB, "R . R 8 . R 5 8", 2, 1.f);
    // Held chords enter only here, so the third section sounds fuller than the theme, which has
    // just bass and broken chords behind it.
    Pads(s, Inst::Strings, 16, chordsB, 4, 0.55f);
    Arpeggio(s, Inst::Arp, 16, chordsB, "0.1.2.3.0.1.2.3.", 4, 0.6f);
    Drums(
        s, 0, 24,
        {"x.....x.x.....x.", "....x.......x..o", "xoxoxoxoxoxoxoxo", "....x...xxx.xxxx", "..........x.x..."},
        0.95f);
    // Mix: the melody in front of the rhythm section.
    s.SetGain(Inst::Brass, 1.8f);
    s.SetGain(Inst::Bass, 0.7f);
    s.SetDrumGain(0.55f);
    return s;
}

// Three beats to the bar, so melodies use six tokens per bar and a token is half a beat. The two
// theme sections need separate chord strings: chordsA1 stops on C7 and stays open, chordsA2 comes
// home to F.
Song TownBgm() {
    Song s(96.f, 24, 3, 303);
    const char* chordsA1 = "F C Dm Bb F Gm C C7";
    const char* chordsA2 = "F C Dm Bb Gm C F F";
    const char* chordsB = "Bb C Am Dm Gm C Am C7";
    const char* head = "C5 . . A4 C5 F5 | E5 . . D5 C5 . | D5 . F5 . A5 . | G5 . . F5 D5 . | ";
    int bar =
        s.Melody(Inst::Flute, 0, 6,
                 std::string(head) + "C5 . . A4 C5 F5 | G5 . A5 . Bb5 . | A5 . . . G5 . | E5 . . . - -");
    // The pickup C5 near the end of this ending leads into the D5 that opens bar 16.
    bar = s.Melody(Inst::Flute, bar, 6,
                   std::string(head) + "Bb4 . D5 . G5 . | E5 . F5 . G5 . | F5 . . . . . | - - - - C5 .");
    s.Melody(Inst::Flute, bar, 6,
             "D5 . . C5 Bb4 . | C5 . E5 . G5 . | A5 . . G5 E5 . | F5 . . E5 D5 . | "
             "Bb4 . . D5 G5 . | G5 . . F5 E5 . | E5 . C5 . A4 . | Bb4 . . . G4 .");
    // The bell answers the flute in the middle section.
    s.Melody(Inst::Bell, 16, 6,
             "- - - F6 . . | - - - G6 . . | - - - E6 . . | - - - A6 . . | - - - D6 . . | - - - C6 . . | "
             "- - - E6 . . | - - - - - -",
             0.7f);
    s.SetEcho(Inst::Flute, 1.5f, 0.2f, 0.18f);
    // A noteSteps of 2 makes each pluck last a full beat while the next starts after half a beat,
    // so neighbouring notes overlap.
    Arpeggio(s, Inst::Pluck, 0, chordsA1, "012321", 4, 0.55f, 2.f);
    Arpeggio(s, Inst::Pluck, 8, chordsA2, "012321", 4, 0.55f, 2.f);
    Arpeggio(s, Inst::Pluck, 16, chordsB, "013231", 4, 0.5f, 2.f);
    BassLine(s, Inst::SoftBass, 0, chordsA1, "R . 5 . 8 .", 2, 0.9f);
    BassLine(s, Inst::SoftBass, 8, chordsA2, "R . 5 . 8 .", 2, 0.9f);
    // Fewer bass notes than in the theme: the root is held for four steps, 4 * 0.5 * 0.92 = 1.84
    // beats.
    BassLine(s, Inst::SoftBass, 16, chordsB, "R . . . 5 .", 2, 0.9f);
    Pads(s, Inst::Pad, 0, chordsA1, 4, 0.35f);
    Pads(s, Inst::Pad, 8, chordsA2, 4, 0.35f);
    Pads(s, Inst::Pad, 16, chordsB, 4, 0.4f);
    // Beat is used directly instead of Drums, so this track has no snare, hats, fills or crashes.
    // The patterns have six characters to suit the three-beat bar.
    s.Beat(Drum::Kick, 0, 24, "x.....", 0.45f);
    s.Beat(Drum::Shaker, 0, 24, "oxoxox", 0.8f);
    s.Beat(Drum::Clap, 7, 1, "..x.x.", 0.25f);
    s.Beat(Drum::Clap, 23, 1, "..x.x.", 0.25f);
    // Mix: the melody in front of the rhythm section.
    s.SetGain(Inst::SoftBass, 0.8f);
    s.SetGain(Inst::Pluck, 1.6f);
    s.SetGain(Inst::Bell, 2.f);
    return s;
}

// Theme twice, then a contrasting section, eight bars each. Here the shared head is four bars
// long, so each ending has to supply the other four; the final G leads back to Cm.
Song BossBgm1() {
    Song s(160.f, 24, 4, 404);
    const char* chordsA = "Cm Cm Ab Bb Cm Cm Ab G";
    const char* chordsB = "Fm Gm Ab G Fm Ab Bb G";
    const char* head =
        "C5 . . . Eb5 . D5 C5 | G5 . . . . . F5 Eb5 | F5 . . . Eb5 . C5 . | D5 . . . Bb4 . . . | ";
    int bar =
        s.Melody(Inst::Brass, 0, 8,
                 std::string(head) +
                     "C5 . . . Eb5 . G5 . | C6 . . . Bb5 . G5 . | Ab5 . G5 . F5 . Eb5 . | D5 . . . B4 . . .");
    bar = s.Melody(Inst::Brass, bar, 8,
                   std::string(head) +
                       "Eb5 . . . G5 . C6 . | D6 . . . C6 . G5 . | Ab5 . . . G5 . F5 . | G5 . . . . . - -");
    s.Melody(Inst::Brass, bar, 8,
             "F5 . Ab5 . C6 . Ab5 . | G5 . Bb5 . D6 . Bb5 . | C6 . . . Bb5 . Ab5 . | G5 . . . D5 . B4 . | "
             "C5 . F5 . Ab5 . G5 F5 | Eb5 . Ab5 . C6 . Eb6 . | D6 . . . C6 . Bb5 . | B5 . . . G5 . D5 B4");
    s.SetEcho(Inst::Brass, 0.75f, 0.22f, 0.2f);
    for (int b : {0, 8}) {
        BassLine(s, Inst::Bass, b, chordsA, "R R R 8 R R 8 R", 2, 1.f);
        Arpeggio(s, Inst::Arp, b, chordsA, "0212021202120212", 4, 0.7f);
        Pads(s, Inst::Strings, b, chordsA, 3, 0.5f);
    }
    BassLine(s, Inst::Bass, 16, chordsB, "R R 8 R R R 8 5", 2, 1.f);
    Arpeggio(s, Inst::Arp, 16, chordsB, "0123012301230123", 4, 0.7f);
    // An octave above the pads of the theme, which lifts the last section.
    Pads(s, Inst::Strings, 16, chordsB, 4, 0.55f);
    Drums(
        s, 0, 24,
        {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "....x.x.x.xxxxxx", "x.x.x.x........."});
    // Bars 0, 4, 8 and so on, turned into beats: bar 4 is beat 16. The factor 4 is the beats per
    // bar and must agree with the Song above.
    for (int b = 0; b < 24; b += 4)
        s.Hit(Drum::Timpani, float(b * 4), 0.9f);
    // Mix: the melody in front of the rhythm section.
    s.SetGain(Inst::Brass, 1.8f);
    s.SetGain(Inst::Bass, 0.7f);
    s.SetDrumGain(0.55f);
    return s;
}

// Four sections of eight bars, 32 in all: two statements of the theme, a contrast over chordsB,
// and a return over chordsC that closes on A7 to lead back to Dm.
Song BossBgm2() {
    Song s(172.f, 32, 4, 505);
    const char* chordsA1 = "Dm Eb Dm Eb Bb C Dm Dm";
    const char* chordsA2 = "Dm Eb Dm Eb Gm A Dm A";
    const char* chordsB = "Gm Gm Dm Dm Eb C A A7";
    const char* chordsC = "Dm Eb Dm Eb Bb C A A7";
    const char* head =
        "D5 . . . A5 . . . | G5 . . F5 Eb5 . . . | D5 . F5 . A5 . D6 . | Eb6 . D6 . Bb5 . G5 . | ";
    int bar =
        s.Melody(Inst::Brass, 0, 8,
                 std::string(head) +
                     "F5 . . . D5 . Bb4 . | C5 . E5 . G5 . C6 . | A5 . . . F5 . D5 . | A4 . . . . . - -");
    bar = s.Melody(
        Inst::Brass, bar, 8,
        std::string(head) +
            "G5 . Bb5 . D6 . Bb5 . | C#6 . . . A5 . E5 . | F5 . E5 . D5 . F5 . | E5 . . . C#5 . . .");
    bar = s.Melody(Inst::Brass, bar, 8,
                   "Bb4 . D5 . G5 . . . | A5 . Bb5 . A5 . G5 . | F5 . . . A5 . . . | D6 . . . . . C6 . | "
                   "Bb5 . . . G5 . Eb5 . | C6 . . . G5 . E5 . | C#6 . . . A5 . . . | E5 . . . G5 . C#6 .");
    // Kept in a variable because brass and strings both play this text from the same bar,
    // thickening the final return.
    std::string last =
        std::string(head) +
        "F5 . . . D5 . Bb4 . | C5 . E5 . G5 . C6 . | C#6 . . . E6 . . . | A5 . . . G5 . E5 C#5";
    s.Melody(Inst::Brass, bar, 8, last);
    s.Melody(Inst::Strings, bar, 8, last, 0.6f, -12);
    s.SetEcho(Inst::Brass, 0.5f, 0.2f, 0.18f);
    // Sixteen tokens, so each note takes a 0.25 beat step and sounds for 0.23 of a beat. A pattern
    // of another length would still fill the bar, only at another speed.
    const char* bass16 = "R R 8 R R R 8 R R R 8 R R 8 R R";
    BassLine(s, Inst::Bass, 0, chordsA1, bass16, 2, 0.9f);
    BassLine(s, Inst::Bass, 8, chordsA2, bass16, 2, 0.9f);
    // Every second token is a hold, which halves the pace of the bass under the contrasting
    // section.
    BassLine(s, Inst::Bass, 16, chordsB, "R . R . 8 . R . R . 5 . 8 . R .", 2, 1.f);
    BassLine(s, Inst::Bass, 24, chordsC, bass16, 2, 0.9f);
    // Choir takes over the backing from bar 16, where the broken chords of the first two sections
    // stop.
    Pads(s, Inst::Choir, 16, chordsB, 4, 0.6f);
    Pads(s, Inst::Choir, 24, chordsC, 4, 0.5f);
    Arpeggio(s, Inst::Arp, 0, chordsA1, "0.1.2.1.3.2.1.2.", 5, 0.55f);
    Arpeggio(s, Inst::Arp, 8, chordsA2, "0.1.2.1.3.2.1.2.", 5, 0.55f);
    Drums(
        s, 0, 32,
        {"x..x..x.x..x..x.", "....x.......x...", "xoxoxoxoxoxoxoxo", "....x..xx.xxxxxx", "........x.x.x.x."});
    for (int b = 0; b < 32; b += 4)
        s.Hit(Drum::Timpani, float(b * 4), 1.f);
    // Mix: the melody in front of the rhythm section.
    s.SetGain(Inst::Brass, 1.8f);
    s.SetGain(Inst::Bass, 0.7f);
    s.SetGain(Inst::Strings, 1.5f);
    s.SetDrumGain(0.45f);
    return s;
}

// Four sections over 32 bars as a theme, its varied repeat, a contrast and a climax with a tune of
// its own. F#7 at the end leads back to Bm.
Song BossBgm3() {
    Song s(184.f, 32, 4, 606);
    const char* chordsA1 = "Bm G Em F#7 Bm G C F#";
    const char* chordsA2 = "Bm G Em F#7 Bm D Em F#7";
    const char* chordsB = "Em F#m G A Em C F#7 F#7";
    const char* chordsC = "Bm Bm G G Em C F# F#7";
    const char* head =
        "B4 . . . F#5 . . . | G5 . . . D5 . B4 . | E5 . . . G5 . B5 . | A#5 . . . F#5 . C#5 . | ";
    int bar =
        s.Melody(Inst::Brass, 0, 8,
                 std::string(head) +
                     "B5 . . . D6 . C#6 B5 | G5 . . . B5 . D6 . | C6 . . . B5 . G5 . | F#5 . . . . . - -");
    bar = s.Melody(
        Inst::Brass, bar, 8,
        std::string(head) +
            "D6 . . . F#6 . D6 . | A5 . . . F#5 . D5 . | E5 . G5 . B5 . E6 . | C#6 . . . A#5 . F#5 .");
    bar =
        s.Melody(Inst::Brass, bar, 8,
                 "G5 . . F#5 E5 . B4 . | C#5 . . D5 E5 . F#5 . | G5 . . A5 B5 . D6 . | C#6 . . . A5 . E5 . | "
                 "G5 . . . E5 . B4 . | C6 . . . G5 . E5 . | F#5 . . . A#5 . C#6 . | F#6 . . . E6 . C#6 A#5");
    std::string climax =
        "B5 . . . . . D6 . | C#6 . B5 . F#5 . . . | G5 . . . . . B5 . | D6 . C#6 . B5 . G5 . | "
        "E5 . G5 . B5 . E6 . | E6 . D6 . C6 . G5 . | F#5 . A#5 . C#6 . F#6 . | E6 . C#6 . A#5 . F#5 .";
    // Must stay before any further use of `bar`: it still holds 24 here, the start of the climax,
    // and both instruments need that same value.
    s.Melody(Inst::Brass, bar, 8, climax);
    s.Melody(Inst::Strings, bar, 8, climax, 0.55f, -12);
    s.SetEcho(Inst::Brass, 0.5f, 0.2f, 0.16f);
    const char* bass = "R R 8 R R 8 R 5";
    BassLine(s, Inst::Bass, 0, chordsA1, bass, 2, 1.f);
    BassLine(s, Inst::Bass, 8, chordsA2, bass, 2, 1.f);
    // The notes last 2, 1, 2, 1 and 2 steps, a 3 + 3 + 2 grouping against the even eighths of the
    // other sections.
    BassLine(s, Inst::Bass, 16, chordsB, "R . R R . R 8 .", 2, 1.f);
    BassLine(s, Inst::Bass, 24, chordsC, bass, 2, 1.f);
    Pads(s, Inst::Choir, 0, chordsA1, 3, 0.5f);
    Pads(s, Inst::Choir, 8, chordsA2, 3, 0.5f);
    Pads(s, Inst::Choir, 16, chordsB, 4, 0.6f);
    Pads(s, Inst::Choir, 24, chordsC, 4, 0.6f);
    // Four characters make one note per beat, each 0.9 beats long. Strings are free for this until
    // bar 24, where they join the climax melody.
    Arpeggio(s, Inst::Strings, 0, chordsA1, "0120", 4, 0.45f, 0.9f);
    Arpeggio(s, Inst::Strings, 8, chordsA2, "0120", 4, 0.45f, 0.9f);
    Arpeggio(s, Inst::Arp, 16, chordsB, "0121312101213121", 5, 0.5f);
    Arpeggio(s, Inst::Arp, 24, chordsC, "0121312101213121", 5, 0.55f);
    Drums(
        s, 0, 32,
        {"x.xxx.x.x.xxx.x.", "....x.......x...", "x.x.x.x.x.x.x.x.", "....x.xxx.xxxxxx", "xx..xx..x.x.x.x."});
    for (int b = 0; b < 32; b += 2)
        s.Hit(Drum::Timpani, float(b * 4), 0.9f);
    // Drums already puts a crash on bars 0, 8, 16 and 24; these fall on 4, 12, 20 and 28, halfway
    // between, and a little softer.
    for (int b = 4; b < 32; b += 8)
        s.Hit(Drum::Crash, float(b * 4), 0.7f);
    // Mix: the melody in front of the rhythm section.
    s.SetGain(Inst::Brass, 1.8f);
    s.SetGain(Inst::Bass, 0.7f);
    s.SetDrumGain(0.42f);
    return s;
}

} // namespace rw::sound
