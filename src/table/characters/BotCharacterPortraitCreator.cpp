#include "table/characters/BotCharacterPortraitCreator.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "table/characters/BotCharacterAnimator.h"
#include "table/characters/OpponentsTemplateRefs.h"

BotCharacterAnimator& BotCharacterPortraitCreator::CreateOpponentPortrait(
    OpponentPortrait portrait) {
    // Checked first: a bad value leaves the old portrait in place.
    OpponentPortraitName(portrait);
    OpponentsTemplateRefs* templates = OpponentsTemplateRefs::Instance();
    if (templates == nullptr)
        throw std::logic_error("BotCharacterPortraitCreator: no portrait templates");
    for (BotCharacterAnimator* old :
         gameObject().GetComponentsInChildren<BotCharacterAnimator>(true)) {
        // Gone from sight and from searches now, from the scene at the end of the frame.
        old->gameObject().SetActive(false);
        platform::Destroy(old->gameObject());
    }
    platform::GameObject& created =
        platform::Instantiate(templates->TemplateFor(portrait), gameObject());
    auto* animator = created.GetComponentInChildren<BotCharacterAnimator>(true);
    if (animator == nullptr)
        throw std::logic_error("BotCharacterPortraitCreator: the template of " +
                               std::string(OpponentPortraitName(portrait)) +
                               " has no BotCharacterAnimator");
    return *animator;
}
