#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform {

// Named groups of authored tweens on a scene object ("StartGameIntro"), started by name.
// Each entry builds its tween the first time its group plays; the tween is kept, so
// later plays replay the same tween (with the start values it read the first time).
// The tweens are killed with the component.
class TweenGroups : public Component {
public:
    using Builder = std::function<Tween()>;

    // Entries added under one name form one group.
    void Add(std::string name, Builder builder);

    // Starts every tween of the group that is not playing: a paused one resumes, one
    // that has ended plays again from its beginning. Returns how many started; an
    // unknown name logs a warning and starts none.
    int Play(std::string_view name);
    // Every tween of the group from its beginning, playing or not; returns how many.
    int Restart(std::string_view name);
    // The group has a tween playing.
    bool IsPlaying(std::string_view name) const;

protected:
    void OnDestroy() override;

private:
    struct Entry {
        std::string name;
        Builder builder;
        Tween tween;
    };

    // Builds the group's missing tweens (they play by themselves) and calls `start` on
    // the others; returns how many started.
    int ForEachOfGroup(std::string_view name, bool (*start)(Tween&));

    std::vector<Entry> _entries;
};

}  // namespace platform
