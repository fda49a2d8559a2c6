/*
 * Checks how objects and components are destroyed, referred to, looked up and built from
 * templates. Destroy is a request that the end of the frame carries out, so the tests check the
 * state both before and after the next Tick. Recorder components show the callbacks through the
 * journal, while empty marker types serve the lookups, where identity and order are all that
 * counts. An ObjectRef taken before a destruction is what tests ask afterwards, since a plain
 * reference would dangle by then.
 */
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/core/Application.h"
#include "platform/core/FindObjects.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using platform::Application;
using platform::Component;
using platform::GameObject;
using platform::ObjectRef;
using testsupport::Recorder;
using Journal = std::vector<std::string>;

namespace {

// Has no behaviour, so that lookups can tell components apart by type and address alone.
struct Marker : Component {};
struct OtherMarker : Component {};

// Reads in Awake what its builder wired after AddComponent.
struct Wired : Component {
    // Still null when AddComponent returns; the builder sets it afterwards.
    Marker* target = nullptr;
    bool sawTargetInAwake = false;
    // Keeps what was seen at that one moment. If Awake ran inside AddComponent, the answer would
    // stay false.
    void Awake() override { sawTargetInAwake = target != nullptr; }
};

class GameObjectTest : public testsupport::SceneTest {
protected:
};

TEST_F(GameObjectTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    GameObject& object = scene.CreateGameObject("object");
    auto& victim = object.AddComponent<Recorder>(journal, "V");
    // Made after the victim, so the victim has already updated when the killer strikes.
    auto& killer = scene.CreateGameObject("killer").AddComponent<Recorder>(journal, "K");
    app.Tick(0.1f);
    killer.react = [&](const std::string& callback) {
        if (callback == "Update")
            platform::Destroy(object);
    };
    const ObjectRef<GameObject> reference = object;
    journal.clear();
    app.Tick(0.1f);
    // The victim still gets its LateUpdate in the frame that destroys it; only then do OnDisable
    // and OnDestroy follow.
    EXPECT_EQ(journal, (Journal{"V.Update", "K.Update", "V.LateUpdate", "K.LateUpdate",
                                "V.OnDisable", "V.OnDestroy"}));
    EXPECT_TRUE(reference.IsMissing());
    EXPECT_EQ(reference.Get(), nullptr);
    // The killer's object is the one that remains.
    EXPECT_EQ(scene.rootCount(), 1);
    (void)victim;
}

TEST_F(GameObjectTest, ChildrenGoWithTheirParentAndOnDestroyRunsOnce) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = parent.CreateChild("child");
    parent.AddComponent<Recorder>(journal, "P");
    child.AddComponent<Recorder>(journal, "C");
    const ObjectRef<GameObject> childReference = child;
    app.Tick(0.1f);
    journal.clear();

    // Asks for the parent twice and for the child on its own, though the child goes with the
    // parent anyway. The repeats must not lead to a second OnDestroy.
    platform::Destroy(parent);
    platform::Destroy(child);
    platform::Destroy(parent);
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}))
        << "the whole subtree is disabled before any OnDestroy";
    EXPECT_TRUE(childReference.IsMissing());
    EXPECT_EQ(scene.rootCount(), 0);
    // Another frame makes sure that nothing of the requests is left to be carried out later.
    journal.clear();
    app.Tick(0.1f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsItsObject) {
    GameObject& object = scene.CreateGameObject("object");
    auto& recorder = object.AddComponent<Recorder>(journal, "A");
    object.AddComponent<Marker>();
    app.Tick(0.1f);
    journal.clear();
    // Takes the component overload, which must leave the object and its Marker alone.
    platform::Destroy(recorder);
    EXPECT_NE(object.GetComponent<Recorder>(), nullptr) << "still there until the frame ends";
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);
}

TEST_F(GameObjectTest, ObjectNeverAwokenGetsNoOnDestroy) {
    GameObject& object = scene.CreateGameObject("object");
    // Keeps Awake from running, and without an Awake there is neither an OnDisable nor an
    // OnDestroy to match it.
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "A");
    platform::Destroy(object);
    app.Tick(0.1f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameObjectTest, ObjectRefTellsNeverSetFromDestroyed) {
    const ObjectRef<Marker> unset;
    EXPECT_TRUE(unset.IsNull());
    EXPECT_FALSE(unset.IsMissing());

    auto& marker = scene.CreateGameObject("object").AddComponent<Marker>();
    // Also shows that a reference to a derived type converts to one of its base and still leads to
    // the same component.
    const ObjectRef<Component> reference = ObjectRef<Marker>(marker);
    EXPECT_EQ(reference.Get(), &marker);
    platform::Destroy(marker.gameObject());
    EXPECT_TRUE(reference.IsAlive()) << "alive until the end of the frame";
    app.Tick(0.1f);
    // Destroyed and never set both test false; IsMissing and IsNull tell the two apart.
    EXPECT_FALSE(reference);
    EXPECT_TRUE(reference.IsMissing());
    EXPECT_FALSE(reference.IsNull());
}

