#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/MatchRecord.h"

// The human's decisions read back from a traced report, one match per line, found
// by the match's seed.
class ReplayReport {
public:
    struct Hand {
        // The three cards the human passed; empty when the hand had no pass.
        MatchRecord::Cards pass;
        // The human's card of each trick, in trick order.
        MatchRecord::Cards plays;
    };

    // Throws SimInputError for a missing file or one that is not a traced report.
    static ReplayReport Load(const std::string& path);

    // The human's hands in the match of `seed`; throws SimInputError when the report
    // has no such match.
    const std::vector<Hand>& MatchOf(std::uint32_t seed) const;

private:
    std::string _path;
    std::map<std::uint32_t, std::vector<Hand>> _matches;
};
