/*
 * Checks a working copy of status points that moves them between a free pool and four rows, then
 * commits them. Begin sets the pool, Increase and Decrease move up to the requested step, and
 * Confirm adds the rows to the caller's stats and starts afresh with what is left.
 */
#include "core/rules/StatusAllocation.h"
#include <gtest/gtest.h>

namespace rw {
namespace {

// Moving points must never change this total. The array is 0-based, while calls number the rows 1
// to 4.
int Sum(const StatusAllocation& a) {
    return a.canPoint + a.rows[0] + a.rows[1] + a.rows[2] + a.rows[3];
}

TEST(StatusAllocation, StepLargerThanFreePointsPutsInTheRest) {
    auto a = StatusAllocation::Begin(7);
    EXPECT_TRUE(a.Increase(1, 10));
    EXPECT_EQ(a.Row(1), 7);
    EXPECT_EQ(a.canPoint, 0);
    EXPECT_TRUE(a.Decrease(1, 10));
    EXPECT_EQ(a.Row(1), 0);
    EXPECT_EQ(a.canPoint, 7);
}

TEST(StatusAllocation, MixedStepsKeepTheInvariant) {
    auto a = StatusAllocation::Begin(25);
    a.Increase(2, 10);
    a.Increase(2, 10);
    EXPECT_EQ(a.Row(2), 20);
    EXPECT_EQ(a.canPoint, 5);
    a.Increase(3, 10);
    EXPECT_EQ(a.Row(3), 5);
    EXPECT_EQ(a.canPoint, 0);
    a.Decrease(2, 10);
    EXPECT_EQ(a.Row(2), 10);
    EXPECT_EQ(a.canPoint, 10);
    EXPECT_EQ(Sum(a), 25);
}

TEST(StatusAllocation, RefusalsChangeNothing) {
    auto none = StatusAllocation::Begin(0);
    EXPECT_FALSE(none.Increase(1, 1));
    auto a = StatusAllocation::Begin(3);
    EXPECT_FALSE(a.Decrease(1, 1)); // nothing allocated yet
    EXPECT_FALSE(a.Increase(0, 1));
    EXPECT_FALSE(a.Increase(5, 1));
    a.Increase(4, 1);
    EXPECT_TRUE(a.Decrease(2, 1)); // passes the checks, row 2 stays 0
    EXPECT_EQ(a.Row(2), 0);
    EXPECT_EQ(a.canPoint, 2);
    a.Increase(1, 1);
    a.Increase(1, 1);
    EXPECT_FALSE(a.Increase(1, 1)); // no free points left
    EXPECT_EQ(Sum(a), 3);
}

TEST(StatusAllocation, ConfirmAddsRowsAndKeepsUnspentPoints) {
    auto a = StatusAllocation::Begin(8);
    a.Increase(1, 1);
    a.Increase(3, 1);
    a.Increase(3, 1);
    int str = 5, vit = 6, agi = 7, intel = 8;
    a.Confirm(str, vit, agi, intel);
    EXPECT_EQ(str, 6);
    EXPECT_EQ(vit, 6);
    EXPECT_EQ(agi, 9);
    EXPECT_EQ(intel, 8);
    // Three of the 8 points were spent, so the remaining 5 become the new base and the rows are
    // cleared.
    EXPECT_EQ(a.basePoint, 5);
    EXPECT_EQ(a.canPoint, 5);
    EXPECT_FALSE(a.AnyAllocated());
}

} // namespace
} // namespace rw
