/*
 * Checks transform helpers first on bare angle values and then on objects in a scene. The angle
 * tests are tables run through a loop and need no scene. The scene tests build small parent and
 * child trees with Make(), move or copy one transform onto another, and compare world place,
 * rotation and scale. The last test reads the log to check the wording of failing asserts, which
 * relies on global switches that the fixture resets when it is destroyed.
 */
#include "services/Utility_Transform.h"

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/GlobalSettings.h"
#include "services/Utility_Assert.h"

using platform::Transform;
using platform::Vector3;
using Lines = std::vector<std::string>;

namespace {

TEST(Utility_Transform, NormalizesEulerAngles) {
    struct Row {
        float angle, to360, to180;
    };
    // The first result lies in [0, 360) and the second in [-180, 180), which is why 180 turns into
    // -180. 725 is two full turns plus 5; -725 plus three turns is 355, or -5 in the signed form.
    // In the last row, -1e-7f + 360 rounds to exactly 360 in a float, so one added turn is not
    // enough to stay below 360.
    const Row rows[] = {{0, 0, 0},         {360, 0, 0}, {-90, 270, -90}, {180, 180, -180},
                        {-180, 180, -180}, {725, 5, 5}, {-725, 355, -5}, {179.5f, 179.5f, 179.5f},
                        {-1e-7f, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        EXPECT_NEAR(Utility_Transform::NormalizeEulerAngle_360(row.angle), row.to360, 1e-4f);
        EXPECT_NEAR(Utility_Transform::NormalizeEulerAngle_180(row.angle), row.to180, 1e-4f);
    }
}

TEST(Utility_Transform, RotationToleranceWrapsAroundTheCircle) {
    struct Row {
        Vector3 observed, desired;
        float tolerance;
        bool within;
    };
    // The difference is taken the short way round: 359.95 and 0 are 0.05 apart, not 359.95. Pairs
    // a whole turn apart, such as 10 and -350 or 181 and -179, count as equal.
    const Row rows[] = {
        {{0, 0, 359.95f}, {0, 0, 0}, 0.1f, true}, {{0, 0, 0.05f}, {0, 0, 360}, 0.1f, true},
        {{0, 0, 0.2f}, {0, 0, 0}, 0.1f, false},   {{10, 0, 0}, {-350, 0, 0}, 0.1f, true},
        {{0, 181, 0}, {0, -179, 0}, 0.1f, true},  {{0, 90, 0}, {0, 0, 0}, 89.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.observed.x << "," << row.observed.y << "," << row.observed.z);
        EXPECT_EQ(
            Utility_Transform::RotationWithinTolerance(row.observed, row.desired, row.tolerance),
            row.within);
    }
}

class Utility_TransformSceneTest : public testsupport::SceneTest {
protected:
    // Both settings are static and would carry over into later tests of the same process. The
    // destructor runs even when a test stops at a failed assertion.
    ~Utility_TransformSceneTest() override {
        GlobalSettings::RestoreShippingValues();
        Utility_Assert::prelog_assert_message = false;
    }

    Transform& Make(const char* name, Transform* parent = nullptr) {
        Transform& made = parent != nullptr ? parent->gameObject().CreateChild(name).transform()
                                            : scene.CreateGameObject(name).transform();
        return made;
    }
};

TEST_F(Utility_TransformSceneTest, RecursiveFindPrefersADirectChild) {
    Transform& root = Make("root");
    Transform& branch = Make("branch", &root);
    Transform& deepTarget = Make("target", &branch);
    Transform& leaf = Make("leaf", &branch);
    EXPECT_EQ(Utility_Transform::RecursiveTransformFind(root, "target"), &deepTarget);
    // Added after "branch", so a plain depth-first walk in child order would still meet the deeper
    // target first.
    Transform& directTarget = Make("target", &root);
    EXPECT_EQ(Utility_Transform::RecursiveTransformFind(root, "target"), &directTarget);
    EXPECT_EQ(Utility_Transform::RecursiveTransformFind(root, "leaf"), &leaf);
    // The search covers descendants only; the starting transform is not matched against its own
    // name.
    EXPECT_EQ(Utility_Transform::RecursiveTransformFind(root, "root"), nullptr);
}

TEST_F(Utility_TransformSceneTest, MoveToSamePositionMatchesWorldPlaceAcrossParents) {
    Transform& holder = Make("holder");
    holder.SetLocalPosition({100, 50, 0});
    holder.SetLocalEulerAngles({0, 0, 90});
    Transform& target = Make("target", &holder);
    target.SetLocalPosition({10, 0, 0});
    Transform& mover = Make("mover");
    mover.SetLocalScale({3, 3, 3});

    // The holder's quarter turn about z carries the target's offset (10, 0, 0) to (0, 10, 0);
    // adding (100, 50, 0) gives the world position (100, 60, 0).
    Utility_Transform::MoveToSamePosition(mover, target);
    EXPECT_NEAR(mover.position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(mover.position().y, 60.0f, 1e-3f);
    EXPECT_NEAR(mover.eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(Utility_Transform::ApproximatelySamePosition(mover, target));
    EXPECT_FALSE(Utility_Transform::ApproximatelySameScale(mover, target)) << "scale is kept";

    // The copy brings the scale into line too, the one part that still differed after the move.
    Utility_Transform::CopyTransform(target, mover);
    EXPECT_TRUE(Utility_Transform::ApproximatelySameScale(mover, target));
    Utility_Transform::SetZeroTransform(mover);
    EXPECT_TRUE(Utility_Transform::CheckZeroTransform(mover));
}

TEST_F(Utility_TransformSceneTest, AssertFormsFailNamingTheObjectAndWhatWasFound) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Utility_Assert::prelog_assert_message = true;
    Transform& card = Make("card");
    card.SetLocalEulerAngles({0, 0, 45});
    card.SetLocalPosition({1, 2, 3});
    // Five calls follow but three lines are expected: the position (1, 2, 3) matches, and 45.05 is
    // close enough to 45. A failing assert does not end the test, so the later ones still run.
    platform::LogCapture capture;

    Utility_Transform::AssertPositionOnlyTransform(card);
    Utility_Transform::AssertRotationOnlyTransform(card);
    Utility_Transform::AssertPositionTransform(card, {1, 2, 3});
    Utility_Transform::AssertRotationTransform(card, {0, 0, 45.05f});
    Utility_Transform::AssertScaleTransform(card, {2, 2, 2});
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"Utility_Assert about to fail : 'card' : expected zero rotation, found "
                     "(0.00, 0.00, 45.00)",
                     "Utility_Assert about to fail : 'card' : expected zero position, found "
                     "(1.00, 2.00, 3.00)",
                     "Utility_Assert about to fail : 'card' : expected scale (2.00, 2.00, 2.00), "
                     "found (1.00, 1.00, 1.00)"}));
}

}  // namespace
