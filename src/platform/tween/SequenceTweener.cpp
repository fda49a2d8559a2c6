/*
 * Plays its parts by turning its own progress into a time on a shared timeline and seeking each
 * part to that time less its start. Insert keeps the parts sorted by start and stretches the
 * duration, and Render relies on that order to split them into reached and not reached. Killed
 * parts stay in the list and are passed over.
 */
#include "platform/tween/SequenceTweener.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

void SequenceTweener::Insert(float time, std::shared_ptr<Tweener> part) {
    if (part->IsEndless()) {
        Log::Warning("An endless tween put in a sequence plays once");
        part->loops = 1;
    }
    // Tween::Play and Tween::Restart ignore a tween with a parent, so the part now follows this
    // sequence alone.
    part->_parent = this;
    time = std::max(0.0f, time);
    // The loops had to be cut to one before this, as an endless span would make the duration
    // infinite.
    ExtendTo(time + part->Span());
    _lastStart = time;
    // A part with the same start as others goes after them, so it is also rendered after them.
    const auto after = std::upper_bound(_parts.begin(), _parts.end(), time,
                                        [](float start, const Part& p) { return start < p.start; });
    _parts.insert(after, Part{time, std::move(part)});
}

void SequenceTweener::ExtendTo(float time) {
    _duration = std::max(_duration, time);
}

bool SequenceTweener::HasRunning(const TweenTarget& wanted) const {
    if (!IsRunning())
        return false;
    if (Tweener::HasRunning(wanted))
        return true;
    return std::any_of(_parts.begin(), _parts.end(),
                       [&](const Part& part) { return part.tweener->HasRunning(wanted); });
}

int SequenceTweener::KillParts(const TweenTarget& wanted, bool complete) {
    int killed = 0;
    for (const Part& part : _parts) {
        Tweener& tweener = *part.tweener;
        if (tweener.IsKilled())
            continue;
        // A match ends the whole part without looking inside it; otherwise the search goes on into
        // nested parts.
        if (!tweener.target.IsNone() && tweener.target == wanted) {
            if (complete)
                tweener.Complete();
            tweener.Kill();
            ++killed;
        } else {
            killed += tweener.KillParts(wanted, complete);
        }
    }
    return killed;
}

void SequenceTweener::Rewind() {
    // Latest first, so that where parts share a value the earliest one writes last and leaves its
    // start value.
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) {
        if (!part->tweener->IsKilled())
            part->tweener->Rewind();
    }
    ResetPlayhead();
}

void SequenceTweener::Render(float progress, bool fire) {
    // InBack makes the time negative early on, and then even a part starting at 0 counts as not
    // reached.
    const float time = (ease == Ease::Linear ? progress : EaseValue(ease, progress)) * _duration;
    // Parts not reached yet go back to their start values, the latest first; then the
    // reached ones play in start order, so the part that started last has the last word.
    const auto reached =
        std::upper_bound(_parts.begin(), _parts.end(), time,
                         [](float at, const Part& part) { return at < part.start; });
    const std::ptrdiff_t reachedCount = reached - _parts.begin();
    // The index is signed because it must fall to -1 to end the loop when no part is reached.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(_parts.size()) - 1; i >= reachedCount;
         --i) {
        if (!RenderPart(_parts[static_cast<std::size_t>(i)], time, fire))
            return;
    }
    for (std::ptrdiff_t i = 0; i < reachedCount; ++i) {
        if (!RenderPart(_parts[static_cast<std::size_t>(i)], time, fire))
            return;
    }
}

void SequenceTweener::RearmParts() {
    for (const Part& part : _parts) {
        part.tweener->_fired = false;
        part.tweener->RearmParts();
    }
}

bool SequenceTweener::RenderPart(const Part& part, float time, bool fire) {
    Tweener& tweener = *part.tweener;
    if (tweener.IsKilled())
        return true;
    if (tweener.target.IsMissing()) {
        tweener.Kill();
        return true;
    }
    tweener.Seek(time - part.start, fire);
    // Seeking a part may get this sequence killed; false then stops Render before it touches more
    // parts.
    return !IsKilled();
}

}  // namespace platform
