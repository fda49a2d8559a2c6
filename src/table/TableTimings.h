#pragma once

#include "rules/RulesDefaults.h"

// The table's animations are paced by the opponent deal time T, read when they start.
namespace TableTimings {

inline float T() {
    return RulesDefaults::defaultOpponentDealTime();
}

// The table's drag and arrow distances are given in world units of a phone scene; one
// of them is this many canvas units here.
inline constexpr float kWorldUnit = 100.0f;

}  // namespace TableTimings
