#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// The callbacks one call runs, copied when it starts so that callbacks may change the
// list under it. Up to 16 callbacks (a match's lists hold a handful) stay on the stack,
// so a call usually allocates nothing: the bus and the players' callbacks run at every
// card.
template <class Callback>
class CallbackSnapshot {
public:
    explicit CallbackSnapshot(const std::vector<Callback>& callbacks) {
        if (callbacks.size() <= kInlineCallbacks) {
            Callback* copies = reinterpret_cast<Callback*>(_inline);
            std::uninitialized_copy(callbacks.begin(), callbacks.end(), copies);
            _callbacks = std::span<const Callback>(copies, callbacks.size());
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

    // Raw room rather than an array of callbacks: a call would otherwise construct all
    // sixteen before copying the few it runs. Nothing to destroy, hence the checks.
    static_assert(std::is_trivially_copyable_v<Callback> &&
                  std::is_trivially_destructible_v<Callback>);
    alignas(Callback) std::byte _inline[kInlineCallbacks * sizeof(Callback)];
    std::vector<Callback> _overflow;
    std::span<const Callback> _callbacks;
};
