/*
 * Hides the pause screen and the abort dialog at start, each only if set.
 */
#include "match/PauseAndAbortMerger.h"

#include "platform/core/GameObject.h"

void PauseAndAbortMerger::Start() {
    if (PauseConnector* screen = _pauseScreen.Get())
        screen->gameObject().SetActive(false);
    if (AbortController* dialog = _abortDialog.Get())
        dialog->gameObject().SetActive(false);
}
