#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/core/Object.h"

namespace platform {

// A weak reference to a scene object. Game code keeps these instead of raw pointers to
// objects that may be destroyed: Get() turns null once the object is destroyed, and
// IsMissing() tells such a reference from one that was never set.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : _object(object) {
        if (object != nullptr)
            _life = static_cast<const Object*>(object)->_life;
    }
    ObjectRef(T& object) : ObjectRef(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> ObjectRef(const ObjectRef<U>& other)
        : _object(other._object), _life(other._life) {}

    // The object, or null when unset or destroyed.
    T* Get() const { return IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }

    bool IsAlive() const { return _object != nullptr && !_life->destroyed; }
    // Never pointed at an object.
    bool IsNull() const { return _object == nullptr; }
    // Pointed at an object that has been destroyed since.
    bool IsMissing() const { return _object != nullptr && _life->destroyed; }

private:
    template <class U>
    friend class ObjectRef;

    T* _object = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

}  // namespace platform
