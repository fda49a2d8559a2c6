#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Calls onClick when clicked while it is interactable. The object needs a raycast target
// (an image, or a child's) for the pointer to find it.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace platform
