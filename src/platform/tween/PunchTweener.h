#pragma once

#include <functional>

#include "platform/core/Vector3.h"
#include "platform/tween/Tweener.h"

namespace platform {

// Kicks a vector value by `punch` and lets it swing back and forth around where it was,
// dying away to rest exactly there at the end:
// - `vibrato` is the number of swings (at least 1), each smaller than the one before;
// - `elasticity` in [0, 1] scales the swings to the far side (0: never past the start).
class PunchTweener : public Tweener {
public:
    PunchTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 punch, int vibrato, float elasticity);

    // The share of the punch at eased progress `t`: 0 at both ends.
    static float Swing(float t, int vibrato, float elasticity);

protected:
    void Begin() override;
    void Render(float progress, bool fire) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _punch;
    int _vibrato;
    float _elasticity;
    Vector3 _start;
};

}  // namespace platform
