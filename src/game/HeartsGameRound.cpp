/*
 * Plays one hand as a queue of turns: a passing turn, then one trick turn per card held. Each turn
 * is started with a callback into the round. Completing it removes it, rotates the shared playing
 * order so the reported player leads, and starts the next. When the queue runs empty the trackers
 * book the hand, places are assigned and the results go out, followed by the round-ended event.
 * SetUpNewRound must run first, because it creates the description the other steps read, and it
 * needs the cards to be dealt already.
 */
#include "game/HeartsGameRound.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/CardPassingTurn.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/TrickTurn.h"
#include "engine/events/GameEventInfo.h"
#include "rules/PlayerScoreTracking.h"

namespace {

// The key for ranking is the tracker's running total, not the points of this hand alone.
int TotalOf(const BasePlayer* player) {
    return player->PlayerScoreTracking().HeartsInTotal();
}

// Swaps only when the earlier total is strictly larger.
void CompareExchange(std::vector<BasePlayer*>& players, std::size_t first, std::size_t second) {
    if (TotalOf(players[first]) > TotalOf(players[second]))
        std::swap(players[first], players[second]);
}

// Matches by rank and suit rather than by card pointer; an empty hand gives false.
bool HoldsCard(const BasePlayer& player, Rank rank, Suit suit) {
    const CardList& hand = player.Cards();
    return std::any_of(hand.begin(), hand.end(),
                       [&](const Card* card) { return card->IsCard(rank, suit); });
}

}  // namespace

HeartsGameRound::HeartsGameRound(const std::vector<BasePlayer*>& players)
    : _playersInOrder(players) {}

// Members are destroyed in reverse order of declaration, so without the explicit clear the
// description and the playing order would be gone before the turns.
HeartsGameRound::~HeartsGameRound() {
    // Turns reach into the playing order and the description: they go first.
    _turns.clear();
}

void HeartsGameRound::SetUpNewRound(int roundIndex, Suit suitOfRoundStartingCard,
                                    Rank rankOfRoundStartingCard) {
    // The previous hand's turns are all done; its description goes with them.
    _turns.clear();
    // Replaces the old description only after the turns that refer to it are gone.
    _roundDescription = std::make_unique<RoundDescription>(
        _playersInOrder, roundIndex, suitOfRoundStartingCard, rankOfRoundStartingCard);

    _turns.push_back(std::make_unique<CardPassingTurn>(*_roundDescription));
    // The first player's hand size stands for everyone's, so the hands must be equal and dealt
    // before this point. With 13 cards each, the queue holds 1 passing turn and 13 trick turns, 14
    // in all.
    const std::size_t tricks = _playersInOrder.front()->Cards().size();
    for (std::size_t trick = 0; trick < tricks; ++trick)
        _turns.push_back(std::make_unique<TrickTurn>(*_roundDescription));

    // Only the passing turn reports to OnPassingTurnComplete; the trick turns go through
    // StartNextTurn. The callback captures this, so the round must outlive its running turn.
    _turns.front()->Start([this](int leadPlayerIndex) { OnPassingTurnComplete(leadPlayerIndex); });
}

// The index counts from the current leader, not from a fixed seat: with the order A, B, C, D,
// index 2 gives C, D, A, B. At least one player is required, since the count is a divisor.
void HeartsGameRound::SetLeadPlayer(int index) {
    const int count = static_cast<int>(_playersInOrder.size());
    // Brings any index into 0 to count - 1, negative ones included, because % keeps the sign in
    // C++. With four players, 5 becomes 1, and -1 becomes (-1 + 4) % 4 = 3.
    const int shift = ((index % count) + count) % count;
    std::rotate(_playersInOrder.begin(), _playersInOrder.begin() + shift, _playersInOrder.end());
    if (Utility::IsDebugLogOn(ROUND_INFO))
        Utility::ConditionalDebugLog(ROUND_INFO, "Set lead player[" + std::to_string(index) +
                                                     "] '" + _playersInOrder.front()->Name() + "'");
}

