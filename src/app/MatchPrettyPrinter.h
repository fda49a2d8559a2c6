#pragma once

#include <ostream>

#include "app/MatchRecord.h"

// A match as a person reads it: each hand's golden opponent, deal, passes and tricks
// (when traced), the points, totals and places, and the score.
namespace MatchPrettyPrinter {

void Print(const MatchRecord& record, std::ostream& out);

}  // namespace MatchPrettyPrinter
