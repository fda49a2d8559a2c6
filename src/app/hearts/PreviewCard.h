#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class RectTransform;
}

// A card of the table preview. It glides to its place in the hand (or raised above it)
// and settles exactly there, so a still hand draws no frames. Bound to the pointer when
// interactive: a tap raises or lowers it, a drag carries it upright under the finger and
// the release sends it home.
class PreviewCard : public platform::Component,
                    public platform::IPointerClickHandler,
                    public platform::IBeginDragHandler,
                    public platform::IDragHandler,
                    public platform::IEndDragHandler {
public:
    // How far a raised card stands out of the fan, in canvas units.
    static constexpr float kRaise = 45.0f;
    // Fraction of the remaining way covered per second (exponential approach).
    static constexpr float kGlideRate = 12.0f;

    // Its place: anchored position and rotation (degrees) in the hand.
    void SetHome(platform::Vector2 position, float rotation);
    void SetInteractive(bool interactive) { _interactive = interactive; }
    bool raised() const { return _raised; }
    bool dragging() const { return _dragging; }
    // Nothing left to move.
    bool settled() const;

    void OnPointerClick(const platform::PointerEventData& eventData) override;
    void OnBeginDrag(const platform::PointerEventData& eventData) override;
    void OnDrag(const platform::PointerEventData& eventData) override;
    void OnEndDrag(const platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    platform::RectTransform& Area() const;
    platform::Vector2 Target() const;
    float TargetRotation() const;
    // A screen point in the hand's space.
    platform::Vector2 InHand(platform::Vector2 screenPoint,
                             const platform::PointerEventData& eventData) const;

    platform::Vector2 _homePosition{};
    float _homeRotation = 0.0f;
    bool _interactive = false;
    bool _raised = false;
    bool _dragging = false;
    platform::Vector2 _grabOffset{};
    int _siblingIndex = 0;
};
