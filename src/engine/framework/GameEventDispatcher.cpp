/*
 * Keeps one list of callbacks per event name and calls them in the order they were added.
 * Additions change the list at once, whereas removals made during a dispatch collect in purge
 * until EndDispatch applies them. A list emptied by removals stays in the map until
 * ClearSceneListeners.
 */
#include "engine/framework/GameEventDispatcher.h"

#include <algorithm>

void GameEventDispatcher::AddListener(std::string_view evtName, OnGameEvent callback,
                                      std::string_view /*containerClassName*/) {
    auto entry = eventCallbacks.find(evtName);
    if (entry == eventCallbacks.end()) {
        entry = eventCallbacks.emplace(std::string(evtName), std::make_shared<Listeners>()).first;
    }
    Listeners& listeners = *entry->second;
    if (std::find(listeners.begin(), listeners.end(), callback) == listeners.end()) {
        listeners.push_back(callback);
    }
    // Added back after a removal that is still waiting: the later request wins.
    std::erase_if(purge, [&](const auto& removal) {
        return removal.first == evtName && removal.second == callback;
    });
}

void GameEventDispatcher::RemoveListener(std::string_view evtName, OnGameEvent callback,
                                         std::string_view /*containerClassName*/) {
    if (dispatching > 0) {
        purge.emplace_back(std::string(evtName), callback);
        return;
    }
    RemoveNow(evtName, callback);
}

void GameEventDispatcher::Dispatch(const void* sender, const GameEvent& evt) {
    const auto entry = eventCallbacks.find(evt.name);
    if (entry == eventCallbacks.end()) {
        return;
    }
    const std::shared_ptr<const Listeners> listeners = entry->second;
    // Ends the dispatch on every way out, a listener's exception included.
    struct Scope {
        GameEventDispatcher& dispatcher;
        explicit Scope(GameEventDispatcher& d) : dispatcher(d) { ++dispatcher.dispatching; }
        ~Scope() { dispatcher.EndDispatch(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(*this);
    for (std::size_t i = 0; i < listeners->size(); ++i) {
        // A copy: the listener may add to the list and move its elements.
        const OnGameEvent callback = (*listeners)[i];
        callback(sender, evt);
    }
}

void GameEventDispatcher::ClearSceneListeners() {
    // Leaves purge alone: a waiting removal whose name is gone finds no entry and does nothing. A
    // listener added after the clear goes into a new list, which the running dispatch does not
    // walk.
    eventCallbacks.clear();
}

void GameEventDispatcher::RemoveNow(std::string_view evtName, OnGameEvent callback) {
    const auto entry = eventCallbacks.find(evtName);
    if (entry == eventCallbacks.end()) {
        return;
    }
    Listeners& listeners = *entry->second;
    // Erasing one match is enough, since AddListener never stores a callback twice under one name.
    const auto held = std::find(listeners.begin(), listeners.end(), callback);
    if (held != listeners.end()) {
        listeners.erase(held);
    }
}

void GameEventDispatcher::EndDispatch() {
    // With a dispatch nested in another, the inner end lowers the count from 2 to 1 and returns;
    // the outer one reaches 0 and applies the removals.
    if (--dispatching > 0) {
        return;
    }
    for (const auto& [evtName, callback] : std::exchange(purge, {})) {
        RemoveNow(evtName, callback);
    }
}
