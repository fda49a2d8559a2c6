/*
 * Ensures a graphic's object has a layout rectangle, at Awake and on each access.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace platform
