#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/MatchRecord.h"

class ScoreController;

// The report line of one match: a JSON object with a fixed key order, players by
// name and cards in CardNotation, on one line.
namespace MatchReport {

std::string JsonLine(const MatchRecord& record);
// The score controller's totals and counts under their property names.
std::vector<std::pair<std::string_view, int>> Breakdown(const ScoreController& scoreController);

}  // namespace MatchReport
