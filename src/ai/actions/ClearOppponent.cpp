/*
 * Sets the bot's opponent to null and always succeeds.
 */
#include "ai/actions/ClearOppponent.h"

#include "ai/HeartsAIValues.h"

void ClearOppponent::RestrictedExecute() {
    Values().SetOpponent(nullptr);
}
