#pragma once

#include <string>
#include <vector>

#include "sdk/MatchRules.h"

// The files hearts-sim reads before it plays. Each throws SimInputError naming the
// file and what is wrong with it.
namespace SimInputFiles {

// The whole file; missing or unreadable files throw.
std::string Read(const std::string& path);
// One JSON object whose values are all texts, as the tournament sends them.
MatchRules ReadMatchParameters(const std::string& path);
// One value in [0, 1) per line; blank lines are skipped.
std::vector<float> ReadRandomValues(const std::string& path);

}  // namespace SimInputFiles
