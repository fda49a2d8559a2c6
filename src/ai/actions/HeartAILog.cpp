/*
 * Reads a text from the tree node once, at construction, and writes it to the trace on each run.
 */
#include "ai/actions/HeartAILog.h"

#include <string_view>

#include "ai/HeartsAITrace.h"

namespace {

constexpr char kLogAttribute[] = "Log";

}  // namespace

HeartAILog::HeartAILog(const platform::bt::Parameters& parameters)
    : _log(parameters.String(kLogAttribute)) {}

std::vector<platform::bt::Parameter> HeartAILog::DeclaredParameters() {
    return {platform::bt::Parameter::String(kLogAttribute, "Hello World!")};
}

std::string HeartAILog::Description() const {
    return "Log '" + _log + "'";
}

void HeartAILog::RestrictedExecute() {
    // The view points into the member, so the text is not copied here.
    HeartsAITrace::Write([this]() -> std::string_view { return _log; });
}
