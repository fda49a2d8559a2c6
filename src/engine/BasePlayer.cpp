#include "engine/BasePlayer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "cards/Card.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/TrickTurnInfo.h"
#include "rules/PlayerScoreTracking.h"
#include "engine/events/EventInfoCast.h"

namespace {

std::unique_ptr<PlayerScoreTracking> MakePlayerScoreTracking(const RulesController& rulesController,
                                                             const BasePlayer& player) {
    return std::make_unique<PlayerScoreTracking>(rulesController, player);
}

void KeepAllButHearts(const CardList& cards, CardList& kept) {
    kept.assign(cards.begin(), cards.end());
    std::erase_if(kept, [](const Card* card) { return card->suit == Suit::Hearts; });
}

// Whether the led suit, or on the first trick the hand's starting card, allows the card;
// hearts only once they are broken. Worked out without branching on the card: whether a
// card follows is a coin toss to the processor, asked of every card at every request.
bool FollowsTheTrick(const Card& card, const RoundDescription& roundDescription) {
    const bool opensTheHand = roundDescription.IsFirstTrick && !roundDescription.CurrentSuit;
    const bool isStartingCard = (card.rank == roundDescription.RankOfRoundStartingCard) &
                                (card.suit == roundDescription.SuitOfRoundStartingCard);
    const bool followsSuit = roundDescription.CurrentSuit
                                 ? card.suit == *roundDescription.CurrentSuit
                                 : (!opensTheHand | isStartingCard);
    return followsSuit & (roundDescription.BrokenHearts | (card.suit != Suit::Hearts));
}

}  // namespace

BasePlayer::BasePlayer(const RulesController& rulesController, std::string name)
    : BasePlayer(rulesController, std::move(name), &MakePlayerScoreTracking) {}

BasePlayer::BasePlayer(const RulesController& rulesController, std::string name,
                       ScoreTrackingFactory makeScoreTracking)
    : _name(std::move(name)), _playerScoreTracking(makeScoreTracking(rulesController, *this)) {
    EventSystemHandler::Instance().SubscribeToEvent(
        EventsIDs::ON_NEXT_ROUND_REQUESTED,
        EventCallback::Bind<&BasePlayer::OnNewHandRequest>(this));
}

BasePlayer::~BasePlayer() {
    EventSystemHandler::Instance().UnsubscribeToEvent(
        EventsIDs::ON_NEXT_ROUND_REQUESTED,
        EventCallback::Bind<&BasePlayer::OnNewHandRequest>(this));
}

const Card* BasePlayer::SelectedCard() const {
    return _selectedCards.empty() ? nullptr : _selectedCards.front();
}

void BasePlayer::ClearPassingCardsDecisions() {
    // Keeps the list's room: every trick selects again.
    _selectedCards.clear();
}

void BasePlayer::RemoveCards(std::span<const Card* const> cards) {
    // A trick takes one card from each hand: one comparison a card then.
    if (cards.size() == 1) {
        std::erase(_cards, cards.front());
        return;
    }
    std::erase_if(_cards, [&cards](const Card* card) {
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    });
}

void BasePlayer::RemoveSelectedCards() {
    RemoveCards(_selectedCards);
}

void BasePlayer::ReceiveCards(const CardList& cards) {
    _cards.insert(_cards.end(), cards.begin(), cards.end());
}

void BasePlayer::ReceiveCardsForDiscardPile(const CardList& cards) {
    _discardPile.insert(_discardPile.end(), cards.begin(), cards.end());
    for (const Card* card : cards) {
        _hasQueenOfSpadesInDiscardPile = _hasQueenOfSpadesInDiscardPile || card->IsQueenOfSpades();
        _hasHeartInDiscardPile = _hasHeartInDiscardPile || card->suit == Suit::Hearts;
    }
    _playerScoreTracking->OnCardsReceived(cards);
}

void BasePlayer::ClearDiscardPile() {
    _discardPile.clear();
    _hasQueenOfSpadesInDiscardPile = false;
    _hasHeartInDiscardPile = false;
}

void BasePlayer::RequestTrickCard(const RoundDescription& roundDescription) {
    HandleTrickCards(CollectPlayableCards(roundDescription, _requestPlayable), roundDescription);
}

PlayableCards BasePlayer::GetPlayableCardsForTrick(const RoundDescription& roundDescription) const {
    CardList playable;
    if (&CollectPlayableCards(roundDescription, playable) == &_cards)
        return PlayableCards::WholeHand(_cards);
    return PlayableCards(std::move(playable));
}

const CardList& BasePlayer::CollectPlayableCards(const RoundDescription& roundDescription,
                                                 CardList& playable) const {
    const bool firstTrick = roundDescription.IsFirstTrick;
    Utility::ConditionalDebugLog(PLAYER_INFO, [firstTrick, &roundDescription] {
        return std::string("Request trick card: ") +
               (firstTrick ? "- First Trick of the Round -" : "") + " Current suit: " +
               std::string(roundDescription.CurrentSuit ? SuitName(*roundDescription.CurrentSuit)
                                                        : "");
    });

    // Follow suit, the hand opens with its starting card, and hearts wait until they are
    // broken: one pass, since every trick card asks.
    // Every card is written and only those that follow are kept, so the loop never
    // branches on a card.
    playable.resize(_cards.size());
    std::size_t kept = 0;
    for (const Card* card : _cards) {
        playable[kept] = card;
        kept += FollowsTheTrick(*card, roundDescription) ? 1 : 0;
    }
    playable.resize(kept);
    if (!playable.empty())
        return playable;

    // Void in the led suit, or a leader left with hearts only: anything goes.
    if (!firstTrick)
        return _cards;
    // The first trick takes no penalty card while the hand allows another.
    KeepAllButHearts(_cards, playable);
    if (playable.size() > 1)
        std::erase_if(playable, [](const Card* card) { return card->IsQueenOfSpades(); });
    if (playable.empty())
        return _cards;
    return playable;
}

void BasePlayer::OnCardsSelected(const void*, const IEventInfo* eventInfo) {
    const auto* info = EventInfoCast<TrickTurnInfo>(eventInfo);
    if (info == nullptr)
        return;
    _selectedCards = info->SelectedCards;
    if (_selectedCards.size() == 1) {
        const Card* card = _selectedCards.front();
        Utility::ConditionalDebugLog(PLAYER_INFO, [this, card] {
            return "-------- Dispatch ON_TRICK_CARD_PLAYED " + card->ToString() + " from " + _name;
        });
        const CardTrickPlay play(this, card);
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_TRICK_CARD_PLAYED, this, &play);
    } else if (_selectedCards.size() == 3) {
        OnDecisionMade.Invoke(*this);
    }
}

void BasePlayer::OnNewHandRequest(const void*, const IEventInfo*) {
    _cards.clear();
    _selectedCards.clear();
}

std::string BasePlayer::CardDescription() const {
    std::string text;
    for (const Card* card : _cards)
        text += card->ToString() + "\n";
    return text;
}
