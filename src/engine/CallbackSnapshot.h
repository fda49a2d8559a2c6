#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The callbacks one call runs, copied when it starts so that callbacks may change the
// list under it. Up to 16 callbacks (a match's lists hold a handful) stay on the stack,
// so a call usually allocates nothing: the bus and the players' callbacks run at every
// card.
template <class Callback>
class CallbackSnapshot {
public:
    explicit CallbackSnapshot(const std::vector<Callback>& callbacks) {
        if (callbacks.size() <= _inline.size()) {
            std::copy(callbacks.begin(), callbacks.end(), _inline.begin());
            _callbacks = std::span(_inline.data(), callbacks.size());
        } else {
            _overflow = callbacks;
            _callbacks = std::span(_overflow);
        }
    }
    CallbackSnapshot(const CallbackSnapshot&) = delete;
    CallbackSnapshot& operator=(const CallbackSnapshot&) = delete;

    std::span<const Callback> Callbacks() const { return _callbacks; }

private:
    static constexpr std::size_t kInlineCallbacks = 16;

    std::array<Callback, kInlineCallbacks> _inline;
    std::vector<Callback> _overflow;
    std::span<const Callback> _callbacks;
};
