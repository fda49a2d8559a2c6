/*
 * Turns the JSON text of a tournament list into Tournament values. Load fetches the asset and
 * passes it to Parse, which checks each entry separately through ReadTournament and its field
 * readers. These report a bad entry as a Problem text, and Parse alone decides to skip it and log
 * why. Find serves both callers and Parse itself, which uses it to keep names unique.
 */
#include "sdk/TournamentCatalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

using nlohmann::json;

constexpr const char* kNameField = "name";
constexpr const char* kMatchTypeField = "matchType";
constexpr const char* kCashField = "cash";
constexpr const char* kParametersField = "parameters";

// Why an entry cannot be used; empty when it can.
using Problem = std::string;

Problem ReadText(const json& entry, const char* field, std::string& into) {
    const auto found = entry.find(field);
    if (found == entry.end())
        return std::string("\"") + field + "\" is missing";
    // The type test must come first, since get_ref throws on a value that is not a string.
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
        return std::string("\"") + field + "\" must be a non-empty text";
    into = found->get<std::string>();
    return {};
}

Problem ReadParameters(const json& entry, MatchRules& into) {
    const auto found = entry.find(kParametersField);
    // Parameters are optional: leaving them out gives empty rules, not a problem.
    if (found == entry.end())
        return {};
    if (!found->is_object())
        return std::string("\"") + kParametersField + "\" must be an object";
    for (const auto& [key, value] : found->items()) {
        // A bare 13 is refused and "13" accepted, as MatchRules holds only texts. Parameters read
        // before the bad one stay in the map, but Parse drops the whole entry.
        if (!value.is_string())
            return "parameter \"" + key + "\" must be a text (write numbers in quotes)";
        into.emplace(key, value.get<std::string>());
    }
    return {};
}

Problem ReadTournament(const json& entry, Tournament& into) {
    if (!entry.is_object())
        return "not an object";
    // The name is read first so that a problem in a later field can still be logged with it.
    if (Problem problem = ReadText(entry, kNameField, into.name); !problem.empty())
        return problem;
    if (Problem problem = ReadText(entry, kMatchTypeField, into.matchType); !problem.empty())
        return problem;
    const auto cash = entry.find(kCashField);
    if (cash == entry.end())
        return std::string("\"") + kCashField + "\" is missing";
    if (!cash->is_boolean())
        return std::string("\"") + kCashField + "\" must be true or false";
    into.cash = cash->get<bool>();
    if (Problem problem = ReadParameters(entry, into.parameters); !problem.empty())
        return problem;
    // Without this pass a misspelt "parameters" would look like an absent one, and the match would
    // start with empty rules.
    for (const auto& [key, value] : entry.items()) {
        if (key != kNameField && key != kMatchTypeField && key != kCashField &&
            key != kParametersField)
            return "unknown field \"" + key + "\"";
    }
    return {};
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

TournamentCatalog TournamentCatalog::Load() {
    const std::optional<std::string> text = platform::Resources::LoadText(kResourceName);
    if (!text) {
        platform::Log::Error(
            "TournamentCatalog: " + std::string(kResourceName) + " is not in the assets folder " +
            platform::Resources::AssetsFolder().string() + "; no tournaments to offer");
        return {};
    }
    return Parse(*text, kResourceName);
}

TournamentCatalog TournamentCatalog::Parse(std::string_view text, std::string_view sourceName) {
    const std::string source(sourceName);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        platform::Log::Error("TournamentCatalog: " + source + " is not valid JSON (" +
                             error.what() + "); no tournaments to offer");
        return {};
    }
    // An empty list passes this test and gives an empty catalog with no log line.
    if (!document.is_array()) {
        platform::Log::Error("TournamentCatalog: " + source +
                             " must hold a list of tournaments, not a single value; no "
                             "tournaments to offer");
        return {};
    }

    TournamentCatalog catalog;
    for (std::size_t index = 0; index < document.size(); ++index) {
        // Made anew for each entry, so nothing read from a skipped one carries over.
        Tournament tournament;
        Problem problem = ReadTournament(document[index], tournament);
        // Only entries already kept are searched: the first of two equal names wins, and a name
        // seen only in a skipped entry stays free.
        if (problem.empty() && catalog.Find(tournament.name) != nullptr)
            problem = "the name " + Quoted(tournament.name) + " is already taken";
        if (!problem.empty()) {
            const std::string named =
                tournament.name.empty() ? "" : " (" + Quoted(tournament.name) + ")";
            platform::Log::Warning("TournamentCatalog: " + source + "[" + std::to_string(index) +
                                   "]" + named + " skipped: " + problem);
            continue;
        }
        catalog._tournaments.push_back(std::move(tournament));
    }
    return catalog;
}

// The match is exact, including case. The pointer leads into the catalog's own vector, so it is
// valid only while that catalog lives and is not assigned to.
const Tournament* TournamentCatalog::Find(std::string_view name) const {
    const auto found = std::find_if(_tournaments.begin(), _tournaments.end(),
                                    [name](const Tournament& t) { return t.name == name; });
    return found == _tournaments.end() ? nullptr : &*found;
}
