#pragma once

#include "engine/BaseTurn.h"
#include "engine/InsertionOrderedMap.h"
#include "engine/PassTurnResult.h"
#include "services/UtilityLogging.h"

class IEventInfo;

// The hand's opening turn: every player picks three cards, the cards move in the
// hand's direction, and the turn waits until every seat has shown the cards it
// received ("OnCardsPassingAnimationComplete", one per seat). The first player of
// the list leads next; the hand then gives the lead to the starting card's holder.
class CardPassingTurn : public BaseTurn {
public:
    static inline Utility::ConditionalDebug PASSING_TURN_INFO{false, "CardPassingTurn"};

    // Listens for the seats' animations from here on and fixes who passes to whom.
    explicit CardPassingTurn(RoundDescription& roundDescription);
    ~CardPassingTurn() override;

    // The position that passes to `receiverPosition` in hand `roundIndex`. Three
    // players alternate left and right; otherwise the direction cycles left,
    // across, right. Positions only shift when the list rotates, so the relation
    // between seats stays the same.
    static int GiverPosition(int receiverPosition, int playerCount, int roundIndex);

protected:
    void TurnStart() override;
    void OnDecisionMade(const BasePlayer& player) override;

private:
    void ExchangeCards();
    void OnPassingCardsAnimationComplete(const void* sender, const IEventInfo* eventInfo);
    void StopListeningToAnimations();

    int _onPassingCardsAnimationCompleteCounter = 0;
    // Giver to receiver, in receiver order.
    InsertionOrderedMap<BasePlayer*, BasePlayer*> _exchangesFromTo;
    // Read by the table through "CardPassEnd" while it animates.
    PassTurnResult _result;
    bool _cardsExchanged = false;
    bool _listeningToAnimations = false;
};
