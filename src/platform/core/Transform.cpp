/*
 * Keeps the object tree and the world placements that follow from it. Hierarchy calls work on the
 * game objects' own child lists, where each parent, or the scene for roots, owns its children.
 * World values are worked out on demand from the root down and cached per transform, stamped with
 * a shared generation counter. World setters convert into the parent's space and then go through
 * the local setters, which advance that counter and so make every cached value stale.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 Multiply(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// An axis divided by a zero scale has no meaningful value: it becomes 0.
Vector3 Divide(Vector3 a, Vector3 b) {
    const auto divide = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* parent = _gameObject->_parent;
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = *_gameObject;
    GameObject* newParent = parent != nullptr ? &parent->gameObject() : nullptr;
    // Setting the current parent again changes nothing, so the sibling order stays as it was.
    if (newParent == self._parent)
        return;
    // The walk starts at the new parent itself, so it catches parenting to self as well as to a
    // descendant; either would close a loop that the recursion in world() could never leave.
    for (const GameObject* ancestor = newParent; ancestor != nullptr;
         ancestor = ancestor->_parent) {
        if (ancestor == &self) {
            Log::Error("Cannot parent '" + self.name() + "' under itself or its own child '" +
                       newParent->name() + "'");
            return;
        }
    }
    // Read before the move: afterwards these values would be worked out through the new parent.
    const Vector3 worldPosition = position();
    const Vector3 worldAngles = eulerAngles();
    const Vector3 worldScale = lossyScale();

    // Holds ownership of the object while it is in neither child list, until the push_back below.
    std::unique_ptr<GameObject> owned = self.TakeFromSiblings();
    Scene& scene = newParent != nullptr ? *newParent->_scene : *self._scene;
    self._parent = newParent;
    // The parent link is written directly, not through a setter, so the caches must be made stale
    // here; with worldPositionStays false nothing later in this function would do it.
    PlacementChanged();
    (newParent != nullptr ? newParent->_children : scene._roots).push_back(std::move(owned));
    self.MoveToScene(scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetEulerAngles(worldAngles);
        // World scale 2 under a parent of lossy scale 4 gives local scale 0.5. An axis on which
        // the parent's scale is 0 gets 0, so its world scale cannot be kept.
        SetLocalScale(parent != nullptr ? Divide(worldScale, parent->lossyScale()) : worldScale);
    }
    self.RefreshActiveInHierarchy();
}

int Transform::childCount() const {
    return static_cast<int>(_gameObject->_children.size());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) +
                                " outside [0, " + std::to_string(childCount()) + ")");
    return _gameObject->_children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : _gameObject->_children) {
        if (child->name() == name)
            return &child->transform();
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = _gameObject->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == _gameObject)
            return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = _gameObject->Siblings();
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto at = [&siblings](int i) { return siblings.begin() + i; };
    // Rotating shifts the siblings in between by one and keeps their order: in A B C D, moving
    // index 0 to 2 gives B C A D.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

// Recurses up to the nearest ancestor whose cache is current, then fills the caches on the way
// back. The returned reference points into the cache, so a later call can overwrite what it shows.
const Transform::World& Transform::world() const {
    if (_world.generation == s_placementGeneration)
        return _world;
    const Transform* up = parent();
    if (up == nullptr) {
        _world = {s_placementGeneration, localPosition(), _localEulerAngles, _localScale};
        return _world;
    }
    const World& above = up->world();
    // Scale, then turn, then shift: local (3, 0) under a parent at (10, 0) with scale 2 and a z
    // turn of 90 degrees becomes (6, 0), then (0, 6), then (10, 6).
    _world.position = above.position +
                      RotateZ(Multiply(above.lossyScale, localPosition()), above.eulerAngles.z);
    _world.eulerAngles = above.eulerAngles + _localEulerAngles;
    _world.lossyScale = Multiply(above.lossyScale, _localScale);
    _world.generation = s_placementGeneration;
    return _world;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* up = parent();
    SetLocalPosition(up != nullptr ? up->InverseTransformPoint(position) : position);
}

void Transform::SetEulerAngles(Vector3 angles) {
    const Transform* up = parent();
    SetLocalEulerAngles(up != nullptr ? angles - up->eulerAngles() : angles);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const World& placed = world();
    return placed.position + RotateZ(Multiply(placed.lossyScale, localPoint), placed.eulerAngles.z);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const World& placed = world();
    // Undoes TransformPoint in reverse order: with the same placement, (10, 6) becomes (0, 6),
    // then (6, 0), then (3, 0).
    return Divide(RotateZ(worldPoint - placed.position, -placed.eulerAngles.z), placed.lossyScale);
}

}  // namespace platform
