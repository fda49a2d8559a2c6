/*
 * Drives the modal stack through pushes, pops, replacement and exits, and checks which body calls
 * are made, which dialog ends on top and when the match clock is held. The fixture builds five
 * inactive dialogs under one canvas, registers them with the manager and ticks a frame so that
 * they have started before a test body runs. The dialog bodies and the manager's last-modal
 * callback write to one journal, so an expected list also fixes the order between them. Fades are
 * stepped frame by frame, since hiding a dialog is requested at the pop but completed only after
 * its fade-out.
 */
#include "services/ModalManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ServiceOverlaysTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiObject.h"
#include "services/ITimerFreezes.h"
#include "services/InputBlockManager.h"
#include "services/Modal.h"
#include "services/ModalBody.h"
#include "support/NamedCase.h"

using platform::GameObject;
using Lines = std::vector<std::string>;

namespace {

// Dialog names a build would add; this game's list has none.
constexpr eModals kA = static_cast<eModals>(10);
constexpr eModals kB = static_cast<eModals>(11);
constexpr eModals kC = static_cast<eModals>(12);
constexpr eModals kD = static_cast<eModals>(13);

// The points end up in the journal line, which shows that the data reached the right body: pushing
// B with Score(7) gives "Refresh B 7".
struct Score : IModalPassedData {
    explicit Score(int points) : points(points) {}
    int points;
};

// Notes every call in the journal as "<call> <label>".
class RecordingBody : public ModalBody {
public:
    RecordingBody(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}

    // Without passed-in data the pointer is null and the line ends at the label, as in "Refresh
    // B".
    void RefreshOnEachEntry() override {
        const Score* score = GetPassedInData<Score>();
        _journal.push_back("Refresh " + _label +
                           (score != nullptr ? " " + std::to_string(score->points) : ""));
    }
    void RequestDeactivate() override { _journal.push_back("Hide " + _label); }
    void ActuallyDeactivate() override { _journal.push_back("Gone " + _label); }

private:
    // A reference, so that all dialogs append to one list and their calls keep their order across
    // dialogs.
    std::vector<std::string>& _journal;
    std::string _label;
};

class FakeClock : public ITimerFreezes {
public:
    int FreezeTimerNamed(std::string_view freezeName, bool) override {
        // Freezes and cancels go into the same list, so a test sees their order as well as their
        // number. The value returned is the length of that list, hence at least 1.
        calls.push_back("freeze " + std::string(freezeName));
        return static_cast<int>(calls.size());
    }
    void CancelFreeze(std::string_view freezeName) override {
        calls.push_back("cancel " + std::string(freezeName));
    }

    std::vector<std::string> calls;
};

// A clock that lives in a scene, as the match's does.
class SceneClock : public platform::Component, public FakeClock {};

class ModalManagerTest : public servicestest::ServiceOverlaysTest {
protected:
    // Builds the dialogs, hooks up the callback and the clock, then ticks once. Without that tick
    // the dialogs would not have started yet, the special case that
    // AModalPushedInTheFrameItWokeStaysShown sets up on purpose.
    ModalManagerTest() {
        platform::Instantiate([this](GameObject& parent) -> GameObject& { return Build(parent); },
                              platform::CreateUiRoot(scene, "Dialogs"));
        manager = ModalManager::Instance();
        // Puts the emptying of the stack in the same list as the body calls, so a test can tell
        // that "last" comes after the final "Hide".
        manager->OnRemovingLastModal = [this] { journal.push_back("last"); };
        manager->SetMatchTimeController(&clock);
        app.Tick(kFrame);
    }

    // A to D are registered under the values that tests push them by. N gets eINVALID and a text
    // with stray spaces instead, so a valid name on it can only have come from that text.
    GameObject& Build(GameObject& parent) {
        parent.AddComponent<platform::Canvas>();
        auto& built = parent.AddComponent<ModalManager>();
        dialogs = &parent;
        // Only the first pair spells out its type; the list's element type is deduced from it and
        // the other braces convert to it.
        for (auto [name, label] : {std::pair{kA, "A"}, {kB, "B"}, {kC, "C"}, {kD, "D"}})
            built.maModals.emplace_back(&AddModal(parent, label, name));
        Modal& named = AddModal(parent, "N", eModals::eINVALID);
        named.myModalNameAsString = "  eNONE ";
        built.maModals.emplace_back(&named);
        return parent;
    }

