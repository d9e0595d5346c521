#pragma once
#include "art/Canvas.h"
#include "art/EnemyArt.h"
#include "art/FxDraw.h"
#include "platform/Geometry.h"

// Shared pieces of the enemy drawings: the look and pose of one frame and the small parts
// (eyes, horns, crowns) every family uses.
namespace rw::art::enemy {

struct Look {
    Ramp body, body2, accent, eye;
    float s = 1.f;
    uint32_t v = 0; // variant bits
    bool boss = false;
    int element = 0;
    Family family = Family::Slime;
    int plan = 0;             // body plan within the family
    float kx = 1.f, ky = 1.f; // proportions: width and height stretch about the feet
};

struct EPose {
    float squash = 0; // + flattens, - stretches
    float lean = 0;   // forward shift of the upper body, px
    float lift = 0;   // hover height, px
    float open = 0;   // mouth / claws / wings open 0..1
    float phase = 0;  // idle cycle
    float glow = 0;   // skill charge 0..1
};

Pixel ElementBase(int element, Pixel fallback);
Fx FxOfElement(int e);
void Eye(Canvas& c, float x, float y, float r, const Look& L, bool angry);
void Crown(Canvas& c, float x, float y, float w);
void Spike(Canvas& c, float x, float baseY, float w, float h, const Ramp& r);
void Horn(Canvas& c, float x, float y, float len, float ang, const Ramp& r);
// The element's mark on a body: flames, sparks, frost or poison bubbles around (x, y).
void ElementMark(Canvas& c, float x, float y, float r, const Look& L, const EPose& p);

// Body plans beyond each family's first (EnemyPlans.cpp).
void DrawWyvern(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawDrake(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawSerpent(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawRabbit(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawBoar(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawUpright(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawBehemoth(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawGolemPlan(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawDropSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawKingSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawCrystalSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawOrbSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawCentipede(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawScorpion(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawMantis(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawBeetle(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawWraith(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawPhantom(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawIfrit(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawSprite(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawMandrake(Canvas& c, float fx, float fy, const Look& L, const EPose& p);
void DrawEater(Canvas& c, float fx, float fy, const Look& L, const EPose& p);

} // namespace rw::art::enemy
