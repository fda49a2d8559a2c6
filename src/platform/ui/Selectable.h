#pragma once

#include "platform/core/Component.h"

namespace platform {

// Base of the controls that take input (button, slider, toggle).
class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, enabled on an active object, and no canvas group above it turning
    // interaction off.
    bool IsInteractable() const;

protected:
    Selectable() = default;

private:
    bool _interactable = true;
};

}  // namespace platform
