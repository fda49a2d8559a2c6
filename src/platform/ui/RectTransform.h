#pragma once

#include <array>
#include <memory>

#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

class GameObject;
struct CameraView;

// A layout rectangle. It is placed inside its parent's rectangle (a parent without one
// counts as a zero-size rectangle at its origin):
// - the anchors (fractions of the parent's rectangle) give a reference area; with equal
//   anchors it is a point, otherwise the rectangle stretches with the parent;
// - size = the reference area's size + sizeDelta;
// - the pivot (fraction of the own rectangle) sits at the anchor point chosen by the pivot
//   inside the reference area, moved by anchoredPosition;
// - the local position's x and y follow from these (z is kept as it is), so setting a
//   local or world position moves anchoredPosition instead.
// SetParent with worldPositionStays keeps the on-screen place: the anchored position is
// recomputed against the new parent's rectangle. Children created under a layout
// rectangle get one from the start.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(GameObject& gameObject) : Transform(gameObject) {}

    // The object's layout rectangle, swapping its plain transform for one when needed
    // (do that before anything holds the plain transform).
    static RectTransform& Of(GameObject& gameObject);
    // Null when the object has a plain transform.
    static RectTransform* Find(const GameObject& gameObject);

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) {
        _anchorMin = anchor;
        PlacementChanged();
    }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) {
        _anchorMax = anchor;
        PlacementChanged();
    }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) {
        _pivot = pivot;
        PlacementChanged();
    }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) {
        _anchoredPosition = position;
        PlacementChanged();
    }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) {
        _sizeDelta = size;
        PlacementChanged();
    }

    // The lower-left and upper-right corners relative to their anchors. Setting one keeps
    // the other corner in place.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Makes the rectangle's size on one axis `size` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The screen point on the rectangle's plane, in local space.
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint, const CameraView& view) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const CameraView& view) const;

    std::unique_ptr<Transform> NewChildTransform(GameObject& child) const override;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    // The parent's rectangle in the parent's local space.
    Rect ParentRect() const;
    // Where the pivot sits in the parent's space when anchoredPosition is zero.
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    float _localZ = 0.0f;
    mutable Rect _rect;
    mutable std::uint64_t _rectGeneration = 0;
};

}  // namespace platform
