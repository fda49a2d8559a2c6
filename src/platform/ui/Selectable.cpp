/*
 * Works out interactability on each call, asking canvas groups only after its own checks pass.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace platform
