#pragma once

#include <deque>
#include <string>
#include <utility>

#include "cards/Card.h"
#include "cards/CardList.h"
#include "engine/BasePlayer.h"
#include "engine/events/TrickTurnInfo.h"

class RulesController;

// A player whose answers come from a script. By default it answers inside the
// request, as the bots do; with answerLater it only records the request and the
// test answers through Answer() once the request has returned, as the human does.
class TurnTestPlayer : public BasePlayer {
public:
    TurnTestPlayer(const RulesController& rules, std::string name)
        : BasePlayer(rules, std::move(name)) {}

    // The three cards given to every passing request.
    CardList passCards;
    // One card per trick request, in order; with none left the first legal card.
    std::deque<const Card*> trickCards;
    bool answerLater = false;

    int passRequests = 0;
    int trickRequests = 0;
    // The legal cards of the last trick request.
    CardList offeredCards;

    void RequestThreeCards() override {
        ++passRequests;
        if (!answerLater)
            Answer(passCards);
    }

    void HandleTrickCards(const CardList& cards, const RoundDescription&) override {
        ++trickRequests;
        offeredCards = cards;
        if (!answerLater)
            AnswerTrick();
    }

    // The scripted trick card, or the first legal one.
    void AnswerTrick() {
        const Card* card = offeredCards.front();
        if (!trickCards.empty()) {
            card = trickCards.front();
            trickCards.pop_front();
        }
        Answer({card});
    }

    // Reports a selection the way the table's controls do.
    void Answer(const CardList& cards) {
        TrickTurnInfo info;
        info.SelectedCards = cards;
        OnCardsSelected(this, &info);
    }
};
