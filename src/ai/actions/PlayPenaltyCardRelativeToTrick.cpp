/*
 * Turns a tree node's two attributes into one search of the bot's hand. The constructor reads them
 * once; each run then searches again and gives the result to PlayOrFail. Reading and declaring
 * share the same name constants, so a renamed attribute changes in both places but still has to
 * match the trees.
 */
#include "ai/actions/PlayPenaltyCardRelativeToTrick.h"

#include "ai/CardProcessing.h"
#include "ai/TreeEnumNames.h"

namespace {

constexpr char kPenaltyRangeAttribute[] = "PenaltyRange";
constexpr char kThatWinsAttribute[] = "thatWins";

}  // namespace

PlayPenaltyCardRelativeToTrick::PlayPenaltyCardRelativeToTrick(
    const platform::bt::Parameters& parameters)
    : _penaltyRange(parameters.Enum<RankRange>(kPenaltyRangeAttribute)),
      _thatWins(parameters.Bool(kThatWinsAttribute)) {}

std::vector<platform::bt::Parameter> PlayPenaltyCardRelativeToTrick::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kPenaltyRangeAttribute, TreeEnumNames<RankRange>()),
            platform::bt::Parameter::Bool(kThatWinsAttribute)};
}

std::string PlayPenaltyCardRelativeToTrick::Description() const {
    std::string text = "Play the ";
    text += Utility::EnumToString(_penaltyRange);
    text += " card that ";
    text += _thatWins ? "wins" : "loses";
    return text;
}

void PlayPenaltyCardRelativeToTrick::RestrictedExecute() {
    // The search takes the range as a flag: Highest becomes true, Lowest false.
    PlayOrFail(AIAnalysis::CardProcessing::SearchCardOnHand(Variables(), _thatWins,
                                                            _penaltyRange == RankRange::Highest));
}
