/*
 * Answers the pass and play decisions of the human's seat by asking an agent process. Each Choose
 * method builds a JSON message from the engine's arguments and from what the recorder has heard,
 * sends it, and blocks until a line comes back. The cards named in that line are looked up in the
 * list of legal ones, and only then is the engine's answer callback called. A Failure on the way
 * is thrown again with the decision's place in front.
 */
#include "app/AgentPolicy.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/AgentProcess.h"
#include "app/CardNotation.h"
#include "app/MatchReport.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/PassTurnInfo.h"
#include "match/MatchTimeController.h"
#include "rules/PlayerScoreTracking.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kPassCount = 3;
// Enough of a bad line to recognise it.
constexpr std::size_t kQuotedLength = 80;

[[noreturn]] void Fail(const std::string& message) {
    throw AgentProcess::Failure(message);
}

std::string Quoted(const std::string& line) {
    if (line.size() <= kQuotedLength)
        return "'" + line + "'";
    return "'" + line.substr(0, kQuotedLength) + "...'";
}

Json CardTexts(const CardList& cards) {
    Json texts = Json::array();
    for (const Card* card : cards)
        texts.push_back(CardNotation::Text(*card));
    return texts;
}

std::string CardsText(const CardList& cards) {
    std::string text;
    for (const Card* card : cards)
        text += (text.empty() ? "" : " ") + CardNotation::Text(*card);
    return text;
}

// The card of `cards` the answer's text names; null when it names none of them.
const Card* Find(const CardList& cards, const Json& text) {
    const std::optional<CardNotation::CardValue> value =
        text.is_string() ? CardNotation::Parse(text.get<std::string>()) : std::nullopt;
    // Text that cannot be read as a card fails here, while a real card that is not in the list
    // gives null, so each caller can word its own error.
    if (!value)
        Fail(text.dump() + " is not a card (cards are written as QS or 10H)");
    // Compares suit and rank because the parsed card is only a value; the engine needs the pointer
    // from its own list.
    const auto found = std::find_if(cards.begin(), cards.end(), [&value](const Card* card) {
        return card->suit == value->suit && card->rank == value->rank;
    });
    return found == cards.end() ? nullptr : *found;
}

// The answer's value under `key`; the agent's line must be an object holding it.
Json AnswerValue(const std::string& line, const char* key, const char* shape) {
    // With exceptions turned off, bad JSON gives a discarded value, which becomes a Failure below
    // instead of a parser exception that Naming would not catch.
    const Json answer = Json::parse(line, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        Fail("the agent's line is not a JSON object: " + Quoted(line));
    // Must come before the lookup: operator[] on a const JSON object has no defined result for a
    // missing key.
    if (!answer.contains(key))
        Fail(std::string("the answer must be ") + shape + ", not " + Quoted(line));
    return answer[key];
}

// Where the decision stands, as the error line names it.
std::string PassDecision(int hand) {
    return "hand " + std::to_string(hand) + ", pass";
}

std::string PlayDecision(int hand, std::size_t trick) {
    return "hand " + std::to_string(hand) + ", trick " + std::to_string(trick) + ", play";
}

// Runs `decide` and puts the decision's name before the text of a Failure, as in "hand 2, trick 5,
// play: ...". Other exceptions pass through unchanged.
template <class Decide>
void Naming(const std::string& decision, Decide decide) {
    try {
        decide();
    } catch (const AgentProcess::Failure& problem) {
        Fail(decision + ": " + problem.what());
    }
}

}  // namespace

// The recorder writes into _heard, so _heard has to stay declared before _recorder: it is then
// built first and destroyed last.
AgentPolicy::AgentPolicy(AgentProcess& agent, const HumanSeat& seat)
    : _agent(agent),
      _clock(seat.clock),
      _seed(seat.matchSeed),
      _recorder(_heard, seat.scores, true) {
    EventSystemHandler::Instance().SetSubscribed(
        true, {{EventsIDs::ON_CARD_PASS_TURN_START,
                EventCallback::Bind<&AgentPolicy::OnPassTurnStart>(this)}});
}

// Names the same event and method as the constructor, so the bus does not call a policy that is
// gone.
AgentPolicy::~AgentPolicy() {
    EventSystemHandler::Instance().SetSubscribed(
        false, {{EventsIDs::ON_CARD_PASS_TURN_START,
                 EventCallback::Bind<&AgentPolicy::OnPassTurnStart>(this)}});
}

// The report is inserted as it is, without escaping, so it must already be valid JSON on one line:
// {"a":1} gives {"type":"end","report":{"a":1}}.
std::string AgentPolicy::EndMessage(const std::string& reportLine) {
    return R"({"type":"end","report":)" + reportLine + "}";
}

void AgentPolicy::OnPassTurnStart(const void*, const IEventInfo* info) {
    const auto* pass = dynamic_cast<const PassTurnInfo*>(info);
    // The empty check protects the front() below, which needs at least one recorded player.
    if (pass == nullptr || _recorder.Players().empty())
        return;
    // Looks up whom the first recorded player passes to. Without an entry _passTo becomes null,
    // and the message then carries null for passTo.
    const BasePlayer* const* receiver = pass->ExchangesFromTo.Find(_recorder.Players().front());
    _passTo = receiver != nullptr ? *receiver : nullptr;
}

