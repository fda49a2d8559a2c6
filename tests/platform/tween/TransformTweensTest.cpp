/*
 * Exercises the tween shortcuts for transforms by stepping frames of fixed length and reading the
 * transform back. The fixture supplies a child under a moved and scaled parent, and parameter
 * tables drive the tests for moves, scaling and rotation. The remaining tests cover single-axis
 * moves, punches and killing by target. Most timings are chosen so that one frame lands on a
 * simple fraction of the duration, which lets the expected value be worked out by hand.
 */
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TweenFixture.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/Tweens.h"
#include "support/NamedCase.h"

using platform::Ease;
using platform::RotateMode;
using platform::Transform;
using platform::TransformTweens;
using platform::Tween;
using platform::Tweens;
using platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

using VectorShortcut = Tween (*)(Transform&, Vector3, float);

// Pairs a shortcut with the getter for the same property. The two must agree on world or local
// space, because the end value is built from what the getter returns.
struct ShortcutCase {
    const char* name;
    std::function<Tween(Transform&, Vector3, float)> make;
    std::function<Vector3(const Transform&)> read;
};

using testsupport::PrintTo;

// The child sits under a moved, scaled parent, so world and local values differ.
class TransformTweensTest : public tweentest::TweenFixture {
protected:
    // The child member is initialized before this body runs, so the child already exists when its
    // parent is moved and scaled.
    TransformTweensTest() {
        object.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
        object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    }
    Transform& child = object.CreateChild("child").transform();
};

class TransformShortcutTest : public TransformTweensTest,
                              public testing::WithParamInterface<ShortcutCase> {};

// The tween lasts two frames of 0.1 s, so with a linear ease the first frame covers half the
// offset and the second lands on the end. The tween must stop counting as active in that same
// frame, not one later.
TEST_P(TransformShortcutTest, GoesHalfwayThenEndsOnTheValue) {
    const ShortcutCase& row = GetParam();
    const Vector3 start = row.read(child);
    const Vector3 end = start + Vector3{10.0f, -20.0f, 4.0f};
    row.make(child, end, 0.2f).SetEase(Ease::Linear);
    Step(1);
    ExpectNear(row.read(child), start + Vector3{5.0f, -10.0f, 2.0f});
    EXPECT_TRUE(Tweens::IsTweening(child));
    Step(1);
    ExpectNear(row.read(child), end);
    EXPECT_FALSE(Tweens::IsTweening(child));
}

