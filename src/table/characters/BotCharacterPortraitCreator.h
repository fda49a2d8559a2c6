#pragma once

#include "platform/core/Component.h"
#include "table/characters/OpponentPortrait.h"

class BotCharacterAnimator;

// The place on a bot's seat where its portrait is made.
class BotCharacterPortraitCreator : public platform::Component {
public:
    // Replaces any portrait under this object with a copy of the roster entry's template
    // (from OpponentsTemplateRefs) and returns its animator. Throws std::invalid_argument
    // for a value outside the roster and std::logic_error when the template makes no
    // animator or there are no templates.
    BotCharacterAnimator& CreateOpponentPortrait(OpponentPortrait portrait);
};
