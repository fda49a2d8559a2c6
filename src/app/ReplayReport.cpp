/*
 * Reads a report line by line into matches that hold a seed, the line's text and the cards one
 * player passed and played, then serves those cards by seed. Each match line is parsed twice: once
 * with its key order kept, so that a nested report can be cut out and written back, and once into
 * plain Json for reading the fields. A failure in a line becomes a SimInputError with the path and
 * line number in front. The seed map stores positions in `_matches`, so the list may grow, but its
 * entries must not be reordered.
 */
#include "app/ReplayReport.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SimInputError.h"
#include "app/SimInputFiles.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

CardNotation::CardValue CardOf(const Json& text) {
    const std::optional<CardNotation::CardValue> card =
        CardNotation::Parse(text.get<std::string>());
    if (!card)
        throw SimInputError("'" + text.get<std::string>() + "' is not a card");
    return *card;
}

std::vector<ReplayReport::Hand> HumanHands(const Json& match) {
    // The human is the first entry of `players`; passes and plays are picked out by that name.
    const std::string human = match.at("players").at(0).get<std::string>();
    std::vector<ReplayReport::Hand> hands;
    for (const Json& hand : match.at("hands")) {
        if (!hand.contains("passes") || !hand.contains("tricks"))
            throw SimInputError("a hand without passes and tricks (run with --trace)");
        // Added even when nothing in the hand belongs to the human, so an index in this list
        // equals the hand's index in the report.
        ReplayReport::Hand& replayed = hands.emplace_back();
        for (const Json& pass : hand.at("passes")) {
            if (pass.at("from").get<std::string>() != human)
                continue;
            for (const Json& card : pass.at("cards"))
                replayed.pass.push_back(CardOf(card));
        }
        for (const Json& trick : hand.at("tricks")) {
            for (const Json& play : trick.at("plays")) {
                if (play.at(0).get<std::string>() == human)
                    replayed.plays.push_back(CardOf(play.at(1)));
            }
        }
    }
    return hands;
}

// The seed as a whole number of 32 bits; a fraction, a sign or a text is no seed.
std::uint32_t SeedOf(const Json& match) {
    const Json& seed = match.at("seed");
    // The parser stores 7 as unsigned, -7 as signed and 7.0 as floating point, so only the first
    // gets through. The type test has to come before the 64-bit read, which then catches
    // 4294967296.
    if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > UINT32_MAX)
        throw SimInputError("the seed " + seed.dump() +
                            " is not a whole number from 0 to 4294967295");
    return static_cast<std::uint32_t>(seed.get<std::uint64_t>());
}

}  // namespace

ReplayReport ReplayReport::Load(const std::string& path) {
    ReplayReport report;
    report._path = path;
    std::istringstream lines(SimInputFiles::Read(path));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Blank lines are skipped but still counted. A line that gets past here is not empty,
        // which `back()` below needs.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        if (line.back() == '\r')
            line.pop_back();
        const std::string where = "'" + path + "' line " + std::to_string(lineNumber) + ": ";
        // With exceptions turned off, malformed text comes back as a discarded value instead of a
        // throw.
        const OrderedJson parsed = OrderedJson::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            throw SimInputError(where + "not a JSON object");
        // The summary line carries no decisions.
        if (parsed.contains("summary"))
            continue;
        try {
            Match match;
            match.line = lineNumber;
            const bool logged = parsed.contains("report");
            const OrderedJson& lineReport = logged ? parsed.at("report") : parsed;
            if (!lineReport.is_object())
                throw SimInputError("\"report\" is not a match report");
            if (logged)
                match.tournament = parsed.at("tournament").get<std::string>();
            // Dumping the ordered value keeps the keys as the file has them; a plain Json would
            // sort them.
            match.text = logged ? lineReport.dump() : line;
            const Json matchJson = Json::parse(match.text);
            match.seed = SeedOf(matchJson);
            match.hands = HumanHands(matchJson);
            // The size is taken before the push below, so it is the index this match will get. For
            // a repeated seed `emplace` keeps the older entry, which supplies the first line
            // number for the message.
            const auto [earlier, added] =
                report._bySeed.emplace(match.seed, report._matches.size());
            if (!added)
                throw SimInputError("the seed " + std::to_string(match.seed) +
                                    " appears again (first on line " +
                                    std::to_string(report._matches[earlier->second].line) + ")");
            report._matches.push_back(std::move(match));
        } catch (const Json::exception& problem) {
            // Missing keys and wrong types met by `at` and `get`, in the helpers too, end up here;
            // both Json kinds share this exception type.
            throw SimInputError(where + "not a match report (" + problem.what() + ")");
        } catch (const SimInputError& problem) {
            throw SimInputError(where + problem.what());
        }
    }
    if (report._matches.empty())
        throw SimInputError("'" + path + "' holds no match report");
    return report;
}

const std::vector<ReplayReport::Hand>& ReplayReport::MatchOf(std::uint32_t seed) const {
    const auto found = _bySeed.find(seed);
    if (found == _bySeed.end())
        throw SimInputError("'" + _path + "' has no match with seed " + std::to_string(seed));
    return _matches[found->second].hands;
}
