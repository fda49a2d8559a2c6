#include "app/MatchReport.h"

#include <nlohmann/json.hpp>

#include "rules/ScoreController.h"

namespace MatchReport {

namespace {

using Json = nlohmann::ordered_json;

struct BreakdownEntry {
    std::string_view name;
    int (ScoreController::*value)() const;
};

constexpr BreakdownEntry kBreakdown[] = {
    {"opponentHeartTakenScore", &ScoreController::opponentHeartTakenScore},
    {"opponentHeartTakenScoreEventCount", &ScoreController::opponentHeartTakenScoreEventCount},
    {"opponentQueenTakenScore", &ScoreController::opponentQueenTakenScore},
    {"opponentQueenTakenScoreEventCount", &ScoreController::opponentQueenTakenScoreEventCount},
    {"shootingToTheMoonScore", &ScoreController::shootingToTheMoonScore},
    {"shootingToTheMoonScoreEventCount", &ScoreController::shootingToTheMoonScoreEventCount},
    {"timeBonusScore", &ScoreController::timeBonusScore},
    {"timeBonusScoreEventCount", &ScoreController::timeBonusScoreEventCount},
    {"penaltyHeartTakenScore", &ScoreController::penaltyHeartTakenScore},
    {"penaltyHeartTakenScoreEventCount", &ScoreController::penaltyHeartTakenScoreEventCount},
    {"penaltyQueenTakenScore", &ScoreController::penaltyQueenTakenScore},
    {"penaltyQueenTakenScoreEventCount", &ScoreController::penaltyQueenTakenScoreEventCount},
    {"placeScore", &ScoreController::placeScore},
};

Json CardsJson(const MatchRecord::Cards& cards) {
    Json list = Json::array();
    for (const CardNotation::CardValue& card : cards)
        list.push_back(CardNotation::Text(card.suit, card.rank));
    return list;
}

// {name: value} over the seats.
template <class Value, class ToJson>
Json BySeat(const MatchRecord& record, const std::vector<Value>& values, ToJson toJson) {
    Json object = Json::object();
    for (std::size_t seat = 0; seat < values.size() && seat < record.players.size(); ++seat)
        object[record.players[seat]] = toJson(values[seat]);
    return object;
}

const std::string& Name(const MatchRecord& record, int seat) {
    static const std::string kNobody = "?";
    if (seat < 0 || seat >= static_cast<int>(record.players.size()))
        return kNobody;
    return record.players[static_cast<std::size_t>(seat)];
}

Json HandJson(const MatchRecord& record, const MatchRecord::Hand& hand, bool traced) {
    const auto number = [](int value) { return Json(value); };
    Json json;
    json["index"] = hand.index;
    json["golden"] = hand.golden < 0 ? Json(nullptr) : Json(Name(record, hand.golden));
    json["penalty"] = BySeat(record, hand.penalty, number);
    json["totals"] = BySeat(record, hand.totals, number);
    json["places"] = BySeat(record, hand.places, number);
    json["moon"] = hand.moon ? Json(Name(record, *hand.moon)) : Json(nullptr);
    json["scoreAfter"] = hand.scoreAfter;
    if (!traced)
        return json;
    json["dealt"] = BySeat(record, hand.dealt, CardsJson);
    Json passes = Json::array();
    for (const MatchRecord::Pass& pass : hand.passes)
        passes.push_back({{"from", Name(record, pass.from)},
                          {"to", Name(record, pass.to)},
                          {"cards", CardsJson(pass.cards)}});
    json["passes"] = std::move(passes);
    Json tricks = Json::array();
    for (const MatchRecord::Trick& trick : hand.tricks) {
        Json plays = Json::array();
        for (const auto& [seat, card] : trick.plays)
            plays.push_back(
                Json::array({Name(record, seat), CardNotation::Text(card.suit, card.rank)}));
        tricks.push_back({{"plays", std::move(plays)}, {"winner", Name(record, trick.winner)}});
    }
    json["tricks"] = std::move(tricks);
    return json;
}

}  // namespace

std::string JsonLine(const MatchRecord& record) {
    Json json;
    json["seed"] = record.seed;
    json["players"] = record.players;
    json["score"] = record.score;
    Json breakdown = Json::object();
    for (const auto& [name, value] : record.breakdown)
        breakdown[std::string(name)] = value;
    json["breakdown"] = std::move(breakdown);
    json["draws"] = record.draws;
    Json hands = Json::array();
    for (const MatchRecord::Hand& hand : record.hands)
        hands.push_back(HandJson(record, hand, record.traced));
    json["hands"] = std::move(hands);
    return json.dump();
}

std::vector<std::pair<std::string_view, int>> Breakdown(const ScoreController& scoreController) {
    std::vector<std::pair<std::string_view, int>> breakdown;
    for (const BreakdownEntry& entry : kBreakdown)
        breakdown.emplace_back(entry.name, (scoreController.*entry.value)());
    return breakdown;
}

}  // namespace MatchReport
