#pragma once
#include "art/sound/Song.h"

// The six music tracks, composed but not yet rendered (Render gives the finished loop).
namespace rw::sound {

Song StageBgm1(); // bright D major run, 144 bpm
Song StageBgm2(); // driving A minor, 152 bpm
Song TownBgm();   // calm F major waltz, 96 bpm
Song BossBgm1();  // C minor march, 160 bpm
Song BossBgm2();  // D phrygian ostinato, 172 bpm
Song BossBgm3();  // B harmonic minor finale, 184 bpm

} // namespace rw::sound