// The casts choose the overload that takes a vector. Move also has one for a single axis, and a
// bare address of an overloaded function cannot initialize a std::function.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, TransformShortcutTest,
    testing::Values(ShortcutCase{"Move", static_cast<VectorShortcut>(&TransformTweens::Move),
                                 [](const Transform& t) { return t.position(); }},
                    ShortcutCase{"LocalMove",
                                 static_cast<VectorShortcut>(&TransformTweens::LocalMove),
                                 [](const Transform& t) { return t.localPosition(); }},
                    ShortcutCase{"Scale", &TransformTweens::Scale,
                                 [](const Transform& t) { return t.localScale(); }}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// Angles are in degrees about y. The halfway and end values are what the transform reads back,
// which may lie below 0 or above 360.
struct RotateCase {
    const char* name;
    float from;
    float to;
    RotateMode mode;
    float halfway;
    float end;
};

class TransformRotateTest : public TransformTweensTest,
                            public testing::WithParamInterface<RotateCase> {};

TEST_P(TransformRotateTest, TurnsTheWayTheModeSays) {
    const RotateCase& row = GetParam();
    child.SetLocalEulerAngles({0.0f, row.from, 0.0f});
    TransformTweens::LocalRotate(child, {0.0f, row.to, 0.0f}, 0.2f, row.mode).SetEase(Ease::Linear);
    Step(1);
    EXPECT_NEAR(child.localEulerAngles().y, row.halfway, 1e-3f);
    Step(1);
    EXPECT_NEAR(child.localEulerAngles().y, row.end, 1e-3f);
}

// Shortest wraps the difference into half a turn: 350 to 10 is -340, which becomes +20, so the
// angle passes 360 and ends on 370. Exact keeps the difference as given, so 0 to 720 makes two
// full turns.
INSTANTIATE_TEST_SUITE_P(
    Rotations, TransformRotateTest,
    testing::Values(
        RotateCase{"ShortestAcrossZero", 350.0f, 10.0f, RotateMode::Shortest, 360.0f, 370.0f},
        RotateCase{"ShortestBackwards", 0.0f, 270.0f, RotateMode::Shortest, -45.0f, -90.0f},
        RotateCase{"ShortestFlipEdgeOn", 0.0f, 90.0f, RotateMode::Shortest, 45.0f, 90.0f},
        RotateCase{"ExactTheLongWayRound", 0.0f, 270.0f, RotateMode::Exact, 135.0f, 270.0f},
        RotateCase{"ExactTwoTurns", 0.0f, 720.0f, RotateMode::Exact, 360.0f, 720.0f}),
    [](const testing::TestParamInfo<RotateCase>& info) { return std::string(info.param.name); });

// Two tweens on one transform must each write only their own axis. If either wrote the whole
// position, it would undo the other's progress. After one of four frames each axis is checked
// against its own curve at 0.25.
TEST_F(TransformTweensTest, AxisMovesRunTogetherEachOnItsOwnCurve) {
    const Vector3 start = child.position();
    TransformTweens::Move(child, platform::TweenAxis::X, start.x + 100.0f, 0.4f)
        .SetEase(Ease::InOutCubic);
    TransformTweens::Move(child, platform::TweenAxis::Y, start.y + 100.0f, 0.4f)
        .SetEase(Ease::InOutQuint);
    Step(1);
    ExpectNear(child.position(),
               start + Vector3{100.0f * platform::EaseValue(Ease::InOutCubic, 0.25f),
                               100.0f * platform::EaseValue(Ease::InOutQuint, 0.25f), 0.0f});
    Step(3);
    ExpectNear(child.position(), start + Vector3{100.0f, 100.0f, 0.0f});
}

// A punch pushes the scale away from its start and lets it swing back. Elasticity decides whether
// the swing goes past the start to the other side: with 0 it must not, and with a single swing
// there is no way back past it either.
TEST_F(TransformTweensTest, PunchSwingsAroundTheStartAndComesBackToIt) {
    struct Row {
        const char* name;
        int vibrato;
        float elasticity;
        bool passesBelowStart;
    };
    for (const Row& row : {Row{"springy", 10, 1.0f, true}, Row{"stiff", 10, 0.0f, false},
                           Row{"single swing", 1, 0.2f, false}}) {
        SCOPED_TRACE(row.name);
        // Each row needs the same start, since the highest and lowest values are measured from 1.
        child.SetLocalScale({1.0f, 1.0f, 1.0f});
        TransformTweens::PunchScale(child, {0.5f, 0.5f, 0.0f}, 1.0f, row.vibrato, row.elasticity)
            .SetEase(Ease::Linear);
        float highest = 1.0f;
        float lowest = 1.0f;
        // A hundred frames of 0.01 s make up the whole second. The short frames also let a sample
        // fall close enough to the peak of 1 + 0.5.
        for (int frame = 0; frame < 100; ++frame) {
            Step(1, 0.01f);
            highest = std::max(highest, child.localScale().x);
            lowest = std::min(lowest, child.localScale().x);
            // The punch has no z part, so z must stay exactly 1 throughout.
            EXPECT_EQ(child.localScale().z, 1.0f);
        }
        EXPECT_EQ(child.localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
        EXPECT_NEAR(highest, 1.5f, 1e-3f);  // the first swing carries the whole punch
        EXPECT_EQ(lowest < 1.0f - 1e-4f, row.passesBelowStart);
        EXPECT_FALSE(Tweens::IsTweening(child));
    }
}

// Exact zeros at both ends mean the punch adds nothing at its start and leaves no remainder at its
// end, whatever the number of swings.
TEST_F(TransformTweensTest, PunchSwingIsZeroAtBothEnds) {
    for (int vibrato : {1, 2, 10}) {
        SCOPED_TRACE(vibrato);
        EXPECT_EQ(platform::PunchTweener::Swing(0.0f, vibrato, 1.0f), 0.0f);
        EXPECT_EQ(platform::PunchTweener::Swing(1.0f, vibrato, 1.0f), 0.0f);
    }
}

TEST_F(TransformTweensTest, KillOfTheTransformStopsItsTweensButNotTheParents) {
    TransformTweens::LocalMove(child, {50.0f, 0.0f, 0.0f}, 1.0f);
    TransformTweens::Scale(child, {3.0f, 3.0f, 3.0f}, 1.0f);
    // Shows that a kill does not climb the hierarchy: the count below is 2, for the child's own
    // move and scale.
    TransformTweens::Scale(object.transform(), {3.0f, 3.0f, 3.0f}, 1.0f);
    EXPECT_EQ(Tweens::Kill(child), 2);
    EXPECT_TRUE(Tweens::IsTweening(object.transform()));
    // A transform and its object are different targets.
    EXPECT_FALSE(Tweens::IsTweening(object));
}

}  // namespace
