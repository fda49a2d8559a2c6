/*
 * Checks how world position, rotation and scale follow from local values through a chain of
 * parents, and how reparenting and sibling order behave. The first group works on a parent and
 * child that start as plain objects in one scene. The parameterised group at the end uses a chain
 * of three and reads world values before and after a change, so that an outdated stored value
 * would show. Values are compared within 1e-4, because float rotations do not come out exact.
 */
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testsupport::SceneTest {
protected:
    std::vector<std::string> ChildNames(const Transform& parent) const {
        std::vector<std::string> names;
        for (int i = 0; i < parent.childCount(); ++i)
            names.push_back(parent.GetChild(i).gameObject().name());
        return names;
    }

    // The child is created through the parent's object, so these two must stay in this order.
    Transform& parent = scene.CreateGameObject("parent").transform();
    Transform& child = parent.gameObject().CreateChild("child").transform();
};

TEST_F(TransformTest, WorldPositionIsScaledThenTurnedByTheParentsZRotation) {
    parent.SetLocalPosition({10.0f, 20.0f, 1.0f});
    parent.SetLocalScale({2.0f, 3.0f, 1.0f});
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    child.SetLocalPosition({1.0f, 1.0f, 0.0f});
    child.SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
    // The child's (1, 1) is first scaled to (2, 3), then turned by 90 degrees to (-3, 2), and last
    // moved by the parent's (10, 20). Turning before scaling would give (-2, 3) instead. The
    // angles simply add up: 90 + 15 = 105.
    ExpectNear(child.position(), {10.0f - 3.0f, 20.0f + 2.0f, 1.0f});
    ExpectNear(child.eulerAngles(), {0.0f, 0.0f, 105.0f});
    ExpectNear(child.lossyScale(), {2.0f, 3.0f, 1.0f});

    // The same steps run backwards: less the parent's position this is (0, 4), turned back by 90
    // degrees (4, 0), and divided by the scale (2, 0).
    child.SetPosition({10.0f, 24.0f, 1.0f});
    ExpectNear(child.localPosition(), {2.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues) {
    Transform& other = scene.CreateGameObject("other").transform();
    other.SetLocalPosition({5.0f, 5.0f, 0.0f});
    other.SetLocalScale({2.0f, 2.0f, 2.0f});
    other.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    child.SetLocalPosition({1.0f, 2.0f, 3.0f});

    // The old parent was never moved, so the child's local values were also its world values. By
    // default those world values are kept, and the local ones are recomputed against the new
    // parent.
    child.SetParent(&other);
    ExpectNear(child.position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(child.eulerAngles(), {0.0f, 0.0f, 0.0f});
    ExpectNear(child.lossyScale(), {1.0f, 1.0f, 1.0f});

    // Passing false keeps the local values instead. The scale of 0.5 is what the previous call
    // stored to balance the parent's scale of 2, and it now applies directly. The child has become
    // a root beside "parent" and "other", which makes three.
    child.SetParent(nullptr, false);
    EXPECT_EQ(child.parent(), nullptr);
    ExpectNear(child.localScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(scene.rootCount(), 3);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject& object = parent.gameObject();
    object.CreateChild("b");
    object.CreateChild("c");
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"child", "b", "c"}));
    child.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "c", "child"}));
    // The index is the place the child has after the move: from b, c, child it goes to position 1,
    // between the other two.
    child.SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "child", "c"}));
    parent.Find("c")->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "b", "child"}));
    // A negative index counts as 0 and is no error, whereas GetChild below throws for 3, the first
    // index past the three children.
    child.SetSiblingIndex(-4);
    EXPECT_EQ(child.GetSiblingIndex(), 0);
    EXPECT_EQ(parent.Find("missing"), nullptr);
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    Transform& grandchild = child.gameObject().CreateChild("grandchild").transform();
    platform::LogCapture capture;
    // The grandchild sits below the parent, so this would close the hierarchy into a ring. The
    // call logs an error and leaves the parent a root.
    parent.SetParent(&grandchild);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
              std::vector<std::string>{
                  "Cannot parent 'parent' under itself or its own child 'grandchild'"});
}