// A child without any match does not end the search: its later siblings are searched too.
TEST_F(GameObjectTest, ListingChildrenGoesPastChildrenWithoutAny) {
    GameObject& root = scene.CreateGameObject("root");
    root.CreateChild("title").CreateChild("words");
    auto& first = root.CreateChild("line 1").AddComponent<Marker>();
    root.CreateChild("picture");
    auto& second = root.CreateChild("line 2").AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&first, &second}));
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&first, &second}));
}

TEST_F(GameObjectTest, LookupsSkipInactiveObjectsUnlessAsked) {
    GameObject& root = scene.CreateGameObject("root");
    GameObject& hidden = root.CreateChild("hidden");
    GameObject& deep = hidden.CreateChild("deep");
    GameObject& visible = root.CreateChild("visible");
    auto& deepMarker = deep.AddComponent<Marker>();
    auto& visibleMarker = visible.AddComponent<Marker>();
    // Makes "deep" inactive as well, through its parent, without touching its own flag.
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &visibleMarker);
    // The deep marker lies two levels down but under the first child, so it is reached before the
    // visible one.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &deepMarker) << "depth-first";
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{&deepMarker, &visibleMarker}));
    EXPECT_EQ(root.GetComponentInChildren<OtherMarker>(true), nullptr);

    auto& rootMarker = root.AddComponent<Marker>();
    // The search begins at the object itself, and would stop at deepMarker if inactive objects
    // counted.
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &rootMarker)
        << "deep and hidden are inactive: skipped";
    EXPECT_EQ(deep.GetComponentInParent<Marker>(true), &deepMarker);
    EXPECT_EQ(deep.GetComponents<Marker>(), std::vector<Marker*>{&deepMarker})
        << "an object's own components are listed whatever its state";
}

TEST_F(GameObjectTest, FindObjectOfTypeSearchesEveryOpenSceneInCreationOrder) {
    auto& first = scene.CreateGameObject("first").AddComponent<Marker>();
    platform::Scene& other = platform::SceneManager::CreateScene("Other");
    GameObject& inactive = other.CreateGameObject("inactive");
    auto& hiddenMarker = inactive.AddComponent<Marker>();
    // Deactivated after its marker was added and placed between two active ones, so its place in
    // the full list can be checked.
    inactive.SetActive(false);
    auto& second = other.CreateGameObject("second").AddComponent<Marker>();

    EXPECT_EQ(platform::FindObjectOfType<Marker>(), &first);
    EXPECT_EQ(platform::FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first, &second}));
    EXPECT_EQ(platform::FindObjectsOfType<Marker>(true),
              (std::vector<Marker*>{&first, &hiddenMarker, &second}));
    EXPECT_EQ(platform::FindObjectOfType<OtherMarker>(), nullptr);

    // Searches are kept between changes: what came, went or woke since must show.
    auto& later = scene.CreateGameObject("later").AddComponent<OtherMarker>();
    // The search just above found nothing; that empty answer must not be reused once a match
    // exists.
    EXPECT_EQ(platform::FindObjectOfType<OtherMarker>(), &later);
    inactive.SetActive(true);
    // No component was added or removed this time; waking the object alone must change the answer.
    EXPECT_EQ(platform::FindObjectsOfType<Marker>(),
              (std::vector<Marker*>{&first, &hiddenMarker, &second}));

    platform::Destroy(first.gameObject());
    app.Tick(0.1f);
    // With the first marker gone, the search moves on to the next scene and its earliest active
    // object.
    EXPECT_EQ(platform::FindObjectOfType<Marker>(), &hiddenMarker);
}

TEST_F(GameObjectTest, TemplateComponentsWakeAfterTheWholeBuild) {
    // Adds Wired before its target exists, so the wiring is complete only when the function
    // returns. Instantiate has to hold back every Awake until then.
    const platform::ObjectTemplate card = [](GameObject& parent) -> GameObject& {
        GameObject& object = parent.CreateChild("card");
        auto& wired = object.AddComponent<Wired>();
        wired.target = &object.CreateChild("face").AddComponent<Marker>();
        return object;
    };
    GameObject& table = scene.CreateGameObject("table");
    GameObject& made = platform::Instantiate(card, table);
    // The parent handed to Instantiate reaches the template, which puts the new object below it.
    EXPECT_EQ(made.transform().parent(), &table.transform());
    EXPECT_TRUE(made.GetComponent<Wired>()->sawTargetInAwake);
}

TEST_F(GameObjectTest, ToStringNamesTheObjectAndTheType) {
    auto& marker = scene.CreateGameObject("Deck").AddComponent<Marker>();
    // The type is named without its namespace.
    EXPECT_EQ(marker.ToString(), "Deck (Marker)");
}

}  // namespace
