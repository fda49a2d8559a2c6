#pragma once

#include "platform/core/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/ValueTweener.h"

namespace platform {

// Tweens Euler angles (degrees), the short way or exactly as given.
class RotationTweener : public ValueTweener<Vector3> {
public:
    RotationTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, RotateMode mode)
        : ValueTweener(std::move(getter), std::move(setter), end), _mode(mode) {}

    // `to` moved by whole turns to lie within half a turn of `from`, per axis.
    static Vector3 ShortestEnd(Vector3 from, Vector3 to);

protected:
    Vector3 EndFrom(Vector3 start) const override;

private:
    RotateMode _mode;
};

}  // namespace platform
