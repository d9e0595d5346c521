/*
 * Turns the command line into an AppOptions and rejects malformed values with a message. Parse
 * walks the arguments once, setting plain flags directly and taking the next argument for options
 * that need a value; the small parsers above it check numbers, rectangles and sizes. On failure,
 * options read earlier stay in the result, so a caller should not use it after false.
 */
#include "platform/App.h"
#include <charconv>
#include <cstring>
#include <sstream>

namespace rw {

namespace {
bool ParseU64(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string has to be digits: "12a" stops at the a and fails, as do "-1" and a number
    // too large for 64 bits.
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool ParseRect(const std::string& s, Rect& out) {
    std::stringstream ss(s);
    float v[4];
    char comma;
    for (int i = 0; i < 4; ++i) {
        if (!(ss >> v[i])) return false;
        // Reading from the stream skips blanks, so "0, 20, 800, 560" is accepted as well as the
        // form without spaces.
        if (i < 3 && (!(ss >> comma) || comma != ',')) return false;
    }
    if (ss >> comma) return false; // trailing text
    if (v[2] <= 0 || v[3] <= 0) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}
bool ParseSize(const std::string& s, int& w, int& h) {
    // Splits at the first x, so "800x600x2" fails because "600x2" is not a number. The caller's
    // width and height change only when both parts pass.
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!ParseU64(s.substr(0, x), a) || !ParseU64(s.substr(x + 1), b)) return false;
    // The lower limits match the minimum window size App sets, and the upper ones keep the casts
    // to int exact.
    if (a < 320 || b < 180 || a > 16384 || b > 16384) return false;
    w = int(a);
    h = int(b);
    return true;
}
} // namespace

const char* AppOptions::Usage() {
    return "usage: runeward [options]\n"
           "  --headless           no window and no audio device; fixed 1/60 s frames\n"
           "  --no-audio           run silent\n"
           "  --save-dir DIR       keep the save file in DIR\n"
           "  --lang ja|en         override the device language\n"
           "  --seed N             seed the shared random source\n"
           "  --script FILE        run automation lines from FILE headless, then exit\n"
           "  --content DIR        read content from DIR\n"
           "  --safe-area X,Y,W,H  simulate a safe area (window pixels)\n"
           "  --window WxH         window size (headless: the frame's size), e.g. 800x600\n"
           "  --scene NAME         first scene (default TitleScene)\n"
           "  --gallery DIR        write the art gallery into DIR and exit\n"
           "  --widget-gallery     start in the widget gallery\n"
           "  --help               show this text\n";
}

bool AppOptions::Parse(int argc, char** argv, AppOptions& out, std::string* error) {
    auto fail = [&](const std::string& msg) {
        if (error) *error = msg;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            // Moving i on makes the outer loop skip the value. The next argument is taken whatever
            // it looks like: "--seed --headless" fails because "--headless" is not a number.
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--no-audio") {
            out.noAudio = true;
        } else if (a == "--widget-gallery") {
            out.widgetGallery = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still fails.
            out.help = true;
        } else if (a == "--save-dir" || a == "--lang" || a == "--seed" || a == "--script" ||
                   a == "--content" || a == "--safe-area" || a == "--scene" || a == "--gallery" ||
                   a == "--window") {
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            if (a == "--save-dir") {
                out.saveDir = v;
            } else if (a == "--lang") {
                if (v != "ja" && v != "en") return fail("--lang must be ja or en, not '" + v + "'");
                out.lang = v;
            } else if (a == "--seed") {
                uint64_t n = 0;
                if (!ParseU64(v, n)) return fail("--seed needs a non-negative integer, not '" + v + "'");
                out.seed = n;
            } else if (a == "--script") {
                out.script = v;
            } else if (a == "--content") {
                out.contentDir = v;
            } else if (a == "--safe-area") {
                Rect r;
                if (!ParseRect(v, r))
                    return fail("--safe-area needs X,Y,W,H with a positive size, not '" + v + "'");
                out.safeArea = r;
            } else if (a == "--window") {
                if (!ParseSize(v, out.width, out.height))
                    return fail("--window needs WIDTHxHEIGHT between 320x180 and 16384x16384, not '" + v +
                                "'");
                out.sizeGiven = true;
            } else if (a == "--scene") {
                out.firstScene = v;
            } else {
                // This is what remains for --gallery. An option added to the list above without
                // its own branch would end up here.
                out.gallery = v;
            }
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    return true;
}

} // namespace rw
