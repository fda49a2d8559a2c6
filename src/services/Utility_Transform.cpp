/*
 * Sets, copies, finds and checks transforms. The checks rest on two comparisons: Approximately, a
 * relative float test for positions and scales, and RotationWithinTolerance, a wrapped difference
 * in degrees for rotations. Check methods return the outcome. Assert methods hand an expected
 * value and its wording to AssertPosition, AssertRotation or AssertScale, which compare the local
 * value and report a mismatch through FailExpectation.
 */
#include "services/Utility_Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "services/Utility_Assert.h"

namespace {

// With two decimals, close values look alike: 1.001 and 1.002 both print as 1.00, so a failure
// line can show the same numbers as expected and found. Very large values are cut at the buffer's
// end.
std::string VectorText(platform::Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

// "'<object>' : expected <what>, found <found>", the line every assert form fails with.
void FailExpectation(const platform::Transform& transform, std::string_view what,
                     platform::Vector3 found) {
    std::string message = "'";
    message += transform.gameObject().name();
    message += "' : expected ";
    message += what;
    message += ", found ";
    message += VectorText(found);
    Utility_Assert::Fail(message);
}

}  // namespace

void Utility_Transform::SetZeroTransform(platform::Transform& transform) {
    transform.SetLocalPosition(platform::Vector3::Zero());
    transform.SetLocalEulerAngles(platform::Vector3::Zero());
    transform.SetLocalScale(platform::Vector3::One());
}

void Utility_Transform::CopyTransform(const platform::Transform& from, platform::Transform& to) {
    // These are local values, so under different parents the two transforms can still end up in
    // different places in the world.
    to.SetLocalPosition(from.localPosition());
    to.SetLocalEulerAngles(from.localEulerAngles());
    to.SetLocalScale(from.localScale());
}

void Utility_Transform::MoveToSamePosition(platform::Transform& mover,
                                           const platform::Transform& target) {
    // World values are used, so the two may have different parents. The scale of mover is left as
    // it was.
    mover.SetPosition(target.position());
    mover.SetEulerAngles(target.eulerAngles());
}

platform::Transform* Utility_Transform::RecursiveTransformFind(const platform::Transform& parent,
                                                               std::string_view name) {
    // Looking here before going deeper lets a direct child win over a deeper namesake under an
    // earlier sibling. The same order holds at each level of the recursion.
    if (platform::Transform* direct = parent.Find(name))
        return direct;
    for (int i = 0; i < parent.childCount(); ++i) {
        if (platform::Transform* found = RecursiveTransformFind(parent.GetChild(i), name))
            return found;
    }
    return nullptr;
}

float Utility_Transform::NormalizeEulerAngle_360(float angle) {
    // fmod keeps the sign of the angle: -450 gives -90, which the next step shifts to 270.
    const float wrapped = std::fmod(angle, 360.0f);
    const float positive = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
    // A tiny negative angle rounds up to 360 when shifted.
    return positive >= 360.0f ? 0.0f : positive;
}

float Utility_Transform::NormalizeEulerAngle_180(float angle) {
    const float normalized = NormalizeEulerAngle_360(angle);
    // 270 becomes -90, and 180 becomes -180, which keeps the upper end of the range open.
    return normalized >= 180.0f ? normalized - 360.0f : normalized;
}

bool Utility_Transform::Approximately(float a, float b) {
    // The allowed difference grows with the larger value: near 1000 it is about 0.001. The tiny
    // fixed minimum lets 0 equal 0 despite the strict comparison, but gives hardly any room around
    // zero: 0.00001 against 0 fails, as only about 1e-11 is allowed.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <
           std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

bool Utility_Transform::Approximately(platform::Vector3 a, platform::Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

bool Utility_Transform::ApproximatelySamePosition(const platform::Transform& a,
                                                  const platform::Transform& b) {
    return Approximately(a.position(), b.position());
}

bool Utility_Transform::ApproximatelySameScale(const platform::Transform& a,
                                               const platform::Transform& b) {
    // Local scales are compared, so the scale of the parents does not count, whereas
    // ApproximatelySamePosition compares in world space.
    return Approximately(a.localScale(), b.localScale());
}

bool Utility_Transform::RotationWithinTolerance(platform::Vector3 observed,
                                                platform::Vector3 desired, float tolerance) {
    const auto within = [tolerance](float o, float d) {
        // Wrapping the difference lets angles meet across the full turn: 359.95 against 0 is off
        // by 0.05 degrees, not 359.95.
        return std::fabs(NormalizeEulerAngle_180(o - d)) <= tolerance;
    };
    // Each axis is judged alone, so two sets of angles for the same orientation, such as (180, 0,
    // 0) and (0, 180, 180), do not match.
    const bool result = within(observed.x, desired.x) && within(observed.y, desired.y) &&
                        within(observed.z, desired.z);
    Utility::ConditionalDebugLog(
        DEBUG_ROTATION_CHECKS, "observed : " + VectorText(observed) + " desired : " +
                                   VectorText(desired) + " within : " + Utility::BoolText(result));
    return result;
}

bool Utility_Transform::CheckZeroPosition(const platform::Transform& transform) {
    return Approximately(transform.localPosition(), platform::Vector3::Zero());
}

bool Utility_Transform::CheckZeroRotation(const platform::Transform& transform) {
    return RotationWithinTolerance(transform.localEulerAngles(), platform::Vector3::Zero(),
                                   kZeroRotationTolerance);
}

bool Utility_Transform::CheckOneScale(const platform::Transform& transform) {
    return Approximately(transform.localScale(), platform::Vector3::One());
}

bool Utility_Transform::CheckZeroTransform(const platform::Transform& transform) {
    // The three parts differ in strictness: rotation may be off by 0.1 degrees on each axis, while
    // position and scale have to match almost exactly.
    return CheckZeroPosition(transform) && CheckZeroRotation(transform) && CheckOneScale(transform);
}

void Utility_Transform::AssertZeroPosition(const platform::Transform& transform) {
    // The wording ends up in the failure line, for example "'Door' : expected zero position, found
    // (0.00, 1.50, 0.00)".
    AssertPosition(transform, platform::Vector3::Zero(), "zero position");
}

void Utility_Transform::AssertZeroRotation(const platform::Transform& transform) {
    AssertRotation(transform, platform::Vector3::Zero(), "zero rotation");
}

void Utility_Transform::AssertOneScale(const platform::Transform& transform) {
    AssertScale(transform, platform::Vector3::One(), "unit scale");
}

void Utility_Transform::AssertZeroTransform(const platform::Transform& transform) {
    // Each part is asserted on its own, so if Utility_Assert::Fail returns, one call can report up
    // to three mismatches.
    AssertZeroPosition(transform);
    AssertZeroRotation(transform);
    AssertOneScale(transform);
}

void Utility_Transform::AssertPositionOnlyTransform(const platform::Transform& transform) {
    AssertZeroRotation(transform);
    AssertOneScale(transform);
}

void Utility_Transform::AssertRotationOnlyTransform(const platform::Transform& transform) {
    AssertZeroPosition(transform);
    AssertOneScale(transform);
}

void Utility_Transform::AssertPositionRotationTransform(const platform::Transform& transform) {
    AssertOneScale(transform);
}

void Utility_Transform::AssertPositionTransform(const platform::Transform& transform,
                                                platform::Vector3 expectedPosition) {
    // The wording is built even when the check passes. The temporary string lives until the call
    // ends, so the view passed on stays valid.
    AssertPosition(transform, expectedPosition, "position " + VectorText(expectedPosition));
}

void Utility_Transform::AssertRotationTransform(const platform::Transform& transform,
                                                platform::Vector3 expectedRotation) {
    AssertRotation(transform, expectedRotation, "rotation " + VectorText(expectedRotation));
}

void Utility_Transform::AssertScaleTransform(const platform::Transform& transform,
                                             platform::Vector3 expectedScale) {
    AssertScale(transform, expectedScale, "scale " + VectorText(expectedScale));
}

void Utility_Transform::AssertPosition(const platform::Transform& transform,
                                       platform::Vector3 expected, std::string_view what) {
    if (!Approximately(transform.localPosition(), expected))
        FailExpectation(transform, what, transform.localPosition());
}

void Utility_Transform::AssertRotation(const platform::Transform& transform,
                                       platform::Vector3 expected, std::string_view what) {
    // The zero-rotation tolerance applies to whatever rotation is expected: with 90, an angle of
    // 89.95 passes and 90.2 fails.
    if (!RotationWithinTolerance(transform.localEulerAngles(), expected, kZeroRotationTolerance))
        FailExpectation(transform, what, transform.localEulerAngles());
}

void Utility_Transform::AssertScale(const platform::Transform& transform,
                                    platform::Vector3 expected, std::string_view what) {
    // The match is relative and tight: with an expected scale of 1, a found 1.00001 fails,
    // although the message prints it as 1.00.
    if (!Approximately(transform.localScale(), expected))
        FailExpectation(transform, what, transform.localScale());
}
