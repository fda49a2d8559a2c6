#pragma once

#include <string>
#include <utility>

// An event of the scene dispatcher, identified by its name. Subclasses add
// whatever the event carries.
class GameEvent {
public:
    explicit GameEvent(std::string eventName) : name(std::move(eventName)) {}
    virtual ~GameEvent() = default;

    std::string name;

protected:
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
};
