#include "ai/conditions/HeartsAIConditionTask.h"

#include <string>
#include <typeinfo>

#include "ai/HeartsAITaskState.h"
#include "engine/RoundDescription.h"
#include "platform/core/TypeName.h"

HeartsAIValues& HeartsAIConditionTask::Values() const {
    return HeartsAITaskState::Values(Variables());
}

TurnDecisionController& HeartsAIConditionTask::TurnDecision() const {
    return HeartsAITaskState::TurnDecision(Variables());
}

const RoundDescription& HeartsAIConditionTask::Round() const {
    return HeartsAITaskState::Round(Variables());
}

const TrickInfo& HeartsAIConditionTask::Trick() const {
    return Round().CurrentTrickInfo;
}

void HeartsAIConditionTask::OnInit(platform::bt::Blackboard& blackboard) {
    _variables.emplace(blackboard);
}

void HeartsAIConditionTask::TraceAnswer(bool answer) const {
    HeartsAITrace::Write([&] {
        std::string text = platform::TypeName(typeid(*this));
        const std::string description = Description();
        if (!description.empty())
            text += " (" + description + ")";
        text += ": ";
        text += Utility::BoolText(answer);
        return HeartsAITrace::BotLine(Variables().PlayerName(), text);
    });
}
