#pragma once

#include <functional>

#include "ai/HeartsAIValues.h"
#include "cards/CardList.h"
#include "platform/core/Component.h"
#include "services/UtilityLogging.h"

class BasePlayer;
class RoundDescription;

namespace platform::bt {
class BehaviourTreeOwner;
}

// A seat's decision maker (the human's seat has one too): it refreshes the seat's
// decision state, runs the tree held by the tree owner among its children and answers
// the request with the cards the tree chose. It adds no delay of its own; the tree runs
// in its owner's next Update.
//
// On waking it binds its values to the tree's "Values" and takes a copy of the
// scene's BotsConfig strategy, so the tree owner must be in place by then.
class HeartsAIBrain : public platform::Component {
public:
    using HeartsAIResponse = std::function<void(const CardList& cards)>;

    static inline Utility::ConditionalDebug DEBUG_BRAIN{true, "HeartsAIBrain"};
    static constexpr char NO_ANSWER_ERROR[] = "AI ERROR! Logic completed without answer!";
    static constexpr char STALE_ANSWER_ERROR[] =
        "AI ERROR! No card of this trick decided, playing the first playable card";

    // Three cards out of `cardsAvaliableToPlay` (the whole hand), from the tree's marks.
    void ResolvePass(const CardList& cardsAvaliableToPlay, HeartsAIResponse callback);
    // One card out of `cardsAvaliableToPlay` (the legal cards), the tree's last decision;
    // the first of them, with an error logged, when the tree decided none of them.
    void ResolveTrick(const CardList& cardsAvaliableToPlay,
                      const RoundDescription& roundDescription, HeartsAIResponse callback);

    // `player` is going away: when these values play for it, its request is dropped
    // unanswered and the tree does not run for it.
    void CancelRequestOf(const BasePlayer& player);

    HeartsAIValues& Values() { return _values; }
    const HeartsAIValues& Values() const { return _values; }
    // Null when no tree owner was found among the children on waking.
    const platform::bt::BehaviourTreeOwner* BehaviourTree() const { return _BehaviourTree; }

protected:
    void Awake() override;

private:
    void Resolve(const CardList& cards, const RoundDescription* roundDescription,
                 HeartsAIResponse callback);
    // The tree has finished; `res` is its success.
    void OnComplete(bool res);
    // A pass, or one card of this request's cards.
    bool IsAnswerToThisRequest() const;

    platform::bt::BehaviourTreeOwner* _BehaviourTree = nullptr;
    HeartsAIResponse _callback;
    HeartsAIValues _values;
    // The request's cards, kept by the brain: a trick's legal cards are the caller's
    // temporary, and the tree reads them on a later frame.
    CardList _requestCards;
};
