#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Vector3.h"

namespace platform {

class GameObject;

// Place of a game object in the hierarchy and in space. The hierarchy (parent,
// children, sibling order) is reached from here; sibling order is draw order.
// Space is kept simple for a flat game:
// - rotations are Euler angles in degrees, composed by adding them down the tree;
// - a child's world position is its parent's position plus the local position scaled by
//   the parent's lossy scale (per axis) and turned by the parent's world z rotation;
//   x and y rotations do not move children (a y turn is drawn as a horizontal squash).
// Virtual so that layout-rectangle transforms can extend it.
class Transform {
public:
    explicit Transform(GameObject& gameObject) : _gameObject(&gameObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject& gameObject() const { return *_gameObject; }

    // The kind of transform a new child of this object gets: the same kind, so children of
    // layout rectangles are layout rectangles from birth.
    virtual std::unique_ptr<Transform> NewChildTransform(GameObject& child) const {
        return std::make_unique<Transform>(child);
    }

    // Null for a scene's root object.
    Transform* parent() const;
    // Moves the object under `parent` (null: a root of its current scene), as the last
    // child; the object joins the parent's scene. With worldPositionStays the world
    // position, rotation and scale are kept, otherwise the local values. Parenting an
    // object under itself or its own descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    // Throws std::out_of_range for an index outside [0, childCount()).
    Transform& GetChild(int index) const;
    // The first direct child with that name, or null.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Virtual: a layout rectangle derives its local position from its anchors.
    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 localEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vector3 angles) { _localEulerAngles = angles; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 angles);
    // The product of the local scales from the root down to this object.
    Vector3 lossyScale() const;

    // A point given in this object's local space, in world space; and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    // An axis of zero lossy scale maps every world point to 0 on that axis.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

private:
    GameObject* _gameObject;
    Vector3 _localPosition = Vector3::Zero();
    Vector3 _localEulerAngles = Vector3::Zero();
    Vector3 _localScale = Vector3::One();
};

}  // namespace platform
