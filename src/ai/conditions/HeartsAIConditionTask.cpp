#include "ai/conditions/HeartsAIConditionTask.h"

#include <string>
#include <typeinfo>

#include "ai/HeartsAITaskState.h"
#include "ai/HeartsAITrace.h"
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

bool HeartsAIConditionTask::OnCheck(platform::bt::Blackboard&) {
    const bool answer = Check();
    // The trace's line is built in a function of its own, so that answering stays a
    // small call: the bots check conditions thousands of times a match.
    if (Utility::IsDebugLogOn(HeartsAITrace::DEBUG_AI_TRACE))
        TraceAnswer(answer);
    return answer;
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
