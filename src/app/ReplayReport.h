#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/MatchRecord.h"

// The human's decisions read back from a traced report, one match per line, found
// by the match's seed. A line of a tournament results log counts as the match report
// it carries under "report".
class ReplayReport {
public:
    struct Hand {
        // The three cards the human passed; empty when the hand had no pass.
        MatchRecord::Cards pass;
        // The human's card of each trick, in trick order.
        MatchRecord::Cards plays;
    };

    struct Match {
        std::uint32_t seed = 0;
        // In the file, from 1.
        int line = 0;
        // The report line as submitted.
        std::string text;
        // The tournament of a results-log line; nothing for a plain report line.
        std::optional<std::string> tournament;
        std::vector<Hand> hands;
    };

    // Throws SimInputError for a missing file, one that is not a traced report, and a
    // seed that is not a whole number from 0 to 4294967295 or appears twice.
    static ReplayReport Load(const std::string& path);

    // The human's hands in the match of `seed`; throws SimInputError when the report
    // has no such match.
    const std::vector<Hand>& MatchOf(std::uint32_t seed) const;
    // In file order.
    const std::vector<Match>& Matches() const { return _matches; }

private:
    std::string _path;
    std::vector<Match> _matches;
    std::map<std::uint32_t, std::size_t> _bySeed;
};
