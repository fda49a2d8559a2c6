#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/PointerHandlers.h"

class FanCardsLayoutInputManager;
class UICard;

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

// The invisible touch area of one card of the human's fan, with a cancel area below the
// card. It hands its pointer events to the fan's input manager.
class UICardFanLayoutHitbox : public platform::Component,
                              public platform::IPointerDownHandler,
                              public platform::IPointerUpHandler,
                              public platform::IPointerEnterHandler,
                              public platform::IPointerExitHandler,
                              public platform::IDragHandler,
                              public platform::IEndDragHandler {
public:
    // The hitbox template: an invisible rectangle of `size` catching the pointer, and its
    // child "CancelArea", as wide and `cancelAreaHeight` tall, hanging below it.
    static platform::ObjectTemplate Template(platform::Vector2 size, float cancelAreaHeight);

    // Set by the template.
    void SetCancelArea(platform::RectTransform& cancelArea);
    platform::RectTransform* CancelArea() const;
    UICard* uiCard() const { return _uiCard.Get(); }

    // Binds the hitbox to a card and shows it.
    void SetUp(FanCardsLayoutInputManager& parent, UICard& view);
    // World position and rotation (degrees about the view axis).
    void SetPosition(platform::Vector3 position, float rotation);
    // The cancel area's world corners.
    std::array<platform::Vector3, 4> GetCorners() const;

    // Pointer hooks.
    void MouseDown();
    void MouseUp();
    void EndDrag();
    void PointerEnter();
    void PointerExit();
    void PointerEnterCancelArea();

    void OnPointerDown(const platform::PointerEventData&) override { MouseDown(); }
    void OnPointerUp(const platform::PointerEventData&) override { MouseUp(); }
    // Entering the cancel area from outside enters the hitbox too: that is not a card.
    void OnPointerEnter(const platform::PointerEventData& eventData) override;
    void OnPointerExit(const platform::PointerEventData&) override { PointerExit(); }
    // Only being the drag target matters: the drag's end is a lift.
    void OnDrag(const platform::PointerEventData&) override {}
    void OnEndDrag(const platform::PointerEventData&) override { EndDrag(); }

private:
    bool IsInCancelArea(const platform::GameObject* object) const;

    platform::ObjectRef<platform::GameObject> _cancelArea;
    platform::ObjectRef<FanCardsLayoutInputManager> _parent;
    platform::ObjectRef<UICard> _uiCard;
};
