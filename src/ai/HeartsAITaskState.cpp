/*
 * Throws the errors for the inline accessors' failed checks; being out of line, they leave only a
 * test and a call in each accessor.
 */
#include "ai/HeartsAITaskState.h"

#include <stdexcept>

void HeartsAITaskState::ThrowNoValues() {
    throw std::logic_error(
        "A bot task ran on a blackboard without \"Values\"; bind the brain's values first");
}

void HeartsAITaskState::ThrowNoRequest() {
    throw std::logic_error("A bot task ran before its first request; update the values first");
}

void HeartsAITaskState::ThrowPassingTurn() {
    throw std::logic_error(
        "A trick question was asked on a passing turn; check the turn type first");
}
