#include "app/ReplayReport.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SimInputError.h"
#include "app/SimInputFiles.h"

namespace {

using Json = nlohmann::json;

CardNotation::CardValue CardOf(const Json& text) {
    const std::optional<CardNotation::CardValue> card =
        CardNotation::Parse(text.get<std::string>());
    if (!card)
        throw SimInputError("'" + text.get<std::string>() + "' is not a card");
    return *card;
}

std::vector<ReplayReport::Hand> HumanHands(const Json& match) {
    const std::string human = match.at("players").at(0).get<std::string>();
    std::vector<ReplayReport::Hand> hands;
    for (const Json& hand : match.at("hands")) {
        if (!hand.contains("passes") || !hand.contains("tricks"))
            throw SimInputError("a hand without passes and tricks (run with --trace)");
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

}  // namespace

ReplayReport ReplayReport::Load(const std::string& path) {
    ReplayReport report;
    report._path = path;
    std::istringstream lines(SimInputFiles::Read(path));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string where = "'" + path + "' line " + std::to_string(lineNumber) + ": ";
        const Json match = Json::parse(line, nullptr, false);
        if (match.is_discarded() || !match.is_object())
            throw SimInputError(where + "not a JSON object");
        // The summary line carries no decisions.
        if (match.contains("summary"))
            continue;
        try {
            report._matches[match.at("seed").get<std::uint32_t>()] = HumanHands(match);
        } catch (const Json::exception& problem) {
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
    const auto found = _matches.find(seed);
    if (found == _matches.end())
        throw SimInputError("'" + _path + "' has no match with seed " + std::to_string(seed));
    return found->second;
}
