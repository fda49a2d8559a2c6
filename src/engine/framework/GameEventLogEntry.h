#pragma once

#include <chrono>

class GameEvent;

// One dispatched scene event, for a developer's event log.
struct GameEventLogEntry {
    std::chrono::system_clock::time_point timestamp;
    const void* sender = nullptr;
    const GameEvent* triggeredEvent = nullptr;
};
