/*
 * Sets a flyout's text and starts its subclass's timeline, which relies on the canvas group found
 * or added on waking.
 */
#include "table/flyouts/FlyoutObject.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void FlyoutObject::StartFlyout(std::string_view msg,
                               std::optional<platform::Vector3> finalPosition) {
    if (myText)
        myText->SetText(std::string(msg));
    StartSequence(HandleFlyout(finalPosition));
}

void FlyoutObject::Awake() {
    // Must run before group() is used, as that dereferences the reference without a check.
    platform::CanvasGroup* group = gameObject().GetComponent<platform::CanvasGroup>();
    _group = group != nullptr ? group : &gameObject().AddComponent<platform::CanvasGroup>();
}

void FlyoutObject::DetachAndDestroy() {
    transform().SetParent(nullptr);
    platform::Destroy(gameObject());
}
