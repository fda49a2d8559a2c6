#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of callbacks a control calls, in the order they were added. A callback may add
// or clear listeners; those changes apply from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace platform
