/*
 * Fills tutorial texts with score values. ShowRuleValue asks RuleValue for the number behind a
 * moment, formats it with its sign and hands it to SetValue, which puts it into the translated
 * text.
 */
#include "table/tutorials/FTUEVariableText.h"

#include <optional>

#include "platform/ui/Text.h"
#include "rules/RulesController.h"
#include "rules/RulesDefaults.h"
#include "services/NumberFormat.h"
#include "services/ScreenTexts.h"
#include "services/UtilityText.h"

void FTUEVariableText::SetValue(const std::string& value) {
    // The translation is looked up with the mark still in it, since the unfilled English text is
    // the key.
    if (platform::Text* text = _text.Get())
        text->SetText(Utility::FillPlaceholders(ScreenTexts::Get(format), {value}));
}

namespace {

std::optional<int> RuleValue(TutorialMoments moment, const RulesController* rules) {
    switch (moment) {
        case TutorialMoments::FirstTimeHeartTaken:
            return rules ? rules->ScoreHeartTaken() : RulesDefaults::defaultScoreHeartTaken();
        case TutorialMoments::FirstTimeOpponentReceivesHeart:
            return rules ? rules->ScoreOpponentHeartTaken()
                         : RulesDefaults::defaultScoreOpponentHeartTaken();
        case TutorialMoments::FirstTimeQueenTaken:
            return rules ? rules->ScoreQueenSpadesTaken()
                         : RulesDefaults::defaultScoreQueenSpadesTaken();
        case TutorialMoments::FirstTimeOpponentReceivesQueen:
            return rules ? rules->ScoreOpponentQueenSpadesTaken()
                         : RulesDefaults::defaultScoreOpponentQueenSpadesTaken();
        default:
            // Empty rather than 0, because ShowRuleValue would print a 0 as a real value.
            return std::nullopt;
    }
}

}  // namespace

void FTUEVariableText::ShowRuleValue(TutorialMoments moment, const RulesController* rules) {
    if (const std::optional<int> value = RuleValue(moment, rules))
        SetValue(Utility::FormatSigned(*value));
}
