/*
 * Turns pointer clicks into onClick events, dropping them while not interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace platform
