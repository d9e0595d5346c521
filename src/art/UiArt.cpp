/*
 * Paints the frames, buttons, tabs, gauges, item cells and title picture of the user interface in
 * code and hands them out by name. UiPart is the one entry point: it matches the name, and the
 * chosen painter fills a local Canvas and turns it into a Pic. Framed pieces go through Box for
 * their pixels and Sliced for their stretch borders, while gauge fills, the curtain and the title
 * go straight to MakePic. The painters here keep no state between calls, so each request for one
 * of their names paints again.
 */
#include "art/UiArt.h"
#include "art/HeroArt.h"
#include "art/IconArt.h"
#include "art/PadGlyphArt.h"
#include "art/PixelFont.h"
#include <algorithm>
#include <cmath>

namespace rw::art {

namespace {

// A framed box: outer dark line, a bevelled rim lit from the top-left, and a filled middle.
void Box(Canvas& c, int x, int y, int w, int h, Pixel line, Pixel rimLight, Pixel rimDark, Pixel fillTop,
         Pixel fillBottom, int rim, bool corners = true) {
    // The frame takes rim + 1 pixels on each side: one for the line, then the rim. With rim 3 in a
    // 48-pixel box the fill covers 4 to 43.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Corner pixels are skipped, not cleared, so whatever the canvas already held there
            // stays and the box looks slightly rounded.
            bool corner = corners && ((i == 0 || i == w - 1) && (j == 0 || j == h - 1));
            if (corner) continue;
            Pixel p;
            if (i == 0 || j == 0 || i == w - 1 || j == h - 1)
                p = line;
            else if (i <= rim || j <= rim || i >= w - 1 - rim || j >= h - 1 - rim) {
                // The top-right and bottom-left corner blocks fail both tests and come out dark,
                // so light and shadow meet there.
                bool lightSide = (i <= rim && j < h - 1 - rim) || (j <= rim && i < w - 1 - rim);
                p = lightSide ? rimLight : rimDark;
            } else {
                // A smooth vertical blend without dithering: sliced pieces stretch their
                // middle, and any pattern there would be blown up into blocks.
                float t = float(j - rim) / std::max(1, h - 2 * rim - 2);
                // For h 48 and rim 3 the divisor is 40, so t runs from 1/40 on the first fill row
                // to exactly 1 on the last. The max guards against division by zero in very low
                // boxes.
                p = Mix(fillTop, fillBottom, t);
            }
            c.Put(x + i, y + j, p);
        }
}

// The border is given in canvas pixels but stored doubled, so Window's 12 becomes 24. It must be
// wide enough to hold the rim and any corner ornament, or these would stretch with the middle.
Pic Sliced(const Canvas& c, int border) {
    Pic p = MakePic(c, c.width() / 2.f, c.height() / 2.f, false);
    p.borderL = p.borderR = p.borderT = p.borderB = border * 2;
    return p;
}

Pic Window() {
    Canvas c(48, 48);
    Box(c, 0, 0, 48, 48, Rgb(0x1a0e08), Rgb(0xe8c070), Rgb(0x8a5a28), Rgb(0x243a6a), Rgb(0x16264a), 3);
    // Inner gold hairline and corner studs.
    c.StrokeRect(5, 5, 38, 38, WithAlpha(Rgb(0xc89a48), 200));
    for (P2 s : {P2{2.5f, 2.5f}, P2{45.5f, 2.5f}, P2{2.5f, 45.5f}, P2{45.5f, 45.5f}})
        c.ShadedEllipse(s.x, s.y, 2.2f, 2.2f, MakeRamp(Rgb(0xf0c850)));
    // Covers only 6 to 41, the area inside the hairline, so the frame and studs are not rewritten.
    for (int y = 6; y < 42; ++y)
        for (int x = 6; x < 42; ++x) {
            Pixel p = c.Get(x, y);
            c.Put(x, y, WithAlpha(p, 236));
        }
    return Sliced(c, 12);
}

Pic Panel() {
    Canvas c(32, 32);
    Box(c, 0, 0, 32, 32, Rgb(0x0e1020), Rgb(0x6a7aa8), Rgb(0x2a3050), Rgb(0x3a4670), Rgb(0x2c365a), 1);
    return Sliced(c, 8);
}

Pic ButtonPic(int state) { // 0 normal, 1 pressed, 2 disabled
    Canvas c(48, 24);
    if (state == 0)
        Box(c, 0, 0, 48, 24, Rgb(0x2a1404), Rgb(0xfff0b0), Rgb(0x9a5a18), Rgb(0xf0b848), Rgb(0xc07a20), 2);
    else if (state == 1) {
        // Light and dark rims trade places and the fill brightens downwards, which makes the
        // button look pushed in. Size and border match the other states, so swapping them does not
        // shift the layout.
        Box(c, 0, 0, 48, 24, Rgb(0x2a1404), Rgb(0x7a4010), Rgb(0xd09040), Rgb(0xb06a18), Rgb(0xd08a30), 2);
    } else
        Box(c, 0, 0, 48, 24, Rgb(0x202024), Rgb(0xa0a0a8), Rgb(0x505058), Rgb(0x808088), Rgb(0x606068), 2);
    if (state == 0) c.FillRect(4, 3, 40, 1, WithAlpha(Rgb(0xffffff), 120));
    return Sliced(c, 8);
}

// Both boxes run to row 21 of a 20-row canvas, which cuts off the bottom line and leaves the tab
// open below. The unselected one starts at row 2 and so looks two pixels shorter.
Pic Tab(bool on) {
    Canvas c(48, 20);
    if (on)
        Box(c, 0, 0, 48, 22, Rgb(0x1a0e08), Rgb(0xe8c070), Rgb(0x8a5a28), Rgb(0x34508a), Rgb(0x243a6a), 2);
    else
        Box(c, 0, 2, 48, 20, Rgb(0x0e0a10), Rgb(0x7a6a58), Rgb(0x3a3028), Rgb(0x2a3048), Rgb(0x1e2436), 2);
    return Sliced(c, 6);
}

Pic GaugeFrame() {
    Canvas c(32, 8);
    Box(c, 0, 0, 32, 8, Rgb(0x0a0608), Rgb(0xa08860), Rgb(0x504030), Rgb(0x201820), Rgb(0x181018), 1);
    return Sliced(c, 3);
}

// Row 0 is a highlight 45% of the way to white; row 5 reaches the bottom colour. MakePic gets the
// middle of the left edge here, not the centre as for the other pieces.
Pic GaugeFill(Pixel top, Pixel bottom) {
    Canvas c(32, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 32; ++x)
            c.Put(x, y, y == 0 ? Mix(top, Rgb(0xffffff), 0.45f) : Mix(top, bottom, y / 5.f));
    return MakePic(c, 0, 3, false);
}

Pic Curtain() {
    Canvas c(32, 32);
    c.GradientV(0, 0, 32, 32, Rgb(0x1a1020), Rgb(0x0c0810), 4);
    return MakePic(c, 16, 16, false);
}

Pic ItemCell(bool selected) {
    Canvas c(40, 40);
    if (selected)
        Box(c, 0, 0, 40, 40, Rgb(0x2a1404), Rgb(0xfff0a0), Rgb(0xd09030), Rgb(0x4a5a8a), Rgb(0x38466e), 2);
    else
        Box(c, 0, 0, 40, 40, Rgb(0x0e1020), Rgb(0x5a6a98), Rgb(0x262c48), Rgb(0x323c62), Rgb(0x283254), 1);
    return Sliced(c, 6);
}

Pic TitlePicture() {
    const int W = 667, H = 375;
    Canvas c(W, H);
    // Dawn sky, far mountains, a castle on the ridge, the hero on a cliff.
    c.GradientV(0, 0, W, H, Rgb(0x1a2a6a), Rgb(0xf0a070), 10);
    // A fixed seed keeps the star pattern the same from run to run.
    Dice d(Hash("TitlePicture"));
    for (int i = 0; i < 90; ++i)
        c.Put(d.Range(0, W - 1), d.Range(0, H / 3), WithAlpha(Rgb(0xffffff), uint8_t(d.Range(80, 220))));
    c.Glow(W * 0.7f, H * 0.62f, 120, WithAlpha(Rgb(0xffd890), 170));
    // The sine weights add up to 1, so the crest stays within amp of base. Each ridge fills down
    // to the bottom edge and hides what lies behind it, so calls must go from far to near.
    auto ridge = [&](float base, float amp, float freq, Pixel col, uint32_t seed) {
        Dice r(seed);
        float p1 = r.Range(0.f, 6.f), p2 = r.Range(0.f, 6.f);
        for (int x = 0; x < W; ++x) {
            float h = base - amp * (0.6f * std::sin(x * freq + p1) + 0.4f * std::sin(x * freq * 2.3f + p2));
            for (int y = int(h); y < H; ++y)
                c.Put(x, y, col);
        }
    };
    ridge(H * 0.62f, 40, 0.012f, Rgb(0x7a6a9a), 1);
    ridge(H * 0.72f, 28, 0.02f, Rgb(0x4a4a7a), 2);
    // Castle silhouette.
    Pixel cs = Rgb(0x2a2a50);
    int cx = 420, cy = int(H * 0.62f);
    c.FillRect(cx, cy - 50, 70, 60, cs);
    for (int t = 0; t < 3; ++t) {
        // The middle tower is raised by 20, so its foot ends at row 222, still inside the keep of
        // the same colour, and no gap shows.
        int tx = cx - 10 + t * 35;
        c.FillRect(tx, cy - 80 + (t == 1 ? -20 : 0), 16, 90, cs);
        c.FillPolygon({{float(tx - 3), float(cy - 80 + (t == 1 ? -20 : 0))},
                       {tx + 8.f, float(cy - 100 + (t == 1 ? -20 : 0))},
                       {tx + 19.f, float(cy - 80 + (t == 1 ? -20 : 0))}},
                      cs);
    }
    for (int w = 0; w < 6; ++w)
        c.FillRect(cx + 6 + w * 10, cy - 30, 3, 5, Rgb(0xf8d878));
    ridge(H * 0.86f, 18, 0.03f, Rgb(0x2a2440), 3);
    // The cliff the hero stands on.
    c.FillPolygon({{0, float(H)}, {0, H * 0.74f}, {120, H * 0.72f}, {190, H * 0.78f}, {230, float(H)}},
                  Rgb(0x1c1428));
    // The hero at one and a half times his stage size, raising his sword to the dawn.
    Canvas hero(90, 100);
    // The hero gets a canvas of his own so that Outline traces his figure and not the scenery.
    HumanLook look = HeroLook();
    look.scale = 1.5f;
    HumanPose p;
    p.thighF = 0.25f, p.kneeF = -0.1f, p.thighB = -0.2f, p.armF = 1.5f, p.elbowF = 0.8f,
    p.weaponAngle = 2.75f, p.flutter = 1.2f;
    p.armB = -0.4f;
    DrawHuman(hero, 45, 96, look, p);
    hero.Outline();
    // Needs the same foot point, look and pose as DrawHuman to find the drawn sword's tip. The
    // glow adds the offset used by Blit and comes first, so it lies behind the blade. The feet
    // land at 107, 270, close to the cliff's top at 120, 270.
    P2 tip = WeaponTip(45, 96, look, p);
    c.Glow(62 + tip.x, int(H * 0.72f) - 96 + tip.y, 24, WithAlpha(Rgb(0xfff0c0), 210));
    c.Blit(hero, 62, int(H * 0.72f) - 96);
    // Logo.
    const char* title = "RUNEWARD";
    int scale = 7, tw = PixelTextWidth(title, scale);
    PixelText(c, (W - tw) / 2, 46, title, scale, Rgb(0xfff2b0), Rgb(0xe08a20), Rgb(0x4a1a08));
    c.FillRect((W - tw) / 2, 46 + 7 * scale + 10, tw, 3, Rgb(0xf0c860));
    return MakePic(c, W / 2.f, H / 2.f, false);
}

} // namespace

