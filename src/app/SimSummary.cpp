/*
 * Adds up match results by seat and prints them as averages. Only raw sums are kept, so the totals
 * of two workers can be merged by addition and divided once, in JsonLine. A worker sends its sums
 * through Totals; the parent reads them with Parse and merges them with Add. The first record or
 * non-empty summary added fixes the players and the number of seats.
 */
#include "app/SimSummary.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// One fixed rounding, so equal runs print equal digits.
double Rounded(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

double Ratio(double numerator, double denominator) {
    // A run without hands or matches prints 0 instead of dividing by zero; 65 penalty points over
    // 12 hands give 5.4167.
    return denominator > 0.0 ? Rounded(numerator / denominator) : 0.0;
}

}  // namespace

// Later records are added by seat, not by name, so they must seat the players in the same order as
// the first.
void SimSummary::Add(const MatchRecord& record) {
    if (_players.empty()) {
        _players = record.players;
        _penalty.assign(_players.size(), 0);
        _moonShots.assign(_players.size(), 0);
    }
    ++_matches;
    _score += record.score;
    for (const MatchRecord::Hand& hand : record.hands) {
        ++_hands;
        for (std::size_t seat = 0; seat < hand.penalty.size() && seat < _penalty.size(); ++seat)
            _penalty[seat] += hand.penalty[seat];
        if (hand.moon && *hand.moon >= 0 && *hand.moon < static_cast<int>(_moonShots.size()))
            ++_moonShots[static_cast<std::size_t>(*hand.moon)];
    }
}

void SimSummary::Add(const SimSummary& other) {
    if (_players.empty()) {
        _players = other._players;
        _penalty.assign(_players.size(), 0);
        _moonShots.assign(_players.size(), 0);
    }
    _matches += other._matches;
    _hands += other._hands;
    _score += other._score;
    // The bounds come from _penalty but cover _moonShots too, because both are sized together and
    // travel together in Totals.
    for (std::size_t seat = 0; seat < other._penalty.size() && seat < _penalty.size(); ++seat) {
        _penalty[seat] += other._penalty[seat];
        _moonShots[seat] += other._moonShots[seat];
    }
}

std::string SimSummary::Totals() const {
    const Json totals = {{"players", _players}, {"matches", _matches},     {"hands", _hands},
                         {"penalty", _penalty}, {"moonShots", _moonShots}, {"score", _score}};
    return totals.dump();
}

SimSummary SimSummary::Parse(const std::string& totals) {
    const Json parsed = Json::parse(totals);
    SimSummary summary;
    parsed.at("players").get_to(summary._players);
    parsed.at("matches").get_to(summary._matches);
    parsed.at("hands").get_to(summary._hands);
    parsed.at("penalty").get_to(summary._penalty);
    parsed.at("moonShots").get_to(summary._moonShots);
    parsed.at("score").get_to(summary._score);
    return summary;
}

// Keys print in insertion order because Json is ordered_json. The rate uses the unrounded time: 3
// matches in 0.7 s give 4.2857.
std::string SimSummary::JsonLine(double wallSeconds) const {
    Json averagePenalty = Json::object();
    Json moonShots = Json::object();
    for (std::size_t seat = 0; seat < _players.size(); ++seat) {
        averagePenalty[_players[seat]] =
            Ratio(static_cast<double>(_penalty[seat]), static_cast<double>(_hands));
        moonShots[_players[seat]] = _moonShots[seat];
    }
    Json summary;
    summary["matches"] = _matches;
    summary["hands"] = _hands;
    summary["averagePenalty"] = std::move(averagePenalty);
    summary["moonShots"] = std::move(moonShots);
    summary["averageScore"] = Ratio(static_cast<double>(_score), static_cast<double>(_matches));
    summary["wallSeconds"] = Rounded(wallSeconds);
    summary["matchesPerSecond"] = Ratio(static_cast<double>(_matches), wallSeconds);
    Json line;
    line["summary"] = std::move(summary);
    return line.dump();
}
