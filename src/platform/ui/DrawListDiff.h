#pragma once

#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

// The items two frames' draw lists share, in drawing order: a longest run of equal items
// common to both. The others are what changed: a pixel that none of them covers, in
// either frame, is covered by the same items in the same order, so it looks the same.
struct DrawListDiff {
    // One flag per item of the earlier list: the item is also in the later one.
    std::vector<bool> keptBefore;
    // One flag per item of the later list: the item was also in the earlier one.
    std::vector<bool> keptAfter;

    // Lists too long to compare (more than this many pairs of items) count as all changed.
    static constexpr long long kMaxPairs = 1 << 20;

    static DrawListDiff Between(const DrawList& before, const DrawList& after);
};

}  // namespace platform
