#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace rw::ui {

// The UI font ("M PLUS 1", found through fontconfig), opened per pixel size, weight and outline
// and kept for the run. A missing family logs one line and falls back to fontconfig's best match;
// with no font at all, Get returns nullptr and texts draw nothing.
class Font {
public:
    static constexpr const char* kFamily = "M PLUS 1";
    static TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
    static std::string FilePath(bool bold); // "" when nothing was found
    // Another installed font that has the character, for the few the UI font lacks ("" if none).
    static std::string FallbackPath(char32_t c);
    static TTF_Font* Open(const std::string& path, int pixelSize, int outline = 0);
    static void ClearCache();
};

} // namespace rw::ui
