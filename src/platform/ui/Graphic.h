#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace platform {

class RectTransform;

// Something drawn in its object's rectangle: an image or a text. It is drawn while it is
// enabled on an active object under a canvas; its alpha is multiplied by the canvas
// groups above it. With raycastTarget on it catches the pointer (whatever its alpha).
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The object's layout rectangle (given one if it had a plain transform).
    RectTransform& rectTransform() const;

protected:
    Graphic() = default;
    // Makes sure the object has a layout rectangle.
    void Awake() override;

private:
    Color _color{};
    bool _raycastTarget = true;
};

}  // namespace platform
