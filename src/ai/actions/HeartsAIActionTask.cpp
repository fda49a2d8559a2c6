/*
 * Runs a bot action in one step: OnExecute binds the variables, calls the derived task's
 * RestrictedExecute and finishes with the result it left. The helpers serve that middle step, by
 * marking cards in the turn's decision or by setting the card to play.
 */
#include "ai/actions/HeartsAIActionTask.h"

#include <algorithm>
#include <cstddef>

#include "ai/HeartsAITrace.h"
#include "ai/HeartsAIValues.h"
#include "ai/TurnDecisionController.h"
#include "cards/Card.h"
#include "platform/bt/Blackboard.h"
#include "platform/core/Log.h"

namespace {

constexpr std::size_t kCardsToPass = 3;

void RefuseManualEnd() {
    platform::Log::Error(HeartsAIActionTask::kManualEndError);
}

}  // namespace

void HeartsAIActionTask::EndAction() {
    RefuseManualEnd();
}

void HeartsAIActionTask::EndAction(bool) {
    RefuseManualEnd();
}

void HeartsAIActionTask::EndAction(std::optional<bool>) {
    RefuseManualEnd();
}

void HeartsAIActionTask::PassThreeCards(const CardList& cards, bool fromTheEnd,
                                        std::string_view chosen) const {
    TurnDecisionController& decision = TurnDecision();
    // The limit also keeps the index below from wrapping: two cards read from the end give indexes
    // 1 and 0, then the loop stops.
    const std::size_t count = std::min(kCardsToPass, cards.size());
    for (std::size_t i = 0; i < count; ++i)
        decision.PassCard(fromTheEnd ? cards[cards.size() - 1 - i] : cards[i]);
    HeartsAITrace::Write([&] {
        std::string text(chosen);
        text += " cards chosen!";
        return HeartsAITrace::BotLine(Variables().PlayerName(), text);
    });
}

void HeartsAIActionTask::PlayOrFail(const Card* card) {
    if (card == nullptr) {
        ReturnFalse();
        return;
    }
    _play.assign(1, card);
    Values().SetDecision(_play);
}

std::string HeartsAIActionTask::SuitListText(const std::vector<Suit>& suits) {
    std::string text;
    for (Suit suit : suits) {
        text += Card::SuitSymbolExtended(suit);
        text += ", ";
    }
    return text;
}

void HeartsAIActionTask::OnExecute(platform::bt::Blackboard& blackboard) {
    // The blackboard itself is compared as well as its revision, since two blackboards may have
    // the same revision number.
    if (!_variables || &_variables->Blackboard() != &blackboard ||
        _variablesRevision != blackboard.Revision()) {
        _variables.emplace(blackboard);
        _variablesRevision = blackboard.Revision();
    }
    // Clears a failure left by an earlier run, as the task keeps its result between runs.
    _result = true;
    RestrictedExecute();
    FinishAction(_result);
}
