#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/framework/GameEvent.h"

// The registry of known scene events by name. It does not own them: events
// stay alive while registered (typically static instances such as EvnTemplate::notify).
class GameEventList {
public:
    GameEventList() = delete;

    // Registers evt under its name; a later event of the same name replaces it.
    static void RegisterEvent(const GameEvent& evt);
    // Forgets the event of evt's name, when there is one.
    static void UnregisterEvent(const GameEvent& evt);
    // Every registered event, ordered by name.
    static std::vector<const GameEvent*> GetAllEvents();

private:
    static std::map<std::string, const GameEvent*, std::less<>>& Events();
};
