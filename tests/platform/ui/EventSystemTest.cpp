/*
 * Feeds simulated pointer frames to the event system and checks the exact sequence of callbacks
 * that comes out. Recorder components on image boxes append lines such as "A down" to one shared
 * journal. Each Frame call writes the pointer's position and press state and ticks the application
 * once, after which a test usually compares the whole journal, so a missing, extra or misplaced
 * callback fails it. A parameterised group stacks other candidates around the first box and checks
 * which object receives the press.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/core/Application.h"
#include "platform/core/FindObjects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "support/NamedCase.h"

using platform::GameObject;
using platform::PointerEventData;
using platform::Vector2;
using uitest::Box;
using uitest::ImageBox;

namespace {

using Journal = std::vector<std::string>;

// Turns a callback into a journal line made of the object's name, a space and the event, so the
// names given to the boxes are part of what the tests expect. The journal is borrowed, not owned,
// and must outlive the last callback.
class Noting : public platform::Component {
public:
    explicit Noting(Journal& journal) : _journal(&journal) {}

protected:
    void Note(const std::string& event) { _journal->push_back(gameObject().name() + " " + event); }

private:
    Journal* _journal;
};

// The base is virtual so that PointerRecorder, which joins three recorders, still holds a single
// component and a single journal pointer. With plain inheritance it would contain three, and calls
// such as gameObject() on it would be ambiguous.
class PressRecorder : public virtual Noting,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler {
public:
    explicit PressRecorder(Journal& journal) : Noting(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
};

class DragRecorder : public virtual Noting,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
public:
    explicit DragRecorder(Journal& journal) : Noting(journal) {}
    void OnBeginDrag(const PointerEventData&) override { Note("begin drag"); }
    // The flag goes into the text, so a drag sent while eventData.dragging is false produces a
    // line that no expected journal contains.
    void OnDrag(const PointerEventData& eventData) override {
        Note(eventData.dragging ? "drag" : "drag without dragging");
    }
    void OnEndDrag(const PointerEventData&) override { Note("end drag"); }
};

class HoverRecorder : public virtual Noting,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler {
public:
    explicit HoverRecorder(Journal& journal) : Noting(journal) {}
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
};

class PointerRecorder : public PressRecorder, public DragRecorder, public HoverRecorder {
public:
    // A virtual base is constructed by the most derived class, so the Noting(journal) here is the
    // one that runs; those in the three recorders' own constructors are skipped for this type.
    explicit PointerRecorder(Journal& journal)
        : Noting(journal), PressRecorder(journal), DragRecorder(journal), HoverRecorder(journal) {}
};

class EventSystemTest : public uitest::UiTest {
protected:
    Journal log;
    // Side by side along the bottom of the canvas.
    GameObject& a = ImageBox(canvasObject, "A", {100.0f, 100.0f}, {100.0f, 100.0f}).gameObject();
    GameObject& b = ImageBox(canvasObject, "B", {300.0f, 100.0f}, {100.0f, 100.0f}).gameObject();
    GameObject& c = ImageBox(canvasObject, "C", {500.0f, 100.0f}, {100.0f, 100.0f}).gameObject();
    // The centres of the boxes: A spans 100 to 200 on both axes, which gives 150. Gaps of 100
    // units separate the boxes, so no point lies in two of them.
    static constexpr Vector2 kAtA{150.0f, 150.0f};
    static constexpr Vector2 kAtB{350.0f, 150.0f};
    static constexpr Vector2 kAtC{550.0f, 150.0f};
};

// The pressed object keeps receiving the drag and the release wherever the pointer goes, while
// enter and exit follow the pointer itself. Within a frame the hover changes come before the drag
// events, and a release after a drag gives up and end drag but no click.
TEST_F(EventSystemTest, DragAcrossTargetsSendsEnterAndExitWhilePressed) {
    a.AddComponent<PointerRecorder>(log);
    b.AddComponent<PointerRecorder>(log);
    c.AddComponent<PointerRecorder>(log);
    Frame(kAtA, false);
    Frame(kAtA, true);
    Frame(kAtB, true);
    // The pointer has not moved since the last frame, so this one must add no second "A drag".
    Frame(kAtB, true);
    Frame(kAtC, true);
    Frame(kAtC, false);
    EXPECT_EQ(log, (Journal{"A enter", "A down", "A exit", "B enter", "A begin drag", "A drag",
                            "B exit", "C enter", "A drag", "A up", "A end drag"}));
}

// A shift of (6, 6) is about 8.5 units long and must stay below the drag threshold. The 20 unit
// move in the ancestor drag test does start a drag, so the threshold has to lie between the two.
TEST_F(EventSystemTest, SmallMovementStaysAClick) {
    a.AddComponent<PointerRecorder>(log);
    Frame(kAtA, true);
    Frame(kAtA + Vector2{6.0f, 6.0f}, true);
    Frame(kAtA + Vector2{6.0f, 6.0f}, false);
    EXPECT_EQ(log, (Journal{"A enter", "A down", "A up", "A click"}));
}

// Neither box handles drags here, so the missing click comes from releasing over B. The up still
// goes to A, where the press began, and B hears nothing.
TEST_F(EventSystemTest, ReleaseOverAnotherObjectDoesNotClick) {
    a.AddComponent<PressRecorder>(log);
    b.AddComponent<PressRecorder>(log);
    Frame(kAtA, true);
    Frame(kAtB, true);
    Frame(kAtB, false);
    EXPECT_EQ(log, (Journal{"A down", "A up"}));
}

// The child takes the press but has no drag handler, so the drag goes to A. The child gets its up
// at the moment the drag begins, between A's begin drag and first drag, and not at the release.
TEST_F(EventSystemTest, DragTakenByAnAncestorEndsThePressWithoutAClick) {
    GameObject& child = ImageBox(a, "child", {0.0f, 0.0f}, {50.0f, 50.0f}).gameObject();
    child.AddComponent<PressRecorder>(log);
    a.AddComponent<DragRecorder>(log);
    const Vector2 atChild = kAtA - Vector2{25.0f, 25.0f};
    Frame(atChild, true);
    Frame(atChild + Vector2{20.0f, 0.0f}, true);
    // Returning to the starting point does not revive the press: the release below happens over
    // the child and still gives no click.
    Frame(atChild, true);
    Frame(atChild, false);
    EXPECT_EQ(
        log, (Journal{"child down", "A begin drag", "child up", "A drag", "A drag", "A end drag"}));
}

// The leaf catches the pointer but handles nothing, so its parent A gets the events. The canvas
// object has a handler too and stays silent, because the search stops at the first one found.
TEST_F(EventSystemTest, EventsGoToTheNearestAncestorWithAHandler) {
    ImageBox(a, "leaf", {0.0f, 0.0f}, {50.0f, 50.0f});
    a.AddComponent<PressRecorder>(log);
    canvasObject.AddComponent<PressRecorder>(log);
    Frame(kAtA - Vector2{25.0f, 25.0f}, true);
    Frame(kAtA - Vector2{25.0f, 25.0f}, false);
    EXPECT_EQ(log, (Journal{"A down", "A up", "A click"}));
}

// The points are (125, 125), inside both inner and A, then (175, 175), inside A alone. Leaving
// inner sends A no second enter, as the pointer never left it. On the way in, the innermost object
// comes first.
TEST_F(EventSystemTest, EnterAndExitFollowTheWholeChainUnderThePointer) {
    GameObject& inner = ImageBox(a, "inner", {0.0f, 0.0f}, {50.0f, 50.0f}).gameObject();
    a.AddComponent<HoverRecorder>(log);
    inner.AddComponent<HoverRecorder>(log);
    b.AddComponent<HoverRecorder>(log);
    Frame(kAtA - Vector2{25.0f, 25.0f}, false);
    Frame(kAtA + Vector2{25.0f, 25.0f}, false);
    Frame(kAtB, false);
    EXPECT_EQ(log, (Journal{"inner enter", "A enter", "inner exit", "A exit", "B enter"}));
}

// A still pointer is not searched again until the scene changes under it.
TEST_F(EventSystemTest, AStillPointerEntersWhatMovesOrAppearsUnderIt) {
    a.AddComponent<HoverRecorder>(log);
    b.AddComponent<HoverRecorder>(log);
    Frame(kAtA, false);
    Frame(kAtA, false);
    // B is a later sibling of A with the same size and pivot, so at A's position it covers A
    // completely and becomes the topmost hit.
    platform::RectTransform::Of(b).SetPosition(platform::RectTransform::Of(a).position());
    Frame(kAtA, false);
    GameObject& added = ImageBox(canvasObject, "added", {100.0f, 100.0f}, {100.0f, 100.0f})
                            .gameObject();
    added.AddComponent<HoverRecorder>(log);
    Frame(kAtA, false);
    Frame(kAtA, false);
    EXPECT_EQ(log, (Journal{"A enter", "A exit", "B enter", "B exit", "added enter"}));
}

class UpRecorder : public virtual Noting, public platform::IPointerUpHandler {
public:
    explicit UpRecorder(Journal& journal) : Noting(journal) {}
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
};

// A has no down handler, yet the press must still be tied to it, because the release happens over
// B.
TEST_F(EventSystemTest, HandlerOfReleasesAloneStillHearsThem) {
    a.AddComponent<UpRecorder>(log);
    Frame(kAtA, true);
    Frame(kAtB, false);
    EXPECT_EQ(log, (Journal{"A up"}));
}

TEST_F(EventSystemTest, TapShorterThanAFrameIsStillSeen) {
    a.AddComponent<PressRecorder>(log);
    // Stands for a press and release that both fell between two frames. Frame keeps a pressBegan
    // that is already set, so the tick sees a press that began although the button is up, and must
    // send down, up and click together.
    events.input().pressBegan = true;
    Frame(kAtA, false);
    EXPECT_EQ(log, (Journal{"A down", "A up", "A click"}));
}

TEST_F(EventSystemTest, HandlerDestroyedDuringADragHearsNothingMore) {
    a.AddComponent<PointerRecorder>(log);
    Frame(kAtA, true);
    Frame(kAtB, true);
    // The drag is under way and still aimed at A, so the event system must drop its target instead
    // of calling into the destroyed object. Neither a drag, an up nor an end drag may follow.
    platform::Destroy(a);
    Frame(kAtC, true);
    Frame(kAtC, false);
    EXPECT_EQ(log, (Journal{"A enter", "A down", "A exit", "A begin drag", "A drag"}));
}

TEST_F(EventSystemTest, BackKeyWentDownHoldsForExactlyOneFrame) {
    events.input().backKeyWentDown = true;
    Frame(kAtA, false);
    EXPECT_TRUE(events.backKeyWentDown());
    // Frame never touches the back key input, so the flag can only turn false if the event system
    // consumes it during the previous tick.
    Frame(kAtA, false);
    EXPECT_FALSE(events.backKeyWentDown());
}

TEST_F(EventSystemTest, EachApplicationGetsAFreshEventSystem) {
    a.AddComponent<PressRecorder>(log);
    Frame(kAtA, true);
    EXPECT_EQ(&platform::EventSystem::Current(), &events);
    // The hovered object is reported even though A's recorder handles neither enter nor exit.
    EXPECT_EQ(events.hovered(), &a);
}

// Which object the pointer finds over one spot where several candidates overlap.
struct TopmostCase {
    // Also becomes the test's name, so it must be unique and use only characters that GoogleTest
    // accepts there.
    std::string name;
    // Builds the candidates over the canvas point (150, 150); `a` is already there.
    std::function<void(GameObject& canvasObject, GameObject& a)> arrange;
    std::string expected;
};
using testsupport::PrintTo;

class EventSystemTopmost : public EventSystemTest,
                           public testing::WithParamInterface<TopmostCase> {};

TEST_P(EventSystemTopmost, PressGoesToTheTopmostRaycastTarget) {
    GetParam().arrange(canvasObject, a);
    // Every graphic gets a recorder, so the first journal line names whichever object took the
    // press, expected or not.
    for (platform::Graphic* graphic : platform::FindObjectsOfType<platform::Graphic>(true))
        graphic->gameObject().AddComponent<PressRecorder>(log);
    Frame(kAtA, true);
    // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
    // hit.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), GetParam().expected + " down");
    const platform::Graphic* hit = events.RaycastTopmost(kAtA);
    EXPECT_EQ(hit != nullptr ? hit->gameObject().name() : "", GetParam().expected);
}

// Spans 120 to 180 on both axes, which covers the pointer at 150 and lies wholly inside A. As the
// newest child it is also the last sibling.
GameObject& Over(GameObject& parent) {
    return ImageBox(parent, "over", {120.0f, 120.0f}, {60.0f, 60.0f}).gameObject();
}

// The fixture's canvas keeps its default order; the rows pass 1 and -1 to land on either side of
// it.
GameObject& CanvasWithOrder(GameObject& canvasObject, int order) {
    GameObject& root = platform::CreateUiRoot(canvasObject.scene(), "second canvas");
    root.AddComponent<platform::Canvas>().SetSortingOrder(order);
    return root;
}

template <class Arrange>
TopmostCase Row(std::string name, std::string expected, Arrange arrange) {
    return TopmostCase{std::move(name), arrange, std::move(expected)};
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, EventSystemTopmost,
    testing::Values(
        Row("OnlyCandidate", "A", [](GameObject&, GameObject&) {}),
        Row("LaterSiblingIsOnTop", "over", [](GameObject& canvas, GameObject&) { Over(canvas); }),
        Row("EarlierSiblingIsBelow", "A",
            [](GameObject& canvas, GameObject&) { Over(canvas).transform().SetAsFirstSibling(); }),
        Row("ChildIsAboveItsParent", "child",
            [](GameObject&, GameObject& a) {
                ImageBox(a, "child", {0.0f, 0.0f}, {100.0f, 100.0f});
            }),
        Row("HigherSortingCanvasIsOnTop", "over",
            [](GameObject& canvas, GameObject&) { Over(CanvasWithOrder(canvas, 1)); }),
        Row("LowerSortingCanvasIsBelow", "A",
            [](GameObject& canvas, GameObject&) { Over(CanvasWithOrder(canvas, -1)); }),
        Row("GroupNotBlockingRaycastsLetsThePointerThrough", "A",
            [](GameObject& canvas, GameObject&) {
                Over(canvas).AddComponent<platform::CanvasGroup>().SetBlocksRaycasts(false);
            }),
        Row("GroupOnAnAncestorCountsToo", "A",
            [](GameObject& canvas, GameObject&) {
                // The holder is only 10 units wide, far from the pointer. Its lower-left corner is
                // the canvas's, so the box inside it still covers the pointer, and only the group
                // can let the press through.
                GameObject& holder = Box(canvas, "holder", {0.0f, 0.0f}, {10.0f, 10.0f});
                holder.AddComponent<platform::CanvasGroup>().SetBlocksRaycasts(false);
                Over(holder);
            }),
        Row("DisabledGroupHasNoEffect", "over",
            [](GameObject& canvas, GameObject&) {
                auto& group = Over(canvas).AddComponent<platform::CanvasGroup>();
                group.SetBlocksRaycasts(false);
                group.SetEnabled(false);
            }),
        Row("NonInteractableGroupStillCatches", "over",
            [](GameObject& canvas, GameObject&) {
                Over(canvas).AddComponent<platform::CanvasGroup>().SetInteractable(false);
            }),
        Row("RaycastTargetOffLetsThePointerThrough", "A",
            [](GameObject& canvas, GameObject&) {
                Over(canvas).GetComponent<platform::Image>()->SetRaycastTarget(false);
            }),
        Row("DisabledImageIsNotHit", "A",
            [](GameObject& canvas, GameObject&) {
                Over(canvas).GetComponent<platform::Image>()->SetEnabled(false);
            }),
        Row("InactiveObjectIsNotHit", "A",
            [](GameObject& canvas, GameObject&) { Over(canvas).SetActive(false); }),
        Row("TransparentImageStillCatches", "over",
            [](GameObject& canvas, GameObject&) {
                Over(canvas).GetComponent<platform::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            }),
        Row("RectangleNotUnderThePointerMisses", "A",
            [](GameObject& canvas, GameObject&) {
                // The left edge at 151 is one unit right of the pointer at 150, while the height
                // from 100 to 160 does include it, so the miss is decided by x alone.
                ImageBox(canvas, "over", {151.0f, 100.0f}, {60.0f, 60.0f});
            })),
    [](const testing::TestParamInfo<TopmostCase>& info) { return info.param.name; });

}  // namespace

namespace {

class EventSystemCreation : public uitest::UiTest {};

// Input backends often make the event system from their own frame hook.
TEST_F(EventSystemCreation, MadeInsideAFrameHookLeavesThatHookIntact) {
    Journal log;
    ImageBox(canvasObject, "A", {100.0f, 100.0f}, {100.0f, 100.0f})
        .gameObject()
        .AddComponent<PressRecorder>(log);
    // A small closure, stored inside the hook list itself.
    bool ran = false;
    // The hook holds the button down on both ticks without ever setting pressBegan or releasing.
    // The journal must therefore show a single down: a second one would mean the held button was
    // taken for a new press.
    app.AddFrameHook(platform::FramePhase::Input, [&ran] {
        platform::PointerInput& input = platform::EventSystem::Current().input();
        input.position = {150.0f, 150.0f};
        input.pressed = true;
        ran = true;
    });
    app.Tick(1.0f / 60.0f);
    EXPECT_TRUE(ran);
    app.Tick(1.0f / 60.0f);
    EXPECT_EQ(log, (Journal{"A down"}));
}

}  // namespace
