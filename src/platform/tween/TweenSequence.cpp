/*
 * Builds a sequence by working out a start time and inserting a part there. Public methods first
 * pass through Editable(); Place() then moves an existing tween out of the runner, while
 * PlaceCallback() makes a new part the runner never held.
 */
#include "platform/tween/TweenSequence.h"

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tween/SequenceTweener.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (SequenceTweener* sequence = Editable())
        Place(sequence->PassDuration(), tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (SequenceTweener* sequence = Editable())
        Place(sequence->LastStart(), tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, const Tween& tween) {
    if (Editable() != nullptr)
        Place(time, tween);
    return *this;
}

// Adds no part, only length: a 0.5 s sequence extended by 0.3 is 0.8 s long, and the next Append()
// starts there.
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceTweener* sequence = Editable())
        sequence->ExtendTo(sequence->PassDuration() + seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (SequenceTweener* sequence = Editable())
        PlaceCallback(sequence->PassDuration(), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> callback) {
    if (Editable() != nullptr)
        PlaceCallback(time, std::move(callback));
    return *this;
}

SequenceTweener* TweenSequence::Editable() const {
    const auto tweener = Lock();
    if (tweener == nullptr)
        return nullptr;
    // Position is tested as well because a sequence still in its delay has moved but is not
    // started. The cast relies on the handle wrapping a SequenceTweener, as NewSequence() makes
    // it.
    if (tweener->IsStarted() || tweener->position() > 0.0f) {
        Log::Error("A tween sequence cannot change once it has started");
        return nullptr;
    }
    return static_cast<SequenceTweener*>(tweener.get());
}

void TweenSequence::Place(float time, const Tween& tween) {
    const auto part = tween.Lock();
    // A sequence cannot be placed in itself.
    if (part == nullptr || part.get() == Lock().get())
        return;
    if (part->parent() != nullptr || part->IsStarted() || part->position() > 0.0f) {
        Log::Error("Only a tween that has not started and is in no sequence can join one");
        return;
    }
    auto owned = TweenRunner::Current().Release(*part);
    if (owned == nullptr)
        return;
    static_cast<SequenceTweener*>(Lock().get())->Insert(time, std::move(owned));
}

// A plain Tweener has zero duration and one loop, so it is at its end as soon as it is reached,
// and its onComplete serves as the callback.
void TweenSequence::PlaceCallback(float time, std::function<void()> callback) {
    auto part = std::make_shared<Tweener>();
    part->onComplete = std::move(callback);
    static_cast<SequenceTweener*>(Lock().get())->Insert(time, std::move(part));
}

}  // namespace platform
