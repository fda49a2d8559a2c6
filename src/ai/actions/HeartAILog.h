#pragma once

#include <string>
#include <vector>

#include "ai/actions/HeartsAIActionTask.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"

// Writes its text to the bot's trace.
class HeartAILog final : public HeartsAIActionTask {
public:
    explicit HeartAILog(const platform::bt::Parameters& parameters);

    // The attributes its tree nodes take.
    static std::vector<platform::bt::Parameter> DeclaredParameters();

    std::string Description() const override;

private:
    void RestrictedExecute() override;

    std::string _log;
};
