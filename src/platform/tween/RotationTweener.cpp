/*
 * Chooses the end angles of a rotation from its start angles and its mode.
 */
#include "platform/tween/RotationTweener.h"

#include <cmath>

namespace platform {

namespace {

float ShortestAngle(float from, float to) {
    // fmod keeps the sign, so one turn of correction is enough: 350 to 10 gives -340, then 20,
    // ending at 370.
    float difference = std::fmod(to - from, 360.0f);
    if (difference > 180.0f)
        difference -= 360.0f;
    else if (difference < -180.0f)
        difference += 360.0f;
    return from + difference;
}

}  // namespace

Vector3 RotationTweener::ShortestEnd(Vector3 from, Vector3 to) {
    return {ShortestAngle(from.x, to.x), ShortestAngle(from.y, to.y), ShortestAngle(from.z, to.z)};
}

Vector3 RotationTweener::EndFrom(Vector3 start) const {
    return _mode == RotateMode::Exact ? end() : ShortestEnd(start, end());
}

}  // namespace platform
