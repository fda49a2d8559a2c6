#pragma once

// Points that reach the on-screen score once their time has run down.
struct PendingScoreRelease {
    // Seconds of game time left.
    float timeRemaining = 0.0f;
    int pointsToRelease = 0;
};
