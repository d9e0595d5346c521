/*
 * Declares a C interface for font lookup: a caller fills a pattern with family, weight or charset,
 * asks for a match or a ranked list, and reads the file path from the result.
 */
#pragma once
// The part of fontconfig's interface the font code uses, for the browser build, where the
// page packs its own fonts and there is no font configuration to ask.
#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char FcChar8;
typedef unsigned int FcChar32;
typedef int FcBool;
typedef struct FcPattern FcPattern;
typedef struct FcCharSet FcCharSet;
typedef struct FcConfig FcConfig;
// Success is zero here, so compare with FcResultMatch instead of testing for truth.
typedef enum {
    FcResultMatch,
    FcResultNoMatch,
    FcResultTypeMismatch,
    FcResultNoId,
    FcResultOutOfMemory
} FcResult;
typedef enum { FcMatchPattern, FcMatchFont, FcMatchScan } FcMatchKind;

#define FcFalse 0
#define FcTrue 1

// The set owns its patterns: FcFontSetDestroy deletes each one and the array.
typedef struct FcFontSet {
    int nfont;
    int sfont;
    FcPattern** fonts;
} FcFontSet;

#define FC_FAMILY "family"
#define FC_FILE "file"
#define FC_WEIGHT "weight"
#define FC_CHARSET "charset"
#define FC_WEIGHT_MEDIUM 100
// Threshold for the bold face in FcFontMatch: 200 selects 205, while 199 falls back to 100.
#define FC_WEIGHT_BOLD 200
#define FC_WEIGHT_EXTRABOLD 205

FcBool FcInit(void);
FcPattern* FcPatternCreate(void);
void FcPatternDestroy(FcPattern* p);
FcBool FcPatternAddString(FcPattern* p, const char* object, const FcChar8* s);
FcBool FcPatternAddInteger(FcPattern* p, const char* object, int i);
FcBool FcPatternAddCharSet(FcPattern* p, const char* object, const FcCharSet* c);
// The returned string points into the pattern, so it dies with it; any n but 0 gives
// FcResultNoMatch.
FcResult FcPatternGetString(const FcPattern* p, const char* object, int n, FcChar8** s);
FcResult FcPatternGetCharSet(const FcPattern* p, const char* object, int n, FcCharSet** c);
FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind);
void FcDefaultSubstitute(FcPattern* p);
// Returns a new pattern for the caller to destroy, or null once p has had a charset added.
FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result);
FcFontSet* FcFontSort(FcConfig* config, FcPattern* p, FcBool trim, FcCharSet** csp, FcResult* result);
void FcFontSetDestroy(FcFontSet* s);
FcCharSet* FcCharSetCreate(void);
void FcCharSetDestroy(FcCharSet* c);
FcBool FcCharSetAddChar(FcCharSet* c, FcChar32 ucs4);
FcBool FcCharSetHasChar(const FcCharSet* c, FcChar32 ucs4);

#ifdef __cplusplus
}
#endif
