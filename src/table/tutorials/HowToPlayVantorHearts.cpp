#include "table/tutorials/HowToPlayVantorHearts.h"

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "rules/RulesController.h"
#include "table/tutorials/FTUEVariableText.h"

void HowToPlayVantorHearts::Start() {
    platform::GameObject* content = scrollContent.Get();
    if (content == nullptr)
        return;
    // Outside a match there are no rules: the texts show the defaults.
    const RulesController* rules = platform::FindObjectOfType<RulesController>();
    for (FTUEVariableText* text : content->GetComponentsInChildren<FTUEVariableText>(true))
        text->ShowRuleValue(text->tutorialMoment, rules);
}
