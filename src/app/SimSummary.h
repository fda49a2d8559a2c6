#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/MatchRecord.h"

// Totals over the matches of one run, written as the summary line.
class SimSummary {
public:
    void Add(const MatchRecord& record);
    // Adds another run's totals, as if its matches had been added here after these.
    void Add(const SimSummary& other);

    // The totals in a form Parse reads back, to hand them from one process to another.
    std::string Totals() const;
    static SimSummary Parse(const std::string& totals);

    // {"summary": {...}} on one line; averages and times rounded to four decimals.
    std::string JsonLine(double wallSeconds) const;

private:
    std::vector<std::string> _players;
    int _matches = 0;
    int _hands = 0;
    // By seat.
    std::vector<std::int64_t> _penalty;
    std::vector<int> _moonShots;
    std::int64_t _score = 0;
};
