#pragma once

#include <cstdint>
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
// World values are cached: any change to any transform (a setter, a new parent, a
// transform made or dropped) starts a new placement generation, and a value cached under
// an older one is worked out again. A still scene reads its placements for free.
class Transform {
public:
    explicit Transform(GameObject& gameObject) : _gameObject(&gameObject) { PlacementChanged(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() { PlacementChanged(); }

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
    virtual void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        PlacementChanged();
    }
    Vector3 localEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vector3 angles) {
        _localEulerAngles = angles;
        PlacementChanged();
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        PlacementChanged();
    }

    Vector3 position() const { return world().position; }
    void SetPosition(Vector3 position);
    Vector3 eulerAngles() const { return world().eulerAngles; }
    void SetEulerAngles(Vector3 angles);
    // The product of the local scales from the root down to this object.
    Vector3 lossyScale() const { return world().lossyScale; }

    // A point given in this object's local space, in world space; and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    // An axis of zero lossy scale maps every world point to 0 on that axis.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // Changes with every change that can move any transform: a reader that saw the same
    // generation before may keep what it worked out from the placements.
    static std::uint64_t placementGeneration() { return s_placementGeneration; }

protected:
    // Called by every change that can move a transform or anything under it.
    static void PlacementChanged() { ++s_placementGeneration; }

private:
    struct World {
        std::uint64_t generation = 0;
        Vector3 position;
        Vector3 eulerAngles;
        Vector3 lossyScale;
    };
    const World& world() const;

    // Starts at 1 so that a fresh cache (generation 0) is stale.
    static inline std::uint64_t s_placementGeneration = 1;

    GameObject* _gameObject;
    Vector3 _localPosition = Vector3::Zero();
    Vector3 _localEulerAngles = Vector3::Zero();
    Vector3 _localScale = Vector3::One();
    mutable World _world;
};

}  // namespace platform
