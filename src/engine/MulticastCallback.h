#pragma once

#include <algorithm>
#include <vector>

#include "engine/BoundCallback.h"
#include "engine/CallbackSnapshot.h"

// A list of bound callbacks invoked together, in subscription order.
// - Subscribing the same callback twice makes it run twice; Unsubscribe removes the
//   last equal one (same receiver and method), so a fresh Bind unsubscribes.
// - Invoke runs over the list as it was when the call began: a callback may
//   subscribe or unsubscribe (itself or others) while it runs.
template <class... Args>
class MulticastCallback {
public:
    using Callback = BoundCallback<Args...>;

    void Subscribe(Callback callback) { _callbacks.push_back(callback); }

    void Unsubscribe(Callback callback) {
        const auto last = std::find(_callbacks.rbegin(), _callbacks.rend(), callback);
        if (last != _callbacks.rend())
            _callbacks.erase(std::next(last).base());
    }

    void Invoke(Args... args) const {
        const CallbackSnapshot<Callback> snapshot(_callbacks);
        for (const Callback& callback : snapshot.Callbacks())
            callback(args...);
    }

    bool Empty() const { return _callbacks.empty(); }

private:
    std::vector<Callback> _callbacks;
};
