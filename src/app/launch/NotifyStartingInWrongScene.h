#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "services/UtilityLogging.h"

namespace platform {
class GameObject;
}

// Sits in scenes that a developer may open on their own: when the app did not start from
// its first scene (no LaunchFlowManager), it logs "Launching into WRONG SCENE!" and shows
// its warning; otherwise it destroys itself as it is created, so the warning never shows.
class NotifyStartingInWrongScene : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUG_WRONG_SCENE{true, "Launch Flow - Wrong Scene"};

    // Hidden until the component finds the launch missing.
    void SetWarning(platform::GameObject& warning) { _warning = &warning; }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::ObjectRef<platform::GameObject> _warning;
};
