/*
 * Supplies the shared setup and tracing for conditions. OnInit must run before Check, because
 * Variables() dereferences the optional filled there.
 */
#include "ai/conditions/HeartsAIConditionTask.h"

#include <string>
#include <typeinfo>

#include "platform/core/TypeName.h"

void HeartsAIConditionTask::OnInit(platform::bt::Blackboard& blackboard) {
    _variables.emplace(blackboard);
}

void HeartsAIConditionTask::TraceAnswer(bool answer) const {
    HeartsAITrace::Write([&] {
        // typeid on the dereferenced object yields the concrete condition's type, not this base.
        std::string text = platform::TypeName(typeid(*this));
        const std::string description = Description();
        if (!description.empty())
            text += " (" + description + ")";
        text += ": ";
        text += Utility::BoolText(answer);
        return HeartsAITrace::BotLine(Variables().PlayerName(), text);
    });
}
