/*
 * Starts named groups of tweens by walking a flat list of entries and acting on those with the
 * wanted name. Play and Restart differ only in the function they give to ForEachOfGroup, which
 * builds the tweens that do not exist yet.
 */
#include "platform/tween/TweenGroups.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

void TweenGroups::Add(std::string name, Builder builder) {
    _entries.push_back(Entry{std::move(name), std::move(builder), {}});
}

int TweenGroups::Play(std::string_view name) {
    return ForEachOfGroup(name, [](Tween& tween) {
        // Returning false keeps a playing tween out of the count: with one playing, one ended and
        // one not built, Play returns 2 and Restart 3.
        if (tween.IsPlaying())
            return false;
        tween.Play();
        return true;
    });
}

int TweenGroups::Restart(std::string_view name) {
    return ForEachOfGroup(name, [](Tween& tween) {
        tween.Restart();
        return true;
    });
}

bool TweenGroups::IsPlaying(std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.name == name && entry.tween.IsPlaying();
    });
}

void TweenGroups::OnDestroy() {
    for (Entry& entry : _entries)
        entry.tween.Kill();
}

int TweenGroups::ForEachOfGroup(std::string_view name, bool (*start)(Tween&)) {
    bool known = false;
    int started = 0;
    for (Entry& entry : _entries) {
        if (entry.name != name)
            continue;
        known = true;
        if (!entry.tween.IsValid()) {
            // A new tween plays by itself; a builder may also give nothing.
            entry.tween = entry.builder ? entry.builder() : Tween();
            // Keeps the tween valid past its end, so later plays replay it instead of building
            // another. An empty handle ignores this, is not counted, and has its builder asked
            // again next time.
            entry.tween.SetAutoKill(false);
            started += entry.tween.IsValid() ? 1 : 0;
            continue;
        }
        started += start(entry.tween) ? 1 : 0;
    }
    if (!known) {
        Log::Warning("TweenGroups on " + ToString() + " has no group named \"" + std::string(name) +
                     "\"");
        return 0;
    }
    return started;
}

}  // namespace platform