TEST_F(TransformTest, MovingUnderAnInactiveParentInAnotherSceneDisablesAndMovesIt) {
    child.gameObject().AddComponent<testsupport::Recorder>(journal, "C");
    platform::Scene& other = platform::SceneManager::CreateScene("Other");
    GameObject& hidden = other.CreateGameObject("hidden");
    hidden.SetActive(false);
    // One call changes both the scene and the active state. The recorder was woken and enabled
    // when it was added, so the move must add OnDisable alone: no OnDestroy and no second Awake,
    // and no tick is needed.
    child.SetParent(&hidden.transform());
    EXPECT_EQ(&child.gameObject().scene(), &other);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable"}));
}

}  // namespace

// World values are kept between reads: each change below comes after the grandchild's
// world values were read once, and the next read must see it.
struct ChangeAfterARead {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the rows capture nothing and get
    // the objects they change as arguments.
    void (*change)(Transform& grandparent, Transform& parent, Transform& other);
    Vector3 position;
    float zAngle;
    Vector3 scale;
};

class TransformCachedWorld : public testsupport::SceneTest,
                             public testing::WithParamInterface<ChangeAfterARead> {
protected:
    // The chain is built from the top down, each object from the one before it, while "other"
    // stands apart as a possible new parent.
    Transform& grandparent = scene.CreateGameObject("grandparent").transform();
    Transform& parent = grandparent.gameObject().CreateChild("parent").transform();
    Transform& grandchild = parent.gameObject().CreateChild("grandchild").transform();
    Transform& other = scene.CreateGameObject("other").transform();
};

TEST_P(TransformCachedWorld, AChangeAboveAnObjectReachesItsNextRead) {
    grandparent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalPosition({1.0f, 0.0f, 0.0f});
    grandchild.SetLocalPosition({1.0f, 0.0f, 0.0f});
    other.SetLocalPosition({0.0f, 100.0f, 0.0f});
    // 10 + 1 + 1 = 12. This read comes before the change on purpose: without it there would be no
    // earlier world values that could wrongly be given again.
    ExpectNear(grandchild.position(), {12.0f, 0.0f, 0.0f});

    GetParam().change(grandparent, parent, other);
    ExpectNear(grandchild.position(), GetParam().position);
    EXPECT_NEAR(grandchild.eulerAngles().z, GetParam().zAngle, 1e-4f);
    ExpectNear(grandchild.lossyScale(), GetParam().scale);
}

// Each row changes something above the grandchild and never the grandchild itself. In the row that
// reparents, the new parent's (0, 100) plus the two local offsets of 1 gives (2, 100).
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformCachedWorld,
    testing::Values(
        ChangeAfterARead{"GrandparentMoves",
                         [](Transform& g, Transform&, Transform&) {
                             // 20 + 1 + 1 = 22.
                             g.SetLocalPosition({20.0f, 0.0f, 0.0f});
                         },
                         {22.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        ChangeAfterARead{"GrandparentScales",
                         [](Transform& g, Transform&, Transform&) {
                             // The grandparent's own position is not scaled, but both offsets
                             // below it are: 10 + 2 * (1 + 1) = 14.
                             g.SetLocalScale({2.0f, 2.0f, 2.0f});
                         },
                         {14.0f, 0.0f, 0.0f}, 0.0f, {2.0f, 2.0f, 2.0f}},
        ChangeAfterARead{"GrandparentTurns",
                         [](Transform& g, Transform&, Transform&) {
                             // The offset of 2 along x turns to point along y, so the grandchild
                             // ends at (10, 2).
                             g.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
                         },
                         {10.0f, 2.0f, 0.0f}, 90.0f, {1.0f, 1.0f, 1.0f}},
        ChangeAfterARead{"ParentMovesUnderAnotherKeepingItsLocalValues",
                         [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); },
                         {2.0f, 100.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        ChangeAfterARead{"ParentSetByWorldPosition",
                         [](Transform&, Transform& p, Transform&) {
                             // The parent's world position becomes (0, 5) wherever the grandparent
                             // is, and the grandchild's offset of 1 is added to that.
                             p.SetPosition({0.0f, 5.0f, 0.0f});
                         },
                         {1.0f, 5.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}}),
    [](const testing::TestParamInfo<ChangeAfterARead>& info) { return info.param.name; });
