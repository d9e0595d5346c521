/*
 * Checks three layers of reading JSON content. The plain readers return the caller's default when
 * a field is absent or does not fit, FieldCheck turns such fields into messages in a list, and
 * ParseJsonBounded refuses text nested too deeply before it is parsed.
 */
#include "platform/ContentChecks.h"
#include "platform/JsonFields.h"
#include "platform/JsonLimits.h"

#include <gtest/gtest.h>

#include <climits>

namespace rw::test {
namespace {

using json::Json;

// Content numbers reach ints and floats only when they fit: no conversion is undefined.
TEST(JsonFields, NumbersConvertOnlyWithinTheTargetRange) {
    const Json doc = Json::parse(R"({"big": 1e300, "neg": -1e300, "frac": 3.5, "whole": 3.0,
        "over": 2147483648, "under": -2147483649, "max": 2147483647, "text": "7", "u": 18446744073709551615,
        "list": [1, 1e300, "2", 3.0, null, -2147483648]})");
    // -1 is the default passed in, so it marks a refused value. 3.0 passes because it has no
    // fraction; 2147483648 is one past INT_MAX.
    struct Case {
        const char* key;
        int expected;
    } ints[] = {{"big", -1},   {"neg", -1},      {"frac", -1}, {"whole", 3}, {"over", -1},
                {"under", -1}, {"max", INT_MAX}, {"text", -1}, {"u", -1},    {"missing", -1}};
    for (const auto& c : ints)
        EXPECT_EQ(json::Int(doc, c.key, -1), c.expected) << c.key;
    // 1e300 is far beyond the largest float, about 3.4e38, so the default comes back.
    EXPECT_EQ(json::Number(doc, "big", 2.f), 2.f);
    EXPECT_EQ(json::Number(doc, "frac", 2.f), 3.5f);
    // Elements that do not fit are left out, not replaced by a default, so later ones move up.
    EXPECT_EQ(json::Ints(doc, "list"), (std::vector<int>{1, 3, INT_MIN}));
    EXPECT_EQ(json::Text(doc, "big", "d"), "d");
    EXPECT_EQ(json::Flag(Json(5), "x", true), true); // not an object
}

// Each problem names the file, the field and what was expected.
TEST(JsonFields, ChecksNameFileFieldAndExpectation) {
    const Json doc = Json::parse(R"({"biome": 5, "n": 1e300, "list": [1, "x"], "obj": 3, "flag": 1})");
    std::vector<std::string> problems;
    // The checker appends to `problems` in the order of the calls.
    json::FieldCheck c("StageMap/S1", problems);
    c.Text(doc, "", "biome", true);
    c.Int(doc, "", "n", 0, 99, true);
    c.Ints(doc, "", "list", 0, 9, true);
    c.Object(doc, "", "obj", false);
    c.Flag(doc, "", "flag", false);
    c.Number(doc, "", "absent", 0, 1, true);
    // The last argument says whether the field is required: this one may be absent, so it adds no
    // message.
    c.Number(doc, "", "absentOptional", 0, 1, false);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "StageMap/S1: biome: expected a text, found 5",
                            "StageMap/S1: n: expected an integer from 0 to 99, found 1e+300",
                            "StageMap/S1: list[1]: expected an integer from 0 to 9, found \"x\"",
                            "StageMap/S1: obj: expected an object, found 3",
                            "StageMap/S1: flag: expected true or false, found 1",
                            "StageMap/S1: absent: missing",
                        }));
}

TEST(JsonLimits, NestingPastTheLimitIsRefusedBeforeParsing) {
    // Every bracket is closed again, so depth is the only reason to refuse this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(JsonDepthWithin(deep));
    EXPECT_TRUE(ParseJsonBounded(deep).is_discarded());
    // Exactly kMaxJsonDepth levels are still accepted.
    const std::string ok = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_FALSE(ParseJsonBounded(ok).is_discarded());
    // Brackets inside texts do not count.
    EXPECT_TRUE(JsonDepthWithin("[\"" + std::string(1000, '[') + "\\\"\"]"));
}

} // namespace
} // namespace rw::test
