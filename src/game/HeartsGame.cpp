/*
 * Runs a match from seating to its end, driven by two bus events. The constructor seats the
 * players, deals and announces the game; a finished dealing animation then starts the hand, and a
 * request for the next round collects, reshuffles and deals the cards again or ends the match.
 * _roundCounter is the zero-based hand, _dealtHandWaiting allows one start per deal, and _hasEnded
 * blocks requests after the end.
 */
#include "game/HeartsGame.h"

#include <algorithm>
#include <string>

#include "ai/BehaviourTreePlayer.h"
#include "cards/BlockDealer.h"
#include "cards/DeckBuilder.h"
#include "cards/DeckConfiguration.h"
#include "cards/SkillzRandom.h"
#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/HumanPlayer.h"
#include "engine/events/GameEventInfo.h"
#include "game/HeartsGameRound.h"
#include "game/ISeatBrains.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesController.h"

namespace {

constexpr int kFullTablePlayers = 4;

GameEventInfo GameInfo(const std::vector<BasePlayer*>& players, int round) {
    GameEventInfo info;
    info.Players.assign(players.begin(), players.end());
    info.CurrentRound = round;
    return info;
}

}  // namespace

HeartsGame::HeartsGame(const RulesController& rulesController, ScoreController& scoreController,
                       ISeatBrains& seatBrains)
    : rulesController(rulesController) {
    // The human must be first: SetUpGoldenOpponent treats everyone after index 0 as a bot.
    _seats.push_back(
        std::make_unique<HumanPlayer>(rulesController, HUMAN_PLAYER_NAME, scoreController));
    int botNumber = 0;
    // Brain seats and name numbers are counted separately. At a three-player table the bots get
    // the brains of seats 0 and 2 but the numbers 1 and 2.
    for (int botSeat : BotSeatsFor(rulesController.players_Amount())) {
        _seats.push_back(
            std::make_unique<BehaviourTreePlayer>(rulesController, seatBrains.BotSeatBrain(botSeat),
                                                  BOT_NAME_PREFIX + std::to_string(++botNumber)));
    }
    for (const auto& seat : _seats)
        _players.push_back(seat.get());

    // After the players: their own "OnNextRoundRequested" clears their hands first.
    EventSystemHandler& bus = EventSystemHandler::Instance();
    bus.SubscribeToEvent(EventsIDs::ON_NEXT_ROUND_REQUESTED,
                         EventCallback::Bind<&HeartsGame::RestarNewRound>(this));
    bus.SubscribeToEvent(EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
                         EventCallback::Bind<&HeartsGame::OnDealingAnimationComplete>(this));

    // Hands are dealt and the golden opponent is marked before GAME_START, so its listeners find
    // both in place.
    DealCards(CreateRandomizedDeck());
    SetUpGoldenOpponent();
    const GameEventInfo start = GameInfo(_players, 0);
    bus.DispatchEvent(EventsIDs::GAME_START, this, &start);
    _currentRound = std::make_unique<HeartsGameRound>(_players);
}

// Mirrors the two subscriptions of the constructor; otherwise the bus would keep callbacks bound
// to a destroyed game.
HeartsGame::~HeartsGame() {
    EventSystemHandler& bus = EventSystemHandler::Instance();
    bus.UnsubscribeToEvent(EventsIDs::ON_NEXT_ROUND_REQUESTED,
                           EventCallback::Bind<&HeartsGame::RestarNewRound>(this));
    bus.UnsubscribeToEvent(EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
                           EventCallback::Bind<&HeartsGame::OnDealingAnimationComplete>(this));
}

// Any amount other than four yields two bots, which makes three players with the human.
std::vector<int> HeartsGame::BotSeatsFor(int playersAmount) {
    if (playersAmount == kFullTablePlayers)
        return {0, 1, 2};
    return {0, 2};
}

bool HeartsGame::IsLastRound() const {
    // With four rounds this turns true at counter 3, the fourth hand, and stays true once the
    // match has ended.
    return _roundCounter >= rulesController.rounds_Amount() - 1;
}