    // Scene-inactive, as dialogs are authored; the manager wakes them.
    Modal& AddModal(GameObject& parent, const char* label, eModals name) {
        GameObject& object = platform::CreateUiObject(parent, label);
        // Switched off before the components go on, so that none of them wakes while the dialog is
        // half built.
        object.SetActive(false);
        object.AddComponent<platform::CanvasGroup>();
        object.AddComponent<RecordingBody>(journal, label);
        Modal& modal = object.AddComponent<Modal>();
        modal.SetModalName(name);
        return modal;
    }

    // Only for labels that Build created: both lookups are dereferenced unchecked. It finds
    // dialogs that are switched off too, which the tests rely on after a fade-out.
    Modal& ModalNamed(const char* label) {
        return *dialogs->transform().Find(label)->gameObject().GetComponent<Modal>();
    }
    platform::CanvasGroup& Group(const char* label) {
        return *ModalNamed(label).gameObject().GetComponent<platform::CanvasGroup>();
    }

    // Clears the journal at the end so that the three "Refresh" lines of the setup stay out of the
    // expected lists.
    void PushABC() {
        manager->PushModal(kA);
        manager->PushModal(kB);
        manager->PushModal(kC);
        journal.clear();
    }

    FakeClock clock;
    // Carries the manager component and is the parent of the dialogs, so destroying the manager's
    // object takes the dialogs along.
    GameObject* dialogs = nullptr;
    ModalManager* manager = nullptr;
};

// Being inactive alone would not show that a dialog ever woke, because it was built inactive; the
// alpha and the request state are checked for that reason.
TEST_F(ModalManagerTest, DialogsWakeAndSwitchThemselvesOff) {
    for (const char* label : {"A", "B", "N"}) {
        SCOPED_TRACE(label);
        EXPECT_FALSE(ModalNamed(label).gameObject().activeSelf());
        EXPECT_EQ(Group(label).alpha(), 0.0f);
        EXPECT_EQ(ModalNamed(label).currentRequestState(), eRequestState::eDeactivate);
    }
    EXPECT_EQ(ModalNamed("N").myModalName(), eModals::eNONE) << "stray spaces removed";
    // The clock cancels a freeze by its name, so two dialogs sharing one could release each
    // other's hold.
    EXPECT_NE(ModalNamed("A").freezeName(), ModalNamed("B").freezeName());
    // A result of 0 from rfind with start position 0 means that the name begins with the prefix.
    EXPECT_EQ(ModalNamed("A").freezeName().rfind("Modal_FreezeName_", 0), 0u);
    EXPECT_TRUE(manager->noModals());
    EXPECT_TRUE(journal.empty());
}

// The second push neither refreshes B again nor adds an entry: one pop is enough to empty the
// stack and bring "last".
TEST_F(ModalManagerTest, PushingTheSameModalTwiceLeavesOneEntry) {
    manager->PushModal(kB, std::make_unique<Score>(7));
    manager->PushModal(kB);
    EXPECT_EQ(journal, Lines{"Refresh B 7"});
    EXPECT_EQ(manager->topModal(), &ModalNamed("B"));
    manager->PopModal();
    EXPECT_TRUE(manager->noModals());
    EXPECT_EQ(journal, (Lines{"Refresh B 7", "Hide B", "last"}));
}

TEST_F(ModalManagerTest, UnknownNamesAreIgnored) {
    manager->PushModal(eModals::eINVALID);
    manager->PushModal(static_cast<eModals>(99));
    EXPECT_TRUE(manager->noModals());
    manager->PopModal();
    EXPECT_TRUE(journal.empty()) << "popping an empty stack reports nothing";
}

// Siblings on a canvas are drawn in child order, so the last child is on top. The children start
// as A, B, C, D, N; pushing C gives A, B, D, N, C, and pushing A then gives B, D, N, C, A.
TEST_F(ModalManagerTest, ThePushedModalIsDrawnAboveItsSiblings) {
    manager->PushModal(kC);
    manager->PushModal(kA);
    const platform::Transform& dialogs = *ModalNamed("A").transform().parent();
    EXPECT_EQ(&dialogs.GetChild(dialogs.childCount() - 1), &ModalNamed("A").transform());
    EXPECT_EQ(&dialogs.GetChild(dialogs.childCount() - 2), &ModalNamed("C").transform());
}

struct PopCase {
    // Also becomes the end of the test's name, so keep it to letters and digits and different in
    // each row.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get the
    // manager as their argument.
    void (*pop)(ModalManager&);
    Lines journal;
    // Null when the stack ends empty.
    const char* top;
};
using testsupport::PrintTo;

class ModalPopTest : public ModalManagerTest, public testing::WithParamInterface<PopCase> {};

// From the stack A, B, C (C on top).
const PopCase kPopCases[] = {
    {"PopModal", [](ModalManager& m) { m.PopModal(); }, {"Hide C", "Refresh B"}, "B"},
    {"PopModalsRefreshesOnlyAtTheEnd",
     [](ModalManager& m) { m.PopModals(2); },
     {"Hide C", "Hide B", "Refresh A"},
     "A"},
    {"PopAllRefreshesNothing",
     [](ModalManager& m) { m.PopAllModals(); },
     {"Hide C", "Hide B", "Hide A", "last"},
     nullptr},
    {"PopUntilRefreshesTheOneFound",
     [](ModalManager& m) { m.PopModalUntil(kA); },
     {"Hide C", "Hide B", "Refresh A"},
     "A"},
    {"PopUntilTheTopOnlyRefreshesIt",
     [](ModalManager& m) { m.PopModalUntil(kC); },
     {"Refresh C"},
     "C"},
    {"PopUntilAMissingNamePopsAll",
     [](ModalManager& m) { m.PopModalUntil(kD); },
     {"Hide C", "Hide B", "Hide A", "last"},
     nullptr},
    {"ReplaceTopShowsTheNewOneWithoutRefreshingBelow",
     [](ModalManager& m) { m.ReplaceTopModal(kD, std::make_unique<Score>(3)); },
     {"Hide C", "Refresh D 3"},
     "D"},
    {"ExitPopOne",
     [](ModalManager& m) { m.ExitModal(ExitDestination::ePopOne); },
     {"Hide C", "Refresh B"},
     "B"},
    {"ExitPopTwo",
     [](ModalManager& m) { m.ExitModal(ExitDestination::ePopTwo); },
     {"Hide C", "Hide B", "Refresh A"},
     "A"},
    {"ExitPopUntil",
     [](ModalManager& m) { m.ExitModal(ExitDestination::ePopUntil, kB); },
     {"Hide C", "Refresh B"},
     "B"},
    {"ExitPopAll",
     [](ModalManager& m) { m.ExitModal(ExitDestination::ePopAll); },
     {"Hide C", "Hide B", "Hide A", "last"},
     nullptr},
    {"ExitForward",
     [](ModalManager& m) { m.ExitModal(ExitDestination::eForward, kD); },
     {"Hide C", "Refresh D"},
     "D"},
};

// Hides run from the top down, and a dialog is refreshed only if it is on top at the end.
// PopModals(2), for example, hides C and B and refreshes A, with no "Refresh B" in between. A
// replacement refreshes the new dialog but not the one below it.
TEST_P(ModalPopTest, HidesAndRefreshesAsTheOperationSays) {
    PushABC();
    GetParam().pop(*manager);
    EXPECT_EQ(journal, GetParam().journal);
    EXPECT_EQ(manager->topModal(),
              GetParam().top != nullptr ? &ModalNamed(GetParam().top) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Operations, ModalPopTest, testing::ValuesIn(kPopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModalManagerTest, AShownModalHoldsTheClockUntilItHasFadedOut) {
    Modal& modal = ModalNamed("B");
    manager->PushModal(kB, std::make_unique<Score>(5));
    EXPECT_TRUE(modal.gameObject().activeSelf());
    // The push sets the starting scale at once, before any frame has run.
    EXPECT_EQ(modal.transform().localScale(), modal.introScale);
    std::vector<bool> interactive;
    std::vector<bool> blocked;
    // The frames end at 0.125, 0.25 and 0.375 s. The tween passes 0.2 s in the second one, yet the
    // dialog takes input only from the third, the same frame in which the input block is gone.
    for (int i = 0; i < 3; ++i) {
        app.Tick(kFrame);
        interactive.push_back(Group("B").interactable());
        blocked.push_back(InputBlockManager::IsBlockActive());
    }
    // 0.2 s of linear tweens and of input block, in 0.125 s frames: full after the 2nd
    // frame, noticed in the 3rd.
    EXPECT_EQ(interactive, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(blocked, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Group("B").alpha(), 1.0f);
    EXPECT_EQ(modal.transform().localScale(), platform::Vector3::One());
    EXPECT_EQ(clock.calls, Lines{"freeze " + modal.freezeName()});
    // Frames spent fully shown must not freeze the clock again.
    Frames(3);
    EXPECT_EQ(clock.calls.size(), 1u) << "frozen once";

    manager->PopModal();
    // Input is cut off by the pop itself, with no frame in between, so a fading dialog cannot be
    // clicked.
    EXPECT_FALSE(Group("B").interactable());
    // Two frames make 0.25 s, enough for the fade. The object stays active and the clock held
    // until the third frame notices it.
    Frames(2);
    EXPECT_TRUE(modal.gameObject().activeSelf()) << "faded out, noticed next frame";
    EXPECT_EQ(clock.calls.size(), 1u);
    app.Tick(kFrame);
    EXPECT_FALSE(modal.gameObject().activeSelf());
    EXPECT_EQ(modal.transform().localScale(), modal.outroScale);
    EXPECT_EQ(clock.calls, (Lines{"freeze " + modal.freezeName(), "cancel " + modal.freezeName()}));
    // "last" comes before "Gone B" because the stack is empty as soon as B is popped, while B
    // itself goes only when its fade-out has ended.
    EXPECT_EQ(journal, (Lines{"Refresh B 5", "Hide B", "last", "Gone B"}));
    // The score is dropped once the dialog has gone, so a later push without data would not show
    // the old points.
    EXPECT_EQ(modal.gameObject().GetComponent<ModalBody>()->GetPassedInData<Score>(), nullptr);
}

TEST_F(ModalManagerTest, AModalPushedInTheFrameItWokeStaysShown) {
    // A fresh manager whose dialogs have not started yet.
    Modal* fresh = nullptr;
    // Destruction is carried out by the tick, so the old manager is gone before the new one is
    // built.
    platform::Destroy(manager->gameObject());
    app.Tick(kFrame);
    platform::Instantiate(
        [this, &fresh](GameObject& parent) -> GameObject& {
            auto& built = parent.AddComponent<ModalManager>();
            fresh = &AddModal(parent, "F", kA);
            built.maModals.emplace_back(fresh);
            return parent;
        },
        platform::CreateUiRoot(scene, "Fresh dialogs"));
    // No tick comes before this push, so the dialog's switching itself off at the start is still
    // ahead and must not undo it. Three frames then cover the 0.2 s fade-in.
    ModalManager::Instance()->PushModal(kA);
    Frames(3);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    EXPECT_EQ(fresh->gameObject().GetComponent<platform::CanvasGroup>()->alpha(), 1.0f);
}

// The manager must not keep a pointer to a clock whose scene object is gone: the getter turns
// null, and a later push still fades in fully without a freeze.
TEST_F(ModalManagerTest, ADestroyedSceneClockIsForgotten) {
    GameObject& match = scene.CreateGameObject("Match");
    manager->SetMatchTimeController(&match.AddComponent<SceneClock>());
    EXPECT_NE(manager->matchTimeController(), nullptr);
    platform::Destroy(match);
    app.Tick(kFrame);
    EXPECT_EQ(manager->matchTimeController(), nullptr);
    manager->PushModal(kB);
    Frames(4);
    EXPECT_TRUE(Group("B").interactable()) << "shown without a clock to hold";
}

}  // namespace
