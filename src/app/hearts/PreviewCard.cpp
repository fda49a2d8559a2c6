/*
 * Moves a card by easing it towards a target computed afresh each frame from its home, its raised
 * state and whether it is dragged. The pointer handlers mostly change that state and leave the
 * motion to Update; during a drag OnDrag sets the position directly, while Update goes on turning
 * the card upright.
 */
#include "app/hearts/PreviewCard.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// Closer than this (units, degrees) a glide snaps to its end.
constexpr float kSnap = 0.05f;

// Going from 0 to 10 with fraction 0.2 gives 2. From 9.97 the step gives 9.976, which is within
// kSnap, so 10 itself is returned; without the snap the value would creep on and settled() could
// stay false.
float Approach(float from, float to, float fraction) {
    const float next = from + (to - from) * fraction;
    return std::abs(to - next) < kSnap ? to : next;
}

}  // namespace

// Only the goal changes here, so the card glides to a new home from wherever it is.
void PreviewCard::SetHome(Vector2 position, float rotation) {
    _homePosition = position;
    _homeRotation = rotation;
}

platform::RectTransform& PreviewCard::Area() const {
    return platform::RectTransform::Of(gameObject());
}

Vector2 PreviewCard::Target() const {
    // A home at (100, 20) becomes (100, 65) when raised.
    return _raised ? _homePosition + Vector2{0.0f, kRaise} : _homePosition;
}

float PreviewCard::TargetRotation() const {
    return _dragging ? 0.0f : _homeRotation;
}

bool PreviewCard::settled() const {
    // Exact comparison is intended, since Approach finishes by returning the target itself.
    return !_dragging && Area().anchoredPosition() == Target() &&
           Area().localEulerAngles().z == TargetRotation();
}

void PreviewCard::Update() {
    // The exponential makes the glide independent of the frame rate: two half steps cover as much
    // as one whole step. At 1/60 second the fraction is about 0.18, and at zero time nothing
    // moves.
    const float fraction = 1.0f - std::exp(-kGlideRate * platform::Time::deltaTime());
    platform::RectTransform& area = Area();
    if (!_dragging) {
        const Vector2 position = area.anchoredPosition();
        const Vector2 target = Target();
        area.SetAnchoredPosition(
            {Approach(position.x, target.x, fraction), Approach(position.y, target.y, fraction)});
    }
    const Vector3 angles = area.localEulerAngles();
    area.SetLocalEulerAngles({angles.x, angles.y, Approach(angles.z, TargetRotation(), fraction)});
}

Vector2 PreviewCard::InHand(Vector2 screenPoint,
                            const platform::PointerEventData& eventData) const {
    // The card must have a parent; if that parent has no RectTransform, the screen point is used
    // unconverted.
    const platform::RectTransform* hand =
        platform::RectTransform::Find(Area().parent()->gameObject());
    return hand == nullptr ? screenPoint
                           : hand->ScreenPointToLocalPoint(screenPoint, eventData.view);
}

void PreviewCard::OnPointerClick(const platform::PointerEventData& eventData) {
    // The release that ends a drag over the same card is not a tap.
    if (_interactive && !eventData.dragging)
        _raised = !_raised;
}

void PreviewCard::OnBeginDrag(const platform::PointerEventData& eventData) {
    if (!_interactive)
        return;
    _dragging = true;
    // Held where the finger first touched it, not where the drag was recognised.
    _grabOffset = Area().anchoredPosition() - InHand(eventData.pressPosition, eventData);
    // Above the rest of the hand while it is carried.
    _siblingIndex = Area().GetSiblingIndex();
    Area().SetAsLastSibling();
}

// This and OnEndDrag test _dragging rather than _interactive, so a drag already begun can finish
// after the card stops being interactive, and one that was refused does nothing.
void PreviewCard::OnDrag(const platform::PointerEventData& eventData) {
    if (_dragging)
        Area().SetAnchoredPosition(InHand(eventData.position, eventData) + _grabOffset);
}

void PreviewCard::OnEndDrag(const platform::PointerEventData&) {
    if (!_dragging)
        return;
    _dragging = false;
    // Restores the card's drawing order in the fan, which OnBeginDrag had changed.
    Area().SetSiblingIndex(_siblingIndex);
}
