#pragma once

#include <string_view>

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "services/UtilityLogging.h"

// Transform operations and checks. Positions, rotations and scales are the local ones
// unless a name says world. Assert forms report through Utility_Assert::Fail with a
// line that names the object and what was found.
class Utility_Transform {
public:
    static inline Utility::ConditionalDebug DEBUG_ROTATION_CHECKS{false, "RotationChecks"};
    // Tolerance, in degrees, of the zero-rotation checks.
    static constexpr float kZeroRotationTolerance = 0.1f;

    // Local position zero, rotation zero, scale one.
    static void SetZeroTransform(platform::Transform& transform);
    // Copies local position, rotation and scale.
    static void CopyTransform(const platform::Transform& from, platform::Transform& to);
    // Gives `mover` the world position and rotation of `target`.
    static void MoveToSamePosition(platform::Transform& mover, const platform::Transform& target);
    // A direct child with that name first, then depth-first through the children; null
    // when there is none.
    static platform::Transform* RecursiveTransformFind(const platform::Transform& parent,
                                                       std::string_view name);

    // Into [0, 360).
    static float NormalizeEulerAngle_360(float angle);
    // Into [-180, 180).
    static float NormalizeEulerAngle_180(float angle);

    // The engine's approximate float equality (relative, about 1e-6), per component.
    static bool Approximately(float a, float b);
    static bool Approximately(platform::Vector3 a, platform::Vector3 b);
    // World positions.
    static bool ApproximatelySamePosition(const platform::Transform& a,
                                          const platform::Transform& b);
    static bool ApproximatelySameScale(const platform::Transform& a, const platform::Transform& b);

    // Per axis: the difference wrapped into [-180, 180), in absolute value, is at most
    // `tolerance` degrees.
    static bool RotationWithinTolerance(platform::Vector3 observed, platform::Vector3 desired,
                                        float tolerance);

    static bool CheckZeroPosition(const platform::Transform& transform);
    static bool CheckZeroRotation(const platform::Transform& transform);
    static bool CheckOneScale(const platform::Transform& transform);
    static bool CheckZeroTransform(const platform::Transform& transform);

    static void AssertZeroPosition(const platform::Transform& transform);
    static void AssertZeroRotation(const platform::Transform& transform);
    static void AssertOneScale(const platform::Transform& transform);
    // Zero position, zero rotation and unit scale.
    static void AssertZeroTransform(const platform::Transform& transform);
    // Only the position may be set: zero rotation, unit scale.
    static void AssertPositionOnlyTransform(const platform::Transform& transform);
    // Only the rotation may be set: zero position, unit scale.
    static void AssertRotationOnlyTransform(const platform::Transform& transform);
    // Position and rotation may be set: unit scale.
    static void AssertPositionRotationTransform(const platform::Transform& transform);
    // The local position, rotation or scale is the expected one.
    static void AssertPositionTransform(const platform::Transform& transform,
                                        platform::Vector3 expectedPosition);
    static void AssertRotationTransform(const platform::Transform& transform,
                                        platform::Vector3 expectedRotation);
    static void AssertScaleTransform(const platform::Transform& transform,
                                     platform::Vector3 expectedScale);

private:
    static void AssertPosition(const platform::Transform& transform, platform::Vector3 expected,
                               std::string_view what);
    static void AssertRotation(const platform::Transform& transform, platform::Vector3 expected,
                               std::string_view what);
    static void AssertScale(const platform::Transform& transform, platform::Vector3 expected,
                            std::string_view what);
};
