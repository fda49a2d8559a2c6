/*
 * Delegates to the passing plan, which tracks its own position; this condition only reads it.
 */
#include "ai/conditions/CheckHaveRunOutOfPassStrategies.h"

#include "ai/HeartsAIValues.h"

std::string CheckHaveRunOutOfPassStrategies::Description() const {
    return "have ran out of Pass Strategies";
}

bool CheckHaveRunOutOfPassStrategies::Check() {
    return Values().Strategies().RanOutOfPassStrategies();
}
