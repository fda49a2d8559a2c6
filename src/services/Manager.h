#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "services/UtilityLogging.h"

// Base of the long-lived manager components. Managers live under one root object (the
// one carrying ManagerRootObject) that survives every scene change.
class Manager : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUGLOG_MANAGER_CREATION{true, "Managers"};

    // Null until a ManagerRootObject has been created, and again once it is destroyed.
    static platform::GameObject* RootObject() { return _rootObject.Get(); }
    static void SetRootObject(platform::GameObject& root) { _rootObject = &root; }

    // Re-parents this manager's object under the managers' root (where there is one) and
    // logs "<TypeName> instance awake".
    void MoveUnderManagersGO();

private:
    static inline platform::ObjectRef<platform::GameObject> _rootObject;
};
