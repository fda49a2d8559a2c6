#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

class SequenceRunner;

// A routine that runs across frames: a C++20 coroutine returning Sequence, started on a
// component with Component::StartSequence. Inside it, co_await one of
//   NextFrame(), Seconds(t) (game time), RealSeconds(t), Until(predicate)
// or another Sequence, which then runs as a child:
// - the parent continues when the child finishes, in the same frame;
// - an exception leaving the child is rethrown into the parent at the co_await;
// - an exception leaving the started (root) sequence is logged and ends it.
// A sequence is lazy: nothing runs until it is started or awaited.
// Never write a sequence as a capturing lambda: the closure dies at the end of the
// full expression, before the first resumption. Pass what it needs as parameters.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceRunner* runner = nullptr;
        // The coroutine awaiting this one; null for the started one.
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The runner, not the child, resumes the parent: no symmetric transfer, so a long
        // chain of children cannot grow the stack.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Sequence() { Reset(); }

    // Awaiting runs this sequence as a child of the awaiting one. A child that finishes
    // without suspending lets the parent continue at once (await_suspend returns false).
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume();

private:
    friend class SequenceRunner;
    explicit Sequence(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle)
            std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

}  // namespace platform
