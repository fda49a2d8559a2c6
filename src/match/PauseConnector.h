#pragma once

#include "match/PauseController.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

// On the pause screen: its buttons reach the pause controller that took it over.
class PauseConnector : public platform::Component {
public:
    void Connect(PauseController* pause) { _pause = pause; }
    // "Resume".
    void UserSelectsGo();
    // "Quit".
    void UserSelectsQuit();

private:
    platform::ObjectRef<PauseController> _pause;
};
