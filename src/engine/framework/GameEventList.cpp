/*
 * Keeps event pointers in one sorted map, which the other functions reach through Events().
 */
#include "engine/framework/GameEventList.h"

std::map<std::string, const GameEvent*, std::less<>>& GameEventList::Events() {
    // Created on the first call, so events can register during static initialisation, whichever
    // source file is initialised first.
    static std::map<std::string, const GameEvent*, std::less<>> events;
    return events;
}

void GameEventList::RegisterEvent(const GameEvent& evt) {
    Events()[evt.name] = &evt;
}

void GameEventList::UnregisterEvent(const GameEvent& evt) {
    const auto entry = Events().find(evt.name);
    if (entry != Events().end()) {
        Events().erase(entry);
    }
}

std::vector<const GameEvent*> GameEventList::GetAllEvents() {
    std::vector<const GameEvent*> all;
    all.reserve(Events().size());
    for (const auto& [name, evt] : Events()) {
        all.push_back(evt);
    }
    return all;
}
