#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/TypeName.h"

// Base of a component of which one instance lives in the loaded scenes, reached through
// T::Instance(). Every T has its own static state, kept for the whole process:
// - a created T registers when none is live; a second live one logs
//   "Two instances of the same singleton '<object> (<T>)'" and stays unregistered;
// - Initialize() runs once per registration, at creation or at the first Instance();
// - when the registered one is destroyed, Destroy() runs and the next T to be created
//   (or found by Instance()) registers and initialises again.
// Derived classes do their set-up in Initialize and their tear-down in Destroy: Awake
// and OnDestroy belong to the registration.
template <class T>
class SceneSingleton : public platform::Component {
public:
    // The live instance, looked up in the loaded scenes when none is registered; null
    // (with the error "Missing Singleton '<T>'" until one has ever been initialised)
    // when there is none.
    static T* Instance() {
        if (IsReady() && !needInitialization)
            return instance.Get();
        if (!IsReady()) {
            if (T* found = FindLive()) {
                instance = found;
                destroyed = false;
            }
        }
        if (!IsReady()) {
            if (!initializedAtLeastOnce)
                platform::Log::Error("Missing Singleton '" + platform::TypeName<T>() + "'");
            return nullptr;
        }
        InitializeIfNeeded(*instance.Get());
        return instance.Get();
    }

    // The registered instance has been destroyed, or none was ever registered.
    static bool Destroyed() { return destroyed; }
    static bool IsReady() { return instance.IsAlive() && !destroyed; }
    // Ready, or a T exists in the loaded scenes that Instance() would register.
    static bool IsAvailable() { return IsReady() || FindLive() != nullptr; }
    // Tears the instance down now (Destroy() runs) and destroys its scene object at the
    // end of the frame; the next T created registers and initialises afresh.
    static void Dispose() {
        if (!IsReady())
            return;
        T& disposed = *instance.Get();
        Unregister(disposed);
        platform::Destroy(disposed.gameObject());
    }

protected:
    SceneSingleton() = default;

    virtual void Initialize() {}
    virtual void Destroy() {}

    void Awake() final {
        T& self = static_cast<T&>(*this);
        if (!IsReady())
            Register(self);
        else if (instance.Get() != &self)
            platform::Log::Error("Two instances of the same singleton '" + ToString() + "'");
        InitializeIfNeeded(self);
    }

    void OnDestroy() final {
        if (instance.Get() == this)
            Unregister(static_cast<T&>(*this));
    }

private:
    static void Register(T& self) {
        instance = &self;
        destroyed = false;
    }

    static void Unregister(T& registered) {
        static_cast<SceneSingleton&>(registered).Destroy();
        destroyed = true;
        needInitialization = true;
        instance = nullptr;
    }

    static void InitializeIfNeeded(T& component) {
        if (!needInitialization)
            return;
        needInitialization = false;
        initializedAtLeastOnce = true;
        static_cast<SceneSingleton&>(component).Initialize();
    }

    // A T in the loaded scenes that is not on its way out.
    static T* FindLive() {
        for (T* candidate : platform::FindObjectsOfType<T>()) {
            if (!candidate->IsDestroyRequested() && !candidate->gameObject().IsDestroyRequested())
                return candidate;
        }
        return nullptr;
    }

    // A weak reference: an instance destroyed without passing OnDestroy reads as gone.
    static inline platform::ObjectRef<T> instance;
    static inline bool destroyed = true;
    static inline bool initializedAtLeastOnce = false;
    static inline bool needInitialization = true;
};
