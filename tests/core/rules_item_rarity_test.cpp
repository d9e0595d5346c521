/*
 * Pins the colour tag returned for sample rarity levels on both sides of every edge where the tag
 * changes; levels such as 0, 8 and -1 must give an empty text.
 */
#include "core/rules/ItemRarity.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

TEST(ItemRarityTest, NameColorTagByRarity) {
    const struct {
        int rareLv;
        const char* tag;
    } cases[] = {
        {0, ""},
        {1, "<color=white>"},
        {3, "<color=white>"},
        {4, "<color=orange>"},
        {5, "<color=lime>"},
        {6, "<color=lime>"},
        {7, "<color=magenta>"},
        {8, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemRarity::NameColorTag(c.rareLv), c.tag) << "rarity " << c.rareLv;
}

} // namespace
} // namespace rw
