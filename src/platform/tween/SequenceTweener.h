#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tweener.h"

namespace platform {

// A tween made of parts placed on its own timeline, each at a start time:
// - a pass lasts until the last part ends (intervals stretch it);
// - parts are applied so that parts animating the same value leave the right one at
//   any time, going forwards or backwards;
// - a part that is killed or whose target is destroyed is skipped, the rest go on;
// - the sequence's ease reshapes its whole timeline (linear unless set).
class SequenceTweener : public Tweener {
public:
    SequenceTweener() { ease = Ease::Linear; }

    // Takes the part; an endless part plays once.
    void Insert(float time, std::shared_ptr<Tweener> part);
    // Makes the pass last at least until `time`.
    void ExtendTo(float time);
    float PassDuration() const override { return _duration; }
    // Start of the part placed last, where a joined part goes.
    float LastStart() const { return _lastStart; }

    bool HasRunning(const TweenTarget& target) const override;
    int KillParts(const TweenTarget& target, bool complete) override;
    void Rewind() override;

protected:
    void Render(float progress, bool fire) override;
    void RearmParts() override;

private:
    struct Part {
        float start;
        std::shared_ptr<Tweener> tweener;
    };

    // Seeks one part; false when this sequence was killed meanwhile.
    bool RenderPart(const Part& part, float time, bool fire);

    std::vector<Part> _parts;
    float _duration = 0.0f;
    float _lastStart = 0.0f;
};

}  // namespace platform