void HeartsGame::OnDealingAnimationComplete(const void*, const IEventInfo*) {
    // Only a dealt hand starts: a second report would restart it from half-played hands.
    if (!_dealtHandWaiting) {
        Utility::DebugWarning(GAME_INFO.systemName,
                              "The deal was reported while no hand was waiting for it; ignored");
        return;
    }
    // Cleared before the hand is set up, so a second report arriving during SetUpNewRound is
    // already refused.
    _dealtHandWaiting = false;
    const Card& startingCard = rulesController.CurrentDeckConfiguration().StartingCard();
    _currentRound->SetUpNewRound(_roundCounter, startingCard.suit, startingCard.rank);
}

void HeartsGame::RestarNewRound(const void*, const IEventInfo*) {
    if (_hasEnded) {
        Utility::DebugWarning(GAME_INFO.systemName,
                              "A next hand was requested after the match ended; ignored");
        return;
    }
    // Counted up before the check: in a match of three rounds the first two requests start hands 1
    // and 2, and the third raises the counter to 3 and ends the match.
    ++_roundCounter;
    if (_roundCounter >= rulesController.rounds_Amount()) {
        Utility::ConditionalDebugLog(GAME_INFO, "Game end show results screen");
        // Set before the event, so a listener of GAME_ENDED that requests another hand is turned
        // away.
        _hasEnded = true;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_ENDED, this);
        return;
    }

    // The new deck consists solely of what lies in the discard piles, so the finished hand must
    // have put all its cards there; one left elsewhere would be missing from the deal. Each pile
    // is copied before it is cleared because pile refers to the player's own list.
    CardList collected;
    for (BasePlayer* player : _players) {
        const CardList& pile = player->DiscardPile();
        collected.insert(collected.end(), pile.begin(), pile.end());
        player->ClearDiscardPile();
        player->SetAsGoldenOpponent(false);
    }
    // Chosen before the new cards are dealt, so the heart counts are compared as the finished hand
    // left them.
    SetUpGoldenOpponent();
    DeckBuilder builder;
    builder.SetCards(collected).ShuffleDeck();
    DealCards(builder.Deck());
    const GameEventInfo next = GameInfo(_players, _roundCounter);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, this, &next);
}

CardList HeartsGame::CreateRandomizedDeck() {
    DeckBuilder builder =
        rulesController.CurrentDeckConfiguration().GetDeckWithCorrectAmountOfCards(_cardStore);
    builder.ShuffleDeck();
    return builder.Deck();
}

void HeartsGame::DealCards(const CardList& deck) {
    // Each deal permits one start, which OnDealingAnimationComplete uses up.
    _dealtHandWaiting = true;
    const std::vector<CardList> hands = BlockDealer::Deal(deck, static_cast<int>(_players.size()));
    for (std::size_t seat = 0; seat < hands.size(); ++seat)
        _players[seat]->ReceiveCards(hands[seat]);
}

void HeartsGame::SetUpGoldenOpponent() {
    for (BasePlayer* player : _players)
        player->SetAsGoldenOpponent(false);
    const auto firstBot = _players.begin() + 1;
    const int botCount = static_cast<int>(_players.end() - firstBot);
    // Without a bot nobody is golden, and the code below would have no element to pick.
    if (botCount <= 0)
        return;
    BasePlayer* golden = nullptr;
    if (_roundCounter == 0) {
        SkillzRandom random;
        // The offset counts from the first bot: with three bots, offset 2 means _players[3].
        golden = *(firstBot + random.NextInt(0, botCount));
    } else {
        // min_element keeps the first of equal values: the earlier seat.
        golden = *std::min_element(firstBot, _players.end(), [](BasePlayer* a, BasePlayer* b) {
            return a->PlayerScoreTracking().HeartsInCurrentHand() <
                   b->PlayerScoreTracking().HeartsInCurrentHand();
        });
    }
    golden->SetAsGoldenOpponent(true);
}
