/*
 * Keeps the top-level tweens in a list and moves the playing ones from a frame hook. Step() walks
 * the list by index, seeks each tween by its clock's delta and erases finished entries only after
 * the walk. Callbacks run inside that walk and may add, kill or release tweens, so those methods
 * append or flag but never erase.
 */
#include "platform/tween/TweenRunner.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// The runner lives in its frame hook, so it dies with the application that runs it.
std::weak_ptr<TweenRunner> g_runner;
}  // namespace

TweenRunner& TweenRunner::Current() {
    if (auto runner = g_runner.lock())
        return *runner;
    auto runner = std::make_shared<TweenRunner>();
    Application::Current().AddFrameHook(FramePhase::Tweens, [runner] { runner->Step(); });
    g_runner = runner;
    return *runner;
}

void TweenRunner::Add(std::shared_ptr<Tweener> tweener) {
    Entry entry{std::move(tweener)};
    Stamp(entry);
    _entries.push_back(std::move(entry));
}

std::shared_ptr<Tweener> TweenRunner::Release(const Tweener& tweener) {
    Entry* entry = Find(tweener);
    if (entry == nullptr)
        return nullptr;
    // The entry goes at the next compaction (it now has a parent); never during a step.
    return entry->tweener;
}

void TweenRunner::Restarted(const Tweener& tweener) {
    if (Entry* entry = Find(tweener))
        Stamp(*entry);
}

void TweenRunner::Step() {
    const int frame = Time::frameCount();
    // By index to the current end: tweens created by callbacks join this pass.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // A copy of the shared pointer keeps the tween alive through its callbacks, whose Add()
        // may reallocate _entries and invalidate references into it.
        const std::shared_ptr<Tweener> tweener = _entries[i].tweener;
        if (!IsPlaying(*tweener))
            continue;
        // Tested before Seek(), because the tween's getter and setter may refer to the destroyed
        // object. Kill() does not run onComplete.
        if (tweener->target.IsMissing()) {
            tweener->Kill();
            continue;
        }
        float step = tweener->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // An entry stamped this frame waits for the next one unless it has carry, which then
        // replaces the frame time. With 0.1 s frames a 0.25 s tween ends at 0.3, so a tween its
        // callback creates moves by 0.05 now. Carry from the other clock is ignored.
        if (_entries[i].startFrame == frame) {
            const Entry& entry = _entries[i];
            if (entry.carry <= 0.0f || entry.carryUnscaled != tweener->unscaledTime)
                continue;
            step = entry.carry;
        }
        _stepping = true;
        _steppingUnscaled = tweener->unscaledTime;
        tweener->Seek(tweener->position() + step, true);
        _stepping = false;
    }
    Compact();
}

int TweenRunner::Kill(const TweenTarget& target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const std::shared_ptr<Tweener> tweener = _entries[i].tweener;
        if (tweener->IsKilled() || tweener->parent() != nullptr)
            continue;
        // Two unset targets compare equal, so IsNone() keeps untargeted tweens from matching. A
        // tween that matches as a whole counts once; otherwise its parts are searched.
        if (!tweener->target.IsNone() && tweener->target == target) {
            if (complete)
                tweener->Complete();
            tweener->Kill();
            ++killed;
        } else {
            killed += tweener->KillParts(target, complete);
        }
    }
    return killed;
}

int TweenRunner::KillAll(bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const std::shared_ptr<Tweener> tweener = _entries[i].tweener;
        if (tweener->IsKilled() || tweener->parent() != nullptr)
            continue;
        if (complete)
            tweener->Complete();
        tweener->Kill();
        ++killed;
    }
    return killed;
}

bool TweenRunner::IsTweening(const TweenTarget& target) const {
    for (const Entry& entry : _entries) {
        if (IsPlaying(*entry.tweener) && !entry.tweener->target.IsMissing() &&
            entry.tweener->HasRunning(target))
            return true;
    }
    return false;
}

int TweenRunner::PlayingCount() const {
    int playing = 0;
    for (const Entry& entry : _entries) {
        if (IsPlaying(*entry.tweener))
            ++playing;
    }
    return playing;
}

void TweenRunner::RunCompletion(const std::function<void()>& callback, float leftover) {
    // Saved because completions can nest: if the callback calls Complete() on another tween, that
    // one runs with carry 0, and tweens created afterwards must get this completion's leftover
    // again.
    const float carry = _carry;
    const bool carryUnscaled = _carryUnscaled;
    // Only time-driven completions hand time on; Complete() and kills hand on none.
    _carry = _stepping && leftover > 0.0f ? leftover : 0.0f;
    _carryUnscaled = _steppingUnscaled;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("A tween's on-complete callback failed: ") + error.what());
    } catch (...) {
        Log::Error("A tween's on-complete callback failed: unknown exception");
    }
    _carry = carry;
    _carryUnscaled = carryUnscaled;
}

bool TweenRunner::IsPlaying(const Tweener& tweener) {
    return tweener.IsRunning() && !tweener.IsPaused() && tweener.parent() == nullptr;
}

TweenRunner::Entry* TweenRunner::Find(const Tweener& tweener) {
    for (Entry& entry : _entries) {
        if (entry.tweener.get() == &tweener)
            return &entry;
    }
    return nullptr;
}

// Outside a completion _carry is 0, so the entry simply waits for the next frame.
void TweenRunner::Stamp(Entry& entry) const {
    entry.startFrame = Time::frameCount();
    entry.carry = _carry;
    entry.carryUnscaled = _carryUnscaled;
}

// Must run outside the loop in Step(), since erasing shifts the indices. Missing targets are
// tested again because Step() skips paused tweens before its own check.
void TweenRunner::Compact() {
    std::erase_if(_entries, [](const Entry& entry) {
        const Tweener& tweener = *entry.tweener;
        return tweener.IsKilled() || tweener.parent() != nullptr || tweener.target.IsMissing() ||
               (tweener.IsAtEnd() && tweener.autoKill);
    });
}

}  // namespace platform
