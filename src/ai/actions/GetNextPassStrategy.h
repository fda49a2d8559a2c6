#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Moves the bot on to the next strategy of its passing plan.
class GetNextPassStrategy final : public HeartsAIActionTask {
public:
    std::string Description() const override;

private:
    void RestrictedExecute() override;
};
