#pragma once

#include <string>

#include "engine/events/IEventInfo.h"

// A change of the human's skill score and why it happened.
struct ScoreModificationInfo : IEventInfo {
    int TotalScore = 0;
    int IncreasedPoints = 0;
    std::string Reason;
};