// The card searched for comes from the hand's description, so it need not be the two of clubs. It
// runs after passing, as the card may have changed hands.
void HeartsGameRound::SetLeadPlayerWithTwoOfClubs() {
    const Rank rank = _roundDescription->RankOfRoundStartingCard;
    const Suit suit = _roundDescription->SuitOfRoundStartingCard;
    const auto holder =
        std::find_if(_playersInOrder.begin(), _playersInOrder.end(),
                     [&](const BasePlayer* player) { return HoldsCard(*player, rank, suit); });
    // The card can be missing from every hand when the deck does not divide evenly: 52 cards among
    // three players give 17 each and leave one undealt.
    if (holder == _playersInOrder.end()) {
        Utility::DebugWarning(ROUND_INFO.systemName,
                              "Nobody holds the " + std::string(RankName(rank)) + " of " +
                                  std::string(SuitName(suit)) + "; the order is kept");
        return;
    }
    // Logged before the rotation, because holder marks a position in the list and would point at
    // another player afterwards.
    if (Utility::IsDebugLogOn(ROUND_INFO))
        Utility::ConditionalDebugLog(ROUND_INFO, (*holder)->Name() +
                                                     " will start the game because they have "
                                                     "the " +
                                                     std::string(RankName(rank)) + " of " +
                                                     std::string(SuitName(suit)));
    std::rotate(_playersInOrder.begin(), holder, _playersInOrder.end());
}

// Every tracker must book the hand before the sort, which compares the totals.
void HeartsGameRound::CalculateResult() {
    for (BasePlayer* player : _playersInOrder)
        player->PlayerScoreTracking().CalculateHearts();

    // Sorts a copy: the playing order itself carries over to the next hand and must not be
    // rearranged by score.
    std::vector<BasePlayer*> sorted = _playersInOrder;
    SortByTotals(sorted);

    // Lives on this stack frame, so a listener must not keep the pointer after the dispatch
    // returns.
    GameEventInfo results;
    results.CurrentRound = _roundDescription->RoundIndex;
    for (std::size_t place = 0; place < sorted.size(); ++place) {
        // Places start at 0 for the fewest points, so with four players the last place is 3.
        sorted[place]->PlayerScoreTracking().SetPlayerRoundRank(static_cast<int>(place));
        results.Players.push_back(sorted[place]);
    }
    if (Utility::IsDebugLogOn(ROUND_INFO)) {
        for (std::size_t place = 0; place < sorted.size(); ++place)
            Utility::ConditionalDebugLog(
                ROUND_INFO,
                "Round players sort: " + sorted[place]->Name() + " is " + std::to_string(place));
    }
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_ROUND_RESULTS, this, &results);
}

void HeartsGameRound::SortByTotals(std::vector<BasePlayer*>& players) {
    const std::size_t count = players.size();
    if (count == 2) {
        CompareExchange(players, 0, 1);
        return;
    }
    // Shows how equal totals can change places: A 5, B 5, C 3 stays put in the first step, becomes
    // C, B, A in the second, and the third leaves B before A.
    if (count == 3) {
        CompareExchange(players, 0, 1);
        CompareExchange(players, 0, 2);
        CompareExchange(players, 1, 2);
        return;
    }
    // Insertion sort: a player moves forward only past strictly larger totals.
    for (std::size_t i = 1; i < count; ++i) {
        // Totals 5, 5, 3, 4 become 3, 5, 5, 4 and then 3, 4, 5, 5, with the two fives still in
        // their first order. Lists of zero or one player never enter the loop.
        for (std::size_t j = i; j > 0 && TotalOf(players[j - 1]) > TotalOf(players[j]); --j)
            std::swap(players[j - 1], players[j]);
    }
}

// The starting card's holder is put first before the reported index is applied, so that index
// counts from the holder; 0 leaves the holder in the lead.
void HeartsGameRound::OnPassingTurnComplete(int leadPlayerIndex) {
    SetLeadPlayerWithTwoOfClubs();
    OnTurnComplete(leadPlayerIndex);
}

void HeartsGameRound::OnTurnComplete(int leadPlayerIndex) {
    // Clears the suit of the finished trick so that the next leader starts without one.
    _roundDescription->CurrentSuit.reset();
    // The finished turn is running this report; it touches nothing of itself afterwards.
    _turns.pop_front();
    Utility::ConditionalDebugLog(ROUND_INFO, "OnTurnComplete");
    if (!_turns.empty()) {
        // The order is rotated only while turns remain, so after the last trick it stays as that
        // trick was played.
        SetLeadPlayer(leadPlayerIndex);
        StartNextTurn();
        return;
    }
    Utility::ConditionalDebugLog(ROUND_INFO, "Round OVER");
    // Places are set and the results announced before the round-ended event, so its listeners can
    // already read them.
    CalculateResult();
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_ROUND_ENDED, this);
}

// Requires a non-empty queue; OnTurnComplete checks that first.
void HeartsGameRound::StartNextTurn() {
    _turns.front()->Start([this](int leadPlayerIndex) { OnTurnComplete(leadPlayerIndex); });
}
