/*
 * A plain value type whose arithmetic works axis by axis and returns new values, usable in
 * constant expressions.
 */
#pragma once

namespace platform {

// A position, direction, Euler rotation (degrees) or scale.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    // Compares each axis exactly, without a tolerance, so results that differ only by float
    // rounding are unequal.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

}  // namespace platform
