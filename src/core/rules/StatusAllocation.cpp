/*
 * Moves points between a free count and four rows, with the total unchanged until Confirm commits
 * the rows.
 */
#include "core/rules/StatusAllocation.h"
#include <algorithm>

namespace rw {

bool StatusAllocation::Increase(int row, int step) {
    if (row < 1 || row > 4 || basePoint < 1 || canPoint < 1) return false;
    int& r = rows[row - 1];
    // With 3 points free and a step of 5, the row gains 3 and none stay free.
    if (canPoint < step) {
        r += canPoint;
        canPoint = 0;
    } else {
        canPoint = std::max(canPoint - step, 0);
        r += step;
    }
    return true;
}

bool StatusAllocation::Decrease(int row, int step) {
    if (row < 1 || row > 4 || basePoint < 1 || canPoint >= basePoint) return false;
    int& r = rows[row - 1];
    if (r >= step) {
        canPoint = std::min(canPoint + step, basePoint);
        r = std::max(r - step, 0);
    } else if (r > 0) {
        // A row of 3 with a step of 5 gives back 3, not 5, which keeps the total intact.
        canPoint = std::min(canPoint + r, basePoint);
        r = 0;
    }
    return true;
}

void StatusAllocation::Confirm(int& str, int& vit, int& agi, int& intel) {
    str += rows[0];
    vit += rows[1];
    agi += rows[2];
    intel += rows[3];
    for (int& r : rows)
        r = 0;
    // The free points become the new base: of 10 points with 7 spent, both counts are now 3 and
    // AnyAllocated is false.
    basePoint = canPoint;
}

} // namespace rw
