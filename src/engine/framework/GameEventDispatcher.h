#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EventNameMap.h"
#include "engine/framework/GameEvent.h"
#include "engine/framework/OnGameEvent.h"
#include "services/SceneSingleton.h"

// The developer framework's scene-bound event dispatcher, one per scene.
// - A listener is held once per event name; adding it again does nothing.
// - Dispatch calls listeners by index while the index is below the list's
//   current length, so listeners added during a dispatch run in it too.
// - Removals asked for while any dispatch runs wait until the outermost one ends:
//   a listener removed by another is still called if its turn has not come yet.
//   Adding it back before then cancels the removal.
// - Clearing during a dispatch lets that dispatch finish the list it was walking.
class GameEventDispatcher : public SceneSingleton<GameEventDispatcher> {
public:
    // containerClassName names the listener's class for debugging; it is not used.
    void AddListener(std::string_view evtName, OnGameEvent callback,
                     std::string_view containerClassName = {});
    void RemoveListener(std::string_view evtName, OnGameEvent callback,
                        std::string_view containerClassName = {});
    void Dispatch(const void* sender, const GameEvent& evt);
    void ClearSceneListeners();

private:
    using Listeners = std::vector<OnGameEvent>;

    // Shared so that a dispatch keeps walking its list when the map is cleared under it.
    EventNameMap<std::shared_ptr<Listeners>> eventCallbacks;
    // How many dispatches are running; nested dispatches count, so removals wait
    // for the outermost one.
    int dispatching = 0;
    std::vector<std::pair<std::string, OnGameEvent>> purge;

    void RemoveNow(std::string_view evtName, OnGameEvent callback);
    void EndDispatch();
};