void AgentPolicy::ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) {
    Naming(PassDecision(_heard.hands.empty() ? 0 : _heard.hands.back().index), [&] {
        const std::string line = Ask(Decision(human, hand, nullptr));
        const Json chosen = AnswerValue(line, "pass", R"({"pass": [three cards]})");
        if (!chosen.is_array() || chosen.size() != kPassCount)
            Fail("the answer must pass " + std::to_string(kPassCount) + " cards, not " +
                 Quoted(line));
        CardList cards;
        for (const Json& text : chosen) {
            const Card* card = Find(hand, text);
            // Looking among the cards already chosen catches repeats: ["QS","QS","10H"] has the
            // right length but fails at its second card.
            if (card == nullptr || std::find(cards.begin(), cards.end(), card) != cards.end())
                Fail("passing " + text.dump() + " is not legal from the hand " + CardsText(hand));
            cards.push_back(card);
        }
        // Reached only when all three cards have passed, so a bad answer never hands the engine
        // part of a pass.
        answer(cards);
    });
}

void AgentPolicy::ChoosePlay(const BasePlayer& human, const CardList& playable,
                             const RoundDescription& round, Answer answer) {
    // The number of tricks recorded for this hand serves as the index of the current one: with
    // four recorded, this is trick 4, counted from 0. Decision puts the same number in the
    // message.
    const std::size_t trick = _heard.hands.empty() ? 0 : _heard.hands.back().tricks.size();
    Naming(PlayDecision(round.RoundIndex, trick), [&] {
        const std::string line = Ask(Decision(human, playable, &round));
        const Json chosen = AnswerValue(line, "play", R"({"play": CARD})");
        const Card* card = Find(playable, chosen);
        if (card == nullptr)
            Fail(chosen.dump() + " is not a legal card here (legal: " + CardsText(playable) + ")");
        answer({card});
    });
}

// Takes the agent's next line as the reply, so the agent must write exactly one line for each
// decision; an extra one would be read as the answer to the next.
std::string AgentPolicy::Ask(const std::string& decision) const {
    _agent.Send(decision);
    return _agent.Receive();
}

std::string AgentPolicy::Decision(const BasePlayer& human, const CardList& legal,
                                  const RoundDescription* round) const {
    const std::vector<const BasePlayer*>& players = _recorder.Players();
    const MatchRecord::Hand* hand = _heard.hands.empty() ? nullptr : &_heard.hands.back();
    Json seats = Json::array();
    Json handPoints = Json::object();
    Json matchPoints = Json::object();
    Json golden = nullptr;
    for (const BasePlayer* player : players) {
        seats.push_back(player->Name());
        handPoints[player->Name()] = player->PlayerScoreTracking().HeartsInCurrentHand();
        matchPoints[player->Name()] = player->PlayerScoreTracking().HeartsInTotal();
        if (player->IsGoldenOpponent())
            golden = player->Name();
    }
    Json trickSoFar = Json::array();
    // A pass has no trick under way, so trickSoFar goes out as an empty array.
    if (round != nullptr) {
        for (const auto& [player, card] : round->CardsPlayedInTrick)
            trickSoFar.push_back(Json::array({player->Name(), CardNotation::Text(*card)}));
    }

    // The ordered JSON type keeps keys as they were added, so the order of these assignments is
    // the order on the line.
    Json message;
    message["type"] = round != nullptr ? "play" : "pass";
    message["seed"] = _seed;
    message["hand"] = hand != nullptr ? hand->index : 0;
    if (round != nullptr)
        message["trick"] = hand != nullptr ? hand->tricks.size() : 0;
    message["seats"] = std::move(seats);
    message["cards"] = CardTexts(human.Cards());
    message["legal"] = CardTexts(legal);
    if (round == nullptr) {
        message["passTo"] = _passTo != nullptr ? Json(_passTo->Name()) : Json(nullptr);
        message["passCount"] = kPassCount;
    }
    message["trickSoFar"] = std::move(trickSoFar);
    // TricksJson returns text; parsing it places the tricks in the message as JSON rather than as
    // one quoted string.
    message["tricks"] =
        hand != nullptr ? Json::parse(MatchReport::TricksJson(_heard, *hand)) : Json::array();
    message["handPoints"] = std::move(handPoints);
    message["matchPoints"] = std::move(matchPoints);
    message["heartsBroken"] = round != nullptr && round->BrokenHearts;
    message["golden"] = std::move(golden);
    // Milliseconds: the clock's float would print with a tail of noise digits.
    message["timeLeft"] =
        std::round(static_cast<double>(_clock.timeRemainingForPlay()) * 1000.0) / 1000.0;
    // Without an indent argument dump() writes no line breaks, which the protocol relies on: a
    // line break ends the message.
    return message.dump();
}
