#pragma once

#include "match/AbortController.h"
#include "match/PauseConnector.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

// The root of the pause-and-abort scene: points at its pause screen and abort dialog,
// which the match's pause controller takes over when it starts. Both start hidden.
class PauseAndAbortMerger : public platform::Component {
public:
    void Set(PauseConnector* pauseScreen, AbortController* abortDialog) {
        _pauseScreen = pauseScreen;
        _abortDialog = abortDialog;
    }
    PauseConnector* pauseScreen() const { return _pauseScreen.Get(); }
    AbortController* abortDialog() const { return _abortDialog.Get(); }

protected:
    // Both screens start hidden; the pause controller shows them when asked.
    void Start() override;

private:
    platform::ObjectRef<PauseConnector> _pauseScreen;
    platform::ObjectRef<AbortController> _abortDialog;
};
