#pragma once

#include <memory>
#include <span>
#include <string>

#include "cards/CardList.h"
#include "engine/MulticastCallback.h"
#include "engine/PlayableCards.h"
#include "services/UtilityLogging.h"

class Card;
class IEventInfo;
class PlayerScoreTracking;
class RoundDescription;
class RulesController;

// A seat's player: its hand, the cards it won in this hand's tricks (the discard pile)
// and its current decision (three cards to pass, or one card for the trick).
//
// Decision protocol: a turn asks with RequestThreeCards() or RequestTrickCard(); the
// player answers, now or on a later frame, through OnCardsSelected() with a
// TrickTurnInfo. Three cards invoke OnDecisionMade at once; one card is announced as
// "ReceiveCards" and the table invokes OnDecisionMade when the card has landed in the
// trick. The running turn subscribes to OnDecisionMade.
//
// The accessor PlayerScoreTracking() hides the class of the same name inside this class
// and its subclasses: name the type there as ::PlayerScoreTracking (or use auto).
//
// Players and their trackers subscribe to the bus; they unsubscribe when destroyed, so
// never destroy a player inside a dispatch it listens to.
class BasePlayer {
public:
    static inline Utility::ConditionalDebug PLAYER_INFO{true, "BasePlayer"};

    // Builds the tracker a kind of player keeps, for `player` (not yet fully built:
    // the factory may store it but not call its virtual operations).
    using ScoreTrackingFactory = std::unique_ptr<::PlayerScoreTracking> (*)(
        const RulesController& rulesController, const BasePlayer& player);

    virtual ~BasePlayer();
    BasePlayer(const BasePlayer&) = delete;
    BasePlayer& operator=(const BasePlayer&) = delete;

    const std::string& Name() const { return _name; }
    const CardList& Cards() const { return _cards; }
    const CardList& DiscardPile() const { return _discardPile; }
    // What the discard pile holds; the bots ask at every decision.
    bool HasQueenOfSpadesInDiscardPile() const { return _hasQueenOfSpadesInDiscardPile; }
    // A heart or the queen of spades.
    bool HasPenaltyCardInDiscardPile() const {
        return _hasHeartInDiscardPile || _hasQueenOfSpadesInDiscardPile;
    }
    const CardList& SelectedCards() const { return _selectedCards; }
    const ::PlayerScoreTracking& PlayerScoreTracking() const { return *_playerScoreTracking; }
    ::PlayerScoreTracking& PlayerScoreTracking() { return *_playerScoreTracking; }
    bool IsGoldenOpponent() const { return _isGoldenOpponent; }
    void SetAsGoldenOpponent(bool isGolden) { _isGoldenOpponent = isGolden; }

    // The first selected card, or null when nothing is selected.
    const Card* SelectedCard() const;
    void ClearPassingCardsDecisions();
    // Removes every card object of `cards` from the hand (identity, not value).
    void RemoveCards(std::span<const Card* const> cards);
    void RemoveSelectedCards();
    // Appends to the hand.
    void ReceiveCards(const CardList& cards);
    // The won trick's cards: onto the discard pile, then to the score tracker.
    virtual void ReceiveCardsForDiscardPile(const CardList& cards);
    void ClearDiscardPile();

    // Asks for the three cards to pass.
    virtual void RequestThreeCards() = 0;
    // Asks for one legal card for the trick in play.
    void RequestTrickCard(const RoundDescription& roundDescription);
    // Asks for one card among `cards` (never empty while the player holds a card).
    virtual void HandleTrickCards(const CardList& cards,
                                  const RoundDescription& roundDescription) = 0;

    // The cards this player may put into the trick described by `roundDescription`; the
    // hand list itself when every card of the hand is legal.
    PlayableCards GetPlayableCardsForTrick(const RoundDescription& roundDescription) const;

    // The single entry of every decision; eventInfo is a TrickTurnInfo (anything else,
    // or none, is ignored). The selection becomes its SelectedCards.
    void OnCardsSelected(const void* sender, const IEventInfo* eventInfo);
    // "OnNextRoundRequested": the hand and the selection are emptied.
    void OnNewHandRequest(const void* sender, const IEventInfo* eventInfo);

    // Every card of the hand as text, each followed by a line break.
    std::string CardDescription() const;

    // Invoked with this player when its decision is complete (see the class comment):
    //   player.OnDecisionMade.Subscribe(BasePlayer::DecisionCallback::Bind<&Turn::OnDecisionMade>(this));
    // with `void Turn::OnDecisionMade(const BasePlayer& player)`. Invoke is const, so the
    // table, which sees players as const, can report a landed card.
    using DecisionCallback = BoundCallback<const BasePlayer&>;
    MulticastCallback<const BasePlayer&> OnDecisionMade;

protected:
    // With the ordinary PlayerScoreTracking.
    BasePlayer(const RulesController& rulesController, std::string name);
    // With the tracker `makeScoreTracking` builds; it stands in for an overridable
    // tracker creation, which a constructor cannot dispatch to a subclass.
    BasePlayer(const RulesController& rulesController, std::string name,
               ScoreTrackingFactory makeScoreTracking);

private:
    // The legal cards of the trick: the hand list itself when every card is legal, else
    // `playable`, refilled.
    const CardList& CollectPlayableCards(const RoundDescription& roundDescription,
                                         CardList& playable) const;

    std::string _name;
    CardList _cards;
    CardList _discardPile;
    bool _hasQueenOfSpadesInDiscardPile = false;
    bool _hasHeartInDiscardPile = false;
    CardList _selectedCards;
    std::unique_ptr<::PlayerScoreTracking> _playerScoreTracking;
    bool _isGoldenOpponent = false;
    // The legal cards of the last trick request, refilled in place: every trick asks.
    CardList _requestPlayable;
};
