/*
 * Each call that passes both checks makes another panel, since none made earlier is remembered
 * here.
 */
#include "debug/DebugPanelsController.h"

#include "debug/GameHistoryLogger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void DebugPanelsController::SpawnDebugPanels() {
    if (!GameHistoryLogger::DisplayGameHistory || !_gameHistoryPanel)
        return;
    platform::Instantiate(_gameHistoryPanel, gameObject()).transform().SetAsLastSibling();
}
