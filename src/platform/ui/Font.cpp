/*
 * Finds font files through fontconfig, keeps their bytes in memory and hands out SDL_ttf handles
 * by path, pixel size and outline. Get asks FilePath, which runs Resolve once per weight, and
 * passes the path to Open, which looks in the shared Cache before it loads anything. FallbackPath
 * is a separate lookup by character; its result can be given to Open as well. The cache owns the
 * handles, so callers must not close them, and ClearCache invalidates the ones handed out before.
 */
#include "platform/ui/Font.h"
#include "platform/Log.h"
#include <SDL_ttf.h>
#include <algorithm>
#include <cctype>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

namespace rw::ui {

namespace {

// path and resolved are indexed by the bold flag: 0 for normal, 1 for bold.
struct Cache {
    bool resolved[2] = {false, false};
    std::string path[2];
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    std::map<char32_t, std::string> fallback;
    // Open fonts go on reading from these bytes, so an entry must not be changed or erased before
    // its fonts are closed. Map nodes stay in place when other files are added.
    std::map<std::string, std::vector<char>> files; // whole font files: glyphs load without file reads
    ~Cache() {
        // Fonts are closed only while SDL_ttf is still up (it may have been shut down first).
        if (TTF_WasInit())
            for (auto& [k, f] : fonts)
                if (f) TTF_CloseFont(f);
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Whether SDL_ttf can draw with the file (fontconfig also lists bitmap and Type 1 fonts).
bool Usable(const std::string& file) {
    // TTF_Init counts its calls, so it is called only when SDL_ttf is down.
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    TTF_Font* f = TTF_OpenFont(file.c_str(), 16);
    if (!f) return false;
    TTF_CloseFont(f);
    return true;
}

constexpr const char* kInstallHint = "on Debian: apt-get install fonts-mplus";

// The game's typeface when installed, else the first font fontconfig ranks next that SDL_ttf
// can open; each outcome other than the wanted one says so once.
std::string Resolve(bool bold) {
    if (!FcInit()) {
        Log::Error(std::string("fontconfig could not start; looked for \"") + Font::kFamily + "\" (" +
                   kInstallHint + "); texts are not drawn");
        return {};
    }
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(Font::kFamily));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_EXTRABOLD : FC_WEIGHT_MEDIUM);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    std::string file, family;
    // The set is sorted best match first, so the loop stops at the first file SDL_ttf can open.
    if (FcFontSet* set = FcFontSort(nullptr, pat, FcTrue, nullptr, &res)) {
        for (int i = 0; i < set->nfont && file.empty(); ++i) {
            FcChar8* f = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) != FcResultMatch || !f) continue;
            if (!Usable(reinterpret_cast<char*>(f))) continue;
            // The strings belong to the font set; they are copied here because the set is
            // destroyed below.
            file = reinterpret_cast<char*>(f);
            FcChar8* fam = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam)
                family = reinterpret_cast<char*>(fam);
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pat);
    if (file.empty()) {
        Log::Error(std::string("no usable font: looked for \"") + Font::kFamily +
                   "\" and any font fontconfig offers (" + kInstallHint + "); texts are not drawn");
        return {};
    }
    // Case is ignored so that a family reported in other capitals does not count as a replacement.
    if (Lower(family) != Lower(Font::kFamily))
        Log::WarnOnce(std::string("font \"") + Font::kFamily + "\" not installed (" + kInstallHint +
                      "); texts use " + family + " (" + file + ")");
    return file;
}

} // namespace

std::string Font::FilePath(bool bold) {
    Cache& c = cache();
    if (!c.resolved[bold]) {
        // Marked even if Resolve finds nothing: the empty path is kept, so the search and its
        // error line are not repeated for each text.
        c.resolved[bold] = true;
        c.path[bold] = Resolve(bold);
    }
    return c.path[bold];
}

TTF_Font* Font::Get(int pixelSize, bool bold, int outline) {
    std::string path = FilePath(bold);
    return path.empty() ? nullptr : Open(path, pixelSize, outline);
}

TTF_Font* Font::Open(const std::string& path, int pixelSize, int outline) {
    // The clamped size goes into the key, so 600 and 900 share the entry for 512, and 0 becomes 1.
    pixelSize = std::clamp(pixelSize, 1, 512);
    Cache& c = cache();
    // The outline is a setting on the handle itself, so each outline width needs a handle of its
    // own.
    auto key = std::make_tuple(path, pixelSize, outline);
    auto it = c.fonts.find(key);
    // A hit may be nullptr: a font that failed to open is remembered and not tried again.
    if (it != c.fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::WarnOnce(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return nullptr;
    }
    auto file = c.files.find(path);
    if (file == c.files.end()) {
        std::vector<char> bytes;
        if (std::ifstream in{path, std::ios::binary}) bytes.assign(std::istreambuf_iterator<char>(in), {});
        // An unreadable file is stored as an empty vector, which gives a null font below.
        file = c.files.emplace(path, std::move(bytes)).first;
    }
    const std::vector<char>& bytes = file->second;
    // SDL_RWFromConstMem does not copy the bytes. The argument 1 lets SDL_ttf free the SDL_RWops,
    // not the bytes.
    TTF_Font* f = bytes.empty()
                      ? nullptr
                      : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, pixelSize);
    if (!f) Log::WarnOnce("font " + path + " could not be opened: " + TTF_GetError());
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    c.fonts[key] = f;
    return f;
}

std::string Font::FallbackPath(char32_t ch) {
    Cache& c = cache();
    auto it = c.fallback.find(ch);
    if (it != c.fallback.end()) return it->second;
    std::string file;
    if (FcInit()) {
        FcPattern* pat = FcPatternCreate();
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, FcChar32(ch));
        FcPatternAddCharSet(pat, FC_CHARSET, set);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res = FcResultNoMatch;
        // FcFontMatch returns the closest font even if it lacks the character, so the match's own
        // character set is checked before its file is taken.
        if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
            FcCharSet* has = nullptr;
            FcChar8* f = nullptr;
            if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
                FcCharSetHasChar(has, ch) && FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f)
                file = reinterpret_cast<char*>(f);
            FcPatternDestroy(match);
        }
        FcCharSetDestroy(set);
        FcPatternDestroy(pat);
    }
    // An empty result is stored too, so a character no font has is searched for once.
    c.fallback[ch] = file;
    return file;
}

// Closes the sized handles but keeps the resolved paths, fallbacks and file bytes, so the next
// Open builds a font without reading the disk.
void Font::ClearCache() {
    Cache& c = cache();
    if (TTF_WasInit())
        for (auto& [k, f] : c.fonts)
            if (f) TTF_CloseFont(f);
    c.fonts.clear();
}

} // namespace rw::ui
