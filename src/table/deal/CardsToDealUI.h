#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"

class BasePlayer;
class ITextFlyouts;
class RulesController;
class UICard;
class UIPlayer;

namespace platform {
class GameObject;
}

// The deal of every hand: a face-down stack of card views per player on the table, dealt
// card by card to the seats' hands (the human's turning face up on the way), under the
// round's title. When the last card has arrived every hand is fanned and
// "OnDealingAnimationComplete" is sent, once.
// - Sequential deal: each player's cards one after another; the next player's start
//   when the previous player's are half dealt.
// - Mixed deal (GlobalSettings::MixedDeal): one card to each player in turn.
class CardsToDealUI : public platform::Component {
public:
    static constexpr float kDealTime = 0.3f;
    static constexpr float kSequentialPause = 0.03f;
    static constexpr float kMixedPause = 0.01f;

    // Set by the table scene before the first deal.
    void SetRulesController(const RulesController& rules) { _rulesController = &rules; }
    // Where the stacks are built; its size gives the stacked cards' scale.
    void SetDeckContainer(platform::GameObject& container) { deckContainer = &container; }
    // Where the round's title goes; the flyout manager when none is set.
    void SetTextFlyouts(ITextFlyouts& flyouts) { _textFlyouts = &flyouts; }

    // Stacks a view of every card of the player's hand, for the seat.
    void InstantiateDeck(const BasePlayer& player, UIPlayer& seat);
    // Deals the stacks after T and shows "ROUND <round + 1>/<rounds>".
    void AnimateDeal(int round);
    // Forgets the stacks and destroys what is left of them.
    void Reset();

    // Every player's views, player by player, each in hand order.
    const std::vector<UICard*>& UICards() const { return uiCards; }

private:
    platform::Sequence DealSequence();
    platform::Sequence InitialDeal(int startingIndex);
    platform::Sequence InitialMixedDeal();
    void AnimateUICardToPlayerHand(int index);
    void CardInPlayerHand(int index);
    void ShowRoundTitle(int round) const;

    const RulesController* _rulesController = nullptr;
    ITextFlyouts* _textFlyouts = nullptr;
    platform::ObjectRef<platform::GameObject> deckContainer;
    std::vector<UICard*> uiCards;
    float dealTime = kDealTime;
    float dealPauseBetweenCards = kSequentialPause;
    int cardsPerPlayer = 0;
    std::vector<UIPlayer*> uIPlayers;
};
