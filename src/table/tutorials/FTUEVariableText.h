#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"
#include "rules/TutorialMoments.h"

class RulesController;

// A tutorial text with a value mark "{0}", in English (its id in the translations), shown
// in the current language with the value put in. `tutorialMoment` names the rule whose
// value it shows (the heart and queen moments, 2 to 5).
class FTUEVariableText : public platform::Component {
public:
    std::string format;
    TutorialMoments tutorialMoment = TutorialMoments::None;

    void SetText(platform::Text& text) { _text = &text; }
    void SetValue(const std::string& value);
    // Shows the score rule of `moment` (one of the heart and queen moments) signed, "+50"
    // or "-25", from `rules` or, with none, the defaults; other moments leave it as it is.
    void ShowRuleValue(TutorialMoments moment, const RulesController* rules);

private:
    platform::ObjectRef<platform::Text> _text;
};
