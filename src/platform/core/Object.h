#pragma once

#include <memory>

namespace platform {

// Shared between a scene object and every ObjectRef to it, so a reference can still
// tell "destroyed" from "never set" after the object's memory is gone.
struct ObjectLife {
    bool destroyed = false;
};

// Base of everything that lives in a scene (game objects and components): it can be
// destroyed at the end of the frame and referred to weakly through ObjectRef.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Destroy has been called; the object goes away at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    Object();

    void MarkDestroyRequested() { _destroyRequested = true; }
    // Marks the object gone for every ObjectRef still holding it.
    void MarkDestroyed() { _life->destroyed = true; }

private:
    template <class T>
    friend class ObjectRef;
    friend class Application;
    friend void Destroy(Object* object);

    // Tears the object down at once, with its callbacks (OnDisable, OnDestroy).
    virtual void DestroyNow() = 0;

    std::shared_ptr<ObjectLife> _life;
    bool _destroyRequested = false;
};

// Destroys an object (with its children, for a game object) at the end of the current
// frame, after LateUpdate. Null is ignored; asking twice destroys once.
void Destroy(Object* object);
inline void Destroy(Object& object) {
    Destroy(&object);
}

}  // namespace platform
