#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

// Small value helpers: approximate comparison and copies with one part replaced.
namespace Utility {

// True when a equals b or they differ by less than epsilon.
constexpr bool NearlyEquals(float a, float b, float epsilon) {
    return a == b || (a > b ? a - b : b - a) < epsilon;
}

constexpr platform::Color ColorWithNewAlpha(platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

constexpr platform::Vector3 VectorWithNewX(platform::Vector3 vector, float x) {
    vector.x = x;
    return vector;
}

constexpr platform::Vector3 VectorWithNewY(platform::Vector3 vector, float y) {
    vector.y = y;
    return vector;
}

constexpr platform::Vector3 VectorWithNewZ(platform::Vector3 vector, float z) {
    vector.z = z;
    return vector;
}

}  // namespace Utility
