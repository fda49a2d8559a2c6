#pragma once

#include <string>

#include "ai/AIHandicap.h"
#include "cards/CardList.h"
#include "engine/BasePlayer.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/ObjectRef.h"

class HeartsAIBrain;

// A bot at the table: it answers the engine's requests through its seat's brain. Before
// a trick card it consults its handicap, and a planned mistake answers at once with the
// first playable card instead.
class BehaviourTreePlayer : public BasePlayer {
public:
    // The handicap's plan covers every trick card of the match, from the rules' bot
    // difficulty range and maximum error rate. `brain` must outlive the player.
    BehaviourTreePlayer(const RulesController& rulesController, HeartsAIBrain& brain,
                        std::string name);
    // A request still with the brain is dropped, so no answer reaches a destroyed player.
    ~BehaviourTreePlayer() override;

    void RequestThreeCards() override;
    void HandleTrickCards(const CardList& cards, const RoundDescription& roundDescription) override;

    const AIHandicap& Handicap() const { return _handicap; }

private:
    void Reply(const CardList& cards);

    // The brain lives with the table scene, which may go first.
    platform::ObjectRef<HeartsAIBrain> _brain;
    AIHandicap _handicap;
    // The record every answer goes out in, reused so that answering allocates nothing.
    TrickTurnInfo _answer;
};
