// Answers the font code's fontconfig questions with the two faces the page packs: the medium
// weight for text and the extra bold for bold text. A charset query (the fallback for a
// character the main face lacks) finds nothing, as there is no other face to offer.
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <string>

struct FcPattern {
    std::string family = "M PLUS 1";
    std::string file;
    int weight = FC_WEIGHT_MEDIUM;
    bool charsetQuery = false;
};
struct FcCharSet {};

extern "C" {

FcBool FcInit(void) {
    return 1;
}
FcPattern* FcPatternCreate(void) {
    return new FcPattern;
}
void FcPatternDestroy(FcPattern* p) {
    delete p;
}
FcBool FcPatternAddString(FcPattern* p, const char* object, const FcChar8* s) {
    if (std::strcmp(object, FC_FAMILY) == 0) p->family = reinterpret_cast<const char*>(s);
    return 1;
}
FcBool FcPatternAddInteger(FcPattern* p, const char* object, int i) {
    if (std::strcmp(object, FC_WEIGHT) == 0) p->weight = i;
    return 1;
}
FcBool FcPatternAddCharSet(FcPattern* p, const char*, const FcCharSet*) {
    p->charsetQuery = true;
    return 1;
}
FcResult FcPatternGetString(const FcPattern* p, const char* object, int n, FcChar8** s) {
    const std::string* v = std::strcmp(object, FC_FILE) == 0     ? &p->file
                           : std::strcmp(object, FC_FAMILY) == 0 ? &p->family
                                                                 : nullptr;
    if (n != 0 || !v || v->empty()) return FcResultNoMatch;
    *s = reinterpret_cast<FcChar8*>(const_cast<char*>(v->c_str()));
    return FcResultMatch;
}
FcResult FcPatternGetCharSet(const FcPattern*, const char*, int, FcCharSet**) {
    return FcResultNoMatch;
}
FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) {
    return 1;
}
void FcDefaultSubstitute(FcPattern*) {}
FcPattern* FcFontMatch(FcConfig*, FcPattern* p, FcResult* result) {
    if (p->charsetQuery) {
        *result = FcResultNoMatch;
        return nullptr;
    }
    FcPattern* m = new FcPattern;
    m->weight = p->weight >= FC_WEIGHT_BOLD ? FC_WEIGHT_EXTRABOLD : FC_WEIGHT_MEDIUM;
    m->file = std::string(RW_WEB_FONT_DIR) +
              (m->weight == FC_WEIGHT_EXTRABOLD ? "/Mplus1-ExtraBold.otf" : "/Mplus1-Medium.otf");
    *result = FcResultMatch;
    return m;
}
// The ranked list is the one packed face of the asked weight.
FcFontSet* FcFontSort(FcConfig* config, FcPattern* p, FcBool, FcCharSet**, FcResult* result) {
    FcPattern* m = FcFontMatch(config, p, result);
    if (!m) return nullptr;
    return new FcFontSet{1, 1, new FcPattern* [1] { m }};
}
void FcFontSetDestroy(FcFontSet* s) {
    if (!s) return;
    for (int i = 0; i < s->nfont; ++i)
        delete s->fonts[i];
    delete[] s->fonts;
    delete s;
}
FcCharSet* FcCharSetCreate(void) {
    return new FcCharSet;
}
void FcCharSetDestroy(FcCharSet* c) {
    delete c;
}
FcBool FcCharSetAddChar(FcCharSet*, FcChar32) {
    return 1;
}
FcBool FcCharSetHasChar(const FcCharSet*, FcChar32) {
    return 0;
}
}
