/*
 * Combines three tests on one card: it exists, beats the current winner and has nothing higher
 * left.
 */
#include "ai/conditions/ICanSurelyWinTheTrick.h"

#include "ai/CardProcessing.h"
#include "engine/TrickInfo.h"

std::string ICanSurelyWinTheTrick::Description() const {
    return "I can surely win the trick";
}

bool ICanSurelyWinTheTrick::Check() {
    using CardProcessing = AIAnalysis::CardProcessing;
    const TrickInfo& trick = Trick();
    if (!trick.CurrentSuit || trick.LeadCard == nullptr)
        return false;
    const Card* highest = CardProcessing::HighestCardOfSuit(Variables(), *trick.CurrentSuit);
    // The null test must come first, since both later calls dereference the card.
    return highest != nullptr && CardProcessing::WouldCardWin(*highest, *trick.LeadCard) &&
           CardProcessing::IsHighestCardLeft(Round(), *highest);
}
