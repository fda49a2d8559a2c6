#pragma once

#include <optional>

#include "platform/core/Vector3.h"
#include "rules/PendingScoreRelease.h"

// A score change waiting for its flyout; its release starts running down when the
// flyout starts.
struct PendingScoreNotify {
    PendingScoreRelease pendingScoreRelease;
    int pointsToNotify = 0;
    bool pointsBonusActive = false;
    int multiplier = 1;
    // Where the flyout starts: the seat of the player who took the cards, when there is one.
    std::optional<platform::Vector3> earningPosition;
};
