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
// The tricks of `hand` (one of the record's) as the traced line writes them: a JSON array.
std::string TricksJson(const MatchRecord& record, const MatchRecord::Hand& hand);
// The score controller's totals and counts under their property names.
std::vector<std::pair<std::string_view, int>> Breakdown(const ScoreController& scoreController);

}  // namespace MatchReport
