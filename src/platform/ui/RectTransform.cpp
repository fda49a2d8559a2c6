/*
 * Derives a rectangle's size and place from its anchors, pivot, anchored position and size delta,
 * reading the parent's rectangle on demand. Only those inputs and the local z are authoritative:
 * rect() is a cache and localPosition() is worked out on each call. Setters therefore finish with
 * PlacementChanged(), after their writes.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CameraView.h"

namespace platform {

RectTransform& RectTransform::Of(GameObject& gameObject) {
    return gameObject.UseTransform<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& gameObject) {
    return dynamic_cast<RectTransform*>(&gameObject.transform());
}

std::unique_ptr<Transform> RectTransform::NewChildTransform(GameObject& child) const {
    return std::make_unique<RectTransform>(child);
}

Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - _sizeDelta * _pivot;
}

// With pivot 0.5, size delta 100 and anchored position 0, offsetMin is -50; setting -30 gives
// change 20, size delta 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition = _anchoredPosition + change * (Vector2::One() - _pivot);
    PlacementChanged();
}

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + _sizeDelta * (Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    _sizeDelta = _sizeDelta + change;
    _anchoredPosition = _anchoredPosition + change * _pivot;
    PlacementChanged();
}

Rect RectTransform::rect() const {
    // The result also depends on the parent's rectangle, so the generation has to change when an
    // ancestor's layout does.
    if (_rectGeneration != placementGeneration()) {
        // A parent 400 wide, anchors 0 to 1 and size delta -20 give width 380; pivot 0.5 then puts
        // x at -190.
        const Vector2 size = ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
        _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
        _rectGeneration = placementGeneration();
    }
    return _rect;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Only the part the anchors don't supply goes into the size delta: with a stretch of 200,
    // asking for 250 stores 50.
    const Vector2 stretch = ParentRect().size() * (_anchorMax - _anchorMin);
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - stretch.x;
    else
        _sizeDelta.y = size - stretch.y;
    PlacementChanged();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const CameraView& view) const {
    const Vector3 world = view.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // The object's own world z replaces the view's, putting the point at the rectangle's depth.
    const Vector3 local = InverseTransformPoint({world.x, world.y, position().z});
    return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const CameraView& view) const {
    return rect().Contains(ScreenPointToLocalPoint(screenPoint, view));
}

Vector3 RectTransform::localPosition() const {
    const Vector2 reference = AnchorReference();
    return {reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector2 reference = AnchorReference();
    _anchoredPosition = {position.x - reference.x, position.y - reference.y};
    _localZ = position.z;
    PlacementChanged();
}

Rect RectTransform::ParentRect() const {
    // A root has a null parent, which the cast passes through as null.
    const auto* up = dynamic_cast<const RectTransform*>(parent());
    return up != nullptr ? up->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect area = ParentRect();
    // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; in a parent spanning -200 to 200 that is -40.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return area.min() + area.size() * anchor;
}

}  // namespace platform
