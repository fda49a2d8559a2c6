#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Transform.h"

namespace platform {

// What a tween animates, for "is it tweening" and "kill every tween of it": a scene
// object, a component or a transform. A tween whose target is destroyed is killed
// quietly, without its on-complete callback; a transform lives as long as its object.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Object& object) : _key(&object), _life(&object) {}
    TweenTarget(const Transform& transform)
        : _key(&transform), _life(static_cast<const Object*>(&transform.gameObject())) {}

    bool IsNone() const { return _key == nullptr; }
    // Was set, and its object has been destroyed since.
    bool IsMissing() const { return _life.IsMissing(); }
    friend bool operator==(const TweenTarget& a, const TweenTarget& b) { return a._key == b._key; }

private:
    const void* _key = nullptr;
    ObjectRef<const Object> _life;
};

}  // namespace platform