std::optional<Pic> UiPart(const std::string& name) {
    if (name == "Window") return Window();
    if (name == "Panel") return Panel();
    if (name == "Button") return ButtonPic(0);
    if (name == "ButtonPressed") return ButtonPic(1);
    if (name == "ButtonDisabled") return ButtonPic(2);
    if (name == "TabOn") return Tab(true);
    if (name == "TabOff") return Tab(false);
    if (name == "GaugeFrame") return GaugeFrame();
    if (name == "GaugeHp") return GaugeFill(Rgb(0x60e060), Rgb(0x208838));
    if (name == "GaugeSp") return GaugeFill(Rgb(0x60b0ff), Rgb(0x2050c0));
    if (name == "GaugeBoss") return GaugeFill(Rgb(0xff5050), Rgb(0x901848));
    if (name == "GaugeCooldown") {
        Canvas c(32, 32);
        c.Clear(WithAlpha(Rgb(0x080410), 170));
        return MakePic(c, 16, 16, false);
    }
    if (name == "Curtain") return Curtain();
    if (name == "ItemCell") return ItemCell(false);
    if (name == "ItemCellSelected") return ItemCell(true);
    if (name == "TitlePicture") return TitlePicture();
    // The names above win over equal ones in PadGlyph, and UiIcon decides only what is left.
    if (auto glyph = PadGlyph(name)) return glyph;
    return UiIcon(name);
}

} // namespace rw::art
