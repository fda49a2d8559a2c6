#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAITaskState.h"
#include "cards/CardList.h"
#include "cards/Suit.h"
#include "platform/bt/ActionTask.h"

class Card;

// Base of the bots' actions. A run sees the bot's values bound now (its view of them is
// rebuilt only when the blackboard has changed since the last run), does the task's work
// in RestrictedExecute and ends in the same step: with success unless the task called
// ReturnFalse. Ending the action by hand is refused with an error line, so no task can
// leave a run open.
class HeartsAIActionTask : public platform::bt::ActionTask {
public:
    static constexpr std::string_view kManualEndError =
        "Do not end Action Manually, use ReturnFalse() when needed. Otherwise EndAction false "
        "will be automatically called at the end.";

    bool Result() const { return _result; }

protected:
    virtual void RestrictedExecute() = 0;

    void ReturnFalse() { _result = false; }

    void EndAction() final;
    void EndAction(bool success) final;
    void EndAction(std::optional<bool> success) final;

    const HeartsAIBlackBoard& Variables() const { return *_variables; }
    HeartsAIValues& Values() const { return HeartsAITaskState::Values(Variables()); }
    TurnDecisionController& TurnDecision() const {
        return HeartsAITaskState::TurnDecision(Variables());
    }

    // Marks to pass the first three of `cards` (the last three, last first, when
    // `fromTheEnd`); cards already marked are skipped, not replaced. Traces "[AI - bot]
    // <chosen> cards chosen!".
    void PassThreeCards(const CardList& cards, bool fromTheEnd, std::string_view chosen) const;

    // Sets the decision to `card`; a null card fails the run and leaves the decision as it was.
    void PlayOrFail(const Card* card);

    // The first card of `cards` that `matches` (the last one when `fromTheEnd`); null when
    // none does.
    template <class Predicate>
    static const Card* FindCard(const CardList& cards, bool fromTheEnd, Predicate matches) {
        if (fromTheEnd) {
            const auto found = std::find_if(cards.rbegin(), cards.rend(), matches);
            return found == cards.rend() ? nullptr : *found;
        }
        const auto found = std::find_if(cards.begin(), cards.end(), matches);
        return found == cards.end() ? nullptr : *found;
    }

    // The suits' symbols with names, each followed by ", ".
    static std::string SuitListText(const std::vector<Suit>& suits);

private:
    void OnExecute(platform::bt::Blackboard& blackboard) final;

    std::optional<HeartsAIBlackBoard> _variables;
    // The blackboard's revision when _variables was built.
    unsigned _variablesRevision = 0;
    bool _result = true;
    // The card PlayOrFail hands over, kept so that a play allocates nothing.
    CardList _play;
};
