#pragma once

#include <optional>

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAITaskState.h"
#include "ai/HeartsAITrace.h"
#include "engine/RoundDescription.h"
#include "platform/bt/ConditionTask.h"

// Base of the bots' conditions. The view of the bot's values is built once, when the
// tree first ticks the condition: the brain's values object stays the same for the
// bot's lifetime. Each answer is traced with the condition's name and description.
class HeartsAIConditionTask : public platform::bt::ConditionTask {
protected:
    // The answer; only TryCompletePassTurnDecision changes anything while answering.
    virtual bool Check() = 0;

    const HeartsAIBlackBoard& Variables() const { return *_variables; }
    HeartsAIValues& Values() const { return HeartsAITaskState::Values(Variables()); }
    TurnDecisionController& TurnDecision() const {
        return HeartsAITaskState::TurnDecision(Variables());
    }
    // The hand and its trick in play; trick requests only.
    const RoundDescription& Round() const { return HeartsAITaskState::Round(Variables()); }
    const TrickInfo& Trick() const { return Round().CurrentTrickInfo; }

private:
    void OnInit(platform::bt::Blackboard& blackboard) final;
    // Inline, with the trace's line built in a function of its own, so that answering
    // stays a small call: the bots check conditions thousands of times a match.
    bool OnCheck(platform::bt::Blackboard&) final {
        const bool answer = Check();
        if (Utility::IsDebugLogOn(HeartsAITrace::DEBUG_AI_TRACE))
            TraceAnswer(answer);
        return answer;
    }
    // "[AI - bot] <condition> (<description>): <answer>", while the trace is on.
    void TraceAnswer(bool answer) const;

    std::optional<HeartsAIBlackBoard> _variables;
};
