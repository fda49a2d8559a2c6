/*
 * Checks the bot's choosable cards for a suit and a band of ranks. The configured range is
 * expanded into its ranks by CardProcessing, which then looks for a card matching the suit and one
 * of them, so the band limits are kept in one place outside this class.
 */
#include "ai/conditions/IHaveACardOfSuitAndRankRange.h"

#include <algorithm>
#include <cctype>

#include "ai/TreeEnumNames.h"
#include "cards/Card.h"

namespace {

constexpr char kSuitAttribute[] = "suit";
constexpr char kRangeAttribute[] = "range";

}  // namespace

IHaveACardOfSuitAndRankRange::IHaveACardOfSuitAndRankRange(
    const platform::bt::Parameters& parameters)
    : _suit(parameters.Enum<Suit>(kSuitAttribute)),
      _range(parameters.Enum<AIAnalysis::CardProcessing::CardRange>(kRangeAttribute)) {}

std::vector<platform::bt::Parameter> IHaveACardOfSuitAndRankRange::DeclaredParameters() {
    return {platform::bt::Parameter::Enum(kSuitAttribute, TreeEnumNames<Suit>()),
            platform::bt::Parameter::Enum(kRangeAttribute,
                                          TreeEnumNames<AIAnalysis::CardProcessing::CardRange>())};
}

std::string IHaveACardOfSuitAndRankRange::Description() const {
    std::string range(Utility::EnumToString(_range));
    // Lowercases the enum name for use mid-sentence. The unsigned char parameter matters because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(range.begin(), range.end(), range.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "I have a " + range + " card of " + Card::SuitSymbolExtended(_suit);
}

bool IHaveACardOfSuitAndRankRange::Check() {
    return AIAnalysis::CardProcessing::HoldsCardWithRank(
        Variables(), _suit, AIAnalysis::CardProcessing::GetRanksInRange(_range));
}
