#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/TypeName.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

// What a one-instance component does when another instance is already registered.
struct OneInstanceRule {
    // The warning the newcomer logs, e.g. "DeckManager recreation attempt - Destroying new
    // instance".
    std::string_view recreationWarning;
    // The newcomer destroys its own scene object; otherwise it merely stays unregistered.
    bool destroyNewcomer = true;
};

// The one-instance rule shared by the manager components: the first T to claim becomes
// the instance (a Manager also moves under the managers' root); a later one logs the
// rule's warning and, by default, destroys its object. On destruction the instance
// releases its place; any other T logs "destroying extra instance of <T>".
template <class T>
requires std::derived_from<T, platform::Component>
class ManagerInstance {
public:
    // The registered instance, or null (also once it has been destroyed).
    static T* Get() { return _instance.Get(); }

    // Returns whether `candidate` became the instance.
    static bool Claim(T& candidate, const OneInstanceRule& rule) {
        if (_instance.IsAlive() && _instance.Get() != &candidate) {
            Utility::DebugWarning(rule.recreationWarning);
            if (rule.destroyNewcomer)
                platform::Destroy(candidate.gameObject());
            return false;
        }
        _instance = &candidate;
        if constexpr (std::derived_from<T, Manager>)
            candidate.MoveUnderManagersGO();
        return true;
    }

    // Called when a T is destroyed.
    static void Release(T& leaving) {
        if (_instance.Get() == &leaving) {
            _instance = nullptr;
            return;
        }
        Utility::DebugWarning("destroying extra instance of " + platform::TypeName<T>());
    }

private:
    static inline platform::ObjectRef<T> _instance;
};
