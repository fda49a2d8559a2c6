/*
 * Finds the first place where two JSON texts disagree and words it for a reader. Equal texts end
 * at once; otherwise both are parsed and walked together, depth first, and the first difference
 * travels up through the recursion as an optional string. The Walk handed down carries the path so
 * far with the hand and trick indexes. Each step makes a new one, so nothing has to be undone on
 * the way back.
 */
#include "app/ReportDifference.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace ReportDifference {

namespace {

using Json = nlohmann::ordered_json;

// The hand and trick a path lies in, as " (hand 1, trick 4)"; empty outside the hands.
std::string Place(const std::optional<std::size_t>& hand, const std::optional<std::size_t>& trick) {
    if (!hand)
        return "";
    std::string place = " (hand " + std::to_string(*hand);
    if (trick)
        place += ", trick " + std::to_string(*trick);
    return place + ")";
}

struct Walk {
    std::string path;
    std::optional<std::size_t> hand;
    std::optional<std::size_t> trick;

    Walk Key(const std::string& key) const {
        // The root's path is empty, so a top-level key gets no leading dot.
        return {path.empty() ? key : path + "." + key, hand, trick};
    }
    Walk Index(std::size_t index) const {
        Walk next{path + "[" + std::to_string(index) + "]", hand, trick};
        // Entry 1 of `hands` sets the hand and entry 4 of `hands[1].tricks` sets the trick. Deeper
        // steps inherit both, so a difference in `winner` below them ends in "(hand 1, trick 4)".
        if (path == "hands")
            next.hand = index;
        else if (path.ends_with(".tricks"))
            next.trick = index;
        return next;
    }
    std::string Here() const { return path + Place(hand, trick); }
};

std::optional<std::string> Compare(const Json& submitted, const Json& replayed, const Walk& at) {
    if (submitted.is_object() && replayed.is_object()) {
        for (const auto& [key, value] : submitted.items()) {
            if (!replayed.contains(key))
                return at.Key(key).Here() + ": the replay has no such key";
            if (auto difference = Compare(value, replayed.at(key), at.Key(key)))
                return difference;
        }
        // Shared keys were compared above, so this pass only looks for keys the report lacks. Key
        // order plays no part in either pass.
        for (const auto& [key, value] : replayed.items()) {
            if (!submitted.contains(key))
                return at.Key(key).Here() + ": missing from the report";
        }
        return std::nullopt;
    }
    if (submitted.is_array() && replayed.is_array()) {
        for (std::size_t index = 0; index < submitted.size(); ++index) {
            if (index >= replayed.size())
                return at.Index(index).Here() + ": the replay has no such entry";
            if (auto difference = Compare(submitted[index], replayed[index], at.Index(index)))
                return difference;
        }
        // With 3 submitted entries and 4 replayed ones the place named is [3], the first one the
        // report lacks.
        if (replayed.size() > submitted.size())
            return at.Index(submitted.size()).Here() + ": missing from the report";
        return std::nullopt;
    }
    // Reached by plain values and by two values of different kinds, such as an object against an
    // array.
    if (submitted != replayed)
        return at.Here() + ": " + submitted.dump() + " in the report, " + replayed.dump() +
               " in the replay";
    return std::nullopt;
}

}  // namespace

std::string First(const std::string& submitted, const std::string& replayed) {
    if (submitted == replayed)
        return "";
    const Json report = Json::parse(submitted, nullptr, false);
    const Json replay = Json::parse(replayed, nullptr, false);
    if (std::optional<std::string> difference = Compare(report, replay, Walk{}))
        return *difference;
    // The texts differ but the walk found nothing, as with other spacing or with 1 against 1.0,
    // which compare equal as JSON numbers.
    return "the same values, in how the line is written";
}

}  // namespace ReportDifference
