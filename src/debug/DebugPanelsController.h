#pragma once

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/ObjectTemplate.h"

// The developer panels of a match, over the table: when it starts it makes the ones the
// debug menu asked for.
class DebugPanelsController : public platform::Component {
public:
    explicit DebugPanelsController(platform::ObjectTemplate gameHistoryPanel)
        : _gameHistoryPanel(std::move(gameHistoryPanel)) {}

    // The game-history panel, when matches show the history, last among the
    // controller's children (drawn on top).
    void SpawnDebugPanels();

protected:
    void Start() override { SpawnDebugPanels(); }

private:
    platform::ObjectTemplate _gameHistoryPanel;
};
