/*
 * Routes an amount to one field of the hand's record by comparing names exactly, so letter case
 * matters in the name.
 */
#include "rules/RoundTracker.h"

#include <string>

#include "services/UtilityLogging.h"

void RoundTracker::UpdateRoundTracker(std::string_view fieldName, int amount) {
    if (fieldName == HEART_GIVEN)
        heartsGiven += amount;
    else if (fieldName == HEART_TAKEN)
        heartsTaken += amount;
    else if (fieldName == RANK)
        rank = amount;
    else
        Utility::DebugWarning("RoundTracker", "no field named '" + std::string(fieldName) + "'");
}
