/*
 * Passes the pause screen's buttons on to the connected PauseController; without one, presses do
 * nothing.
 */
#include "match/PauseConnector.h"

#include "match/PauseController.h"

void PauseConnector::UserSelectsGo() {
    if (PauseController* pause = _pause.Get())
        pause->UserSelectsGo();
}

void PauseConnector::UserSelectsQuit() {
    if (PauseController* pause = _pause.Get())
        pause->UserSelectsQuit(!pause->reachedPauseLimit());
}
