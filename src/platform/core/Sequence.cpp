/*
 * Connects co_await to the runner stored in the waiting coroutine's promise, which must be set
 * before the coroutine first runs. The runner's answer is passed straight back: true stays
 * suspended, false continues at once.
 */
#include "platform/core/Sequence.h"

#include "platform/core/SequenceRunner.h"
#include "platform/core/SequenceWaits.h"

namespace platform {

bool Sequence::await_suspend(Handle parent) {
    // Awaiting an empty or already finished sequence is a no-op.
    if (!_handle || _handle.done())
        return false;
    return parent.promise().runner->RunChild(parent, _handle);
}

// The exchange empties the child's stored exception, so it is thrown into the parent only once.
void Sequence::await_resume() {
    if (_handle && _handle.promise().exception)
        std::rethrow_exception(std::exchange(_handle.promise().exception, nullptr));
}

bool NextFrame::await_suspend(Sequence::Handle waiting) {
    return waiting.promise().runner->WaitNextFrame(waiting);
}

bool Seconds::await_suspend(Sequence::Handle waiting) {
    return waiting.promise().runner->WaitTime(waiting, false, seconds);
}

bool RealSeconds::await_suspend(Sequence::Handle waiting) {
    return waiting.promise().runner->WaitTime(waiting, true, seconds);
}

bool Until::await_suspend(Sequence::Handle waiting) {
    // The runner keeps the predicate's address, so this object must outlive the wait.
    return waiting.promise().runner->WaitUntil(waiting, _predicate);
}

}  // namespace platform
