#pragma once

namespace rw {

// Tentative spending of unspent status points on the four statistics (rows 1 STR, 2 VIT,
// 3 AGI, 4 INT), shared by the town's status screen and the stage's level-up window.
// Invariant: canPoint + the four rows = basePoint; rows never negative.
struct StatusAllocation {
    int basePoint = 0; // unspent points when the allocation began
    int canPoint = 0;  // points still free
    int rows[4] = {};

    static StatusAllocation Begin(int unspent) { return {unspent, unspent, {}}; }

    // Row k (1..4) by step: the last free points go in whole when fewer than the step.
    // Returns false when refused (no free points, bad row): nothing changed.
    bool Increase(int row, int step);
    // Returns false when refused (nothing allocated anywhere, bad row). A row already at 0
    // passes the checks but changes nothing.
    bool Decrease(int row, int step);
    int Row(int row) const { return row >= 1 && row <= 4 ? rows[row - 1] : 0; }
    bool AnyAllocated() const { return canPoint < basePoint; }
    // Adds the rows to the statistics, clears them and keeps the free points as unspent.
    void Confirm(int& str, int& vit, int& agi, int& intel);
};

} // namespace rw
