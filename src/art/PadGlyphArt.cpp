/*
 * Paints controller prompt glyphs: PadGlyph matches the name and hands over to a painter for a
 * round button, a labelled plate or a d-pad. Each painter shades its shape, adds lettering or a
 * lit arm, and outlines last so the line follows the finished silhouette. A name that matches
 * nothing gives nullopt.
 */
#include "art/PadGlyphArt.h"
#include "art/Canvas.h"
#include "art/PixelFont.h"

namespace rw::art {

namespace {

const Pixel kInk = Rgb(0x14101e), kWhite = Rgb(0xffffff), kLight = Rgb(0xd8dce8);

Pic Face(const char* letter, uint32_t colour) {
    Canvas c(15, 15);
    c.ShadedEllipse(7.5f, 7.5f, 6.8f, 6.8f, MakeRamp(Rgb(colour)));
    // A single letter is 5 wide, so it starts at 8 - 3 = 5 and fills columns 5 to 9, centred in
    // the 15-pixel canvas.
    const int w = PixelTextWidth(letter, 1);
    PixelText(c, 8 - (w + 1) / 2, 4, letter, 1, kWhite, kLight, kInk);
    c.Outline();
    return MakePic(c, 7.5f, 7.5f, false);
}

Pic Plate(const char* label) {
    // Five pixels of margin either side: "LB" measures 11, giving a 21-pixel plate.
    const int w = PixelTextWidth(label, 1) + 10;
    Canvas c(w, 15);
    c.ShadedPolygon({{2, 1}, {float(w - 3), 1}, {float(w - 1), 4}, {float(w - 1), 13}, {0, 13}, {0, 4}},
                    MakeRamp(Rgb(0x4a5068)));
    PixelText(c, 5, 4, label, 1, kWhite, kLight, kInk);
    c.Outline();
    return MakePic(c, w / 2.f, 7, false);
}

Pic Dpad(bool right) {
    Canvas c(21, 21);
    Ramp body = MakeRamp(Rgb(0x4a5068)), lit = MakeRamp(Rgb(0xf0d050));
    c.ShadedPolygon({{7, 1},
                     {13, 1},
                     {13, 7},
                     {19, 7},
                     {19, 13},
                     {13, 13},
                     {13, 19},
                     {7, 19},
                     {7, 13},
                     {1, 13},
                     {1, 7},
                     {7, 7}},
                    body);
    // The lit arm covers that part of the finished body, so it must be drawn after it.
    if (right)
        c.ShadedPolygon({{13, 7}, {19, 7}, {19, 13}, {13, 13}}, lit);
    else
        c.ShadedPolygon({{1, 7}, {7, 7}, {7, 13}, {1, 13}}, lit);
    c.Outline();
    return MakePic(c, 10, 10, false);
}

} // namespace

std::optional<Pic> PadGlyph(const std::string& name) {
    if (name == "PadA") return Face("A", 0x40b050);
    if (name == "PadB") return Face("B", 0xd04040);
    if (name == "PadX") return Face("X", 0x4070e0);
    if (name == "PadY") return Face("Y", 0xe0b030);
    if (name == "PadLB") return Plate("LB");
    if (name == "PadRB") return Plate("RB");
    if (name == "PadStart") return Plate("START");
    if (name == "PadLeft") return Dpad(false);
    if (name == "PadRight") return Dpad(true);
    return std::nullopt;
}

} // namespace rw::art
