/*
 * Checks ParseFloat against a table of texts: the whole text must be a finite decimal number, so
 * spaces, a leading plus, suffixes, hex and overflow are refused.
 */
#include "platform/NumberParse.h"
#include <gtest/gtest.h>

namespace rw::test {
namespace {

// The script reader's numbers: the same answers whichever standard library parses them.
TEST(NumberParse, FloatAcceptsWholeDecimalsOnly) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"1.5", true, 1.5f}, {"-2", true, -2.f},  {"3e2", true, 300.f}, {".25", true, 0.25f},
        {"0", true, 0.f},    {"", false, 0},      {" 1", false, 0},     {"1 ", false, 0},
        {"+1", false, 0},    {"1.5s", false, 0},  {"0x10", false, 0},   {"inf", false, 0},
        {"nan", false, 0},   {"1e999", false, 0}, {"-", false, 0},      {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a parser that reports success without storing a value is caught.
        float v = -99.f;
        EXPECT_EQ(ParseFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value) << c.text;
        }
    }
}

} // namespace
} // namespace rw::test
