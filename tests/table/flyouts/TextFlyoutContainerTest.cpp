/*
 * Follows text flyouts from request to disappearance. A request goes to the manager by style; the
 * container that holds the style copies its template under itself, and the copy fades in, travels
 * if it was given an end, and destroys itself. The tests therefore find their results among the
 * container's children. The flyout count and the log switches are static and outlast a test, so
 * they have to be put back.
 */
#include "table/flyouts/TextFlyoutContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlyoutTest.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"
#include "table/flyouts/TwoTextFlyout.h"

using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;
using platform::Vector3;

namespace {

// Compares axis by axis within a hundredth of a unit, since positions pass through float
// transforms.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, expected.z, 1e-2f);
}

class TextFlyoutContainerTest : public FlyoutTest {
protected:
    // The only flyout on show.
    GameObject& Shown() const {
        // Looked up anew at each call, so an earlier flyout must be gone before a test asks for
        // the next one.
        const auto flyouts = Flyouts(container);
        EXPECT_EQ(flyouts.size(), 1u);
        return *flyouts.front();
    }

    // Must stay ahead of container: members are built in order, and a container registers only
    // with a manager that already exists.
    TextFlyoutManager& manager = AddManager();
    TextFlyoutContainer& container = BuildTextFlyoutTemplates(canvas);
};

TEST_F(TextFlyoutContainerTest, TemplatesWaitOffscreenWhileCopiesAppearOnTheCanvas) {
    const auto corners =
        platform::RectTransform::Of(*container.supportedFlyoutTemplateHolder).GetWorldCorners();
    // Corner 2 is the upper right one; with it below zero on both axes the whole holder is outside
    // the canvas.
    EXPECT_LT(corners[2].x, 0.0f);
    EXPECT_LT(corners[2].y, 0.0f);

    manager.RequestTextFlyout("10 SECONDS LEFT!");
    // The base style sits above the canvas's centre (540, 960).
    const Vector3 shown = Shown().transform().position();
    EXPECT_FLOAT_EQ(shown.x, 540.0f);
    EXPECT_GT(shown.y, 960.0f);
}

TEST_F(TextFlyoutContainerTest, CopiesAreNamedByTheCountOfFlyoutsMade) {
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrement, "+10");
    // An unknown style makes no copy and leaves the count alone, so the next flyout is number 2,
    // not 3.
    manager.RequestTextFlyout("ignored style", "+10");
    manager.RequestTextFlyout(TextFlyoutManager::scoreDecrement, "-10");
    std::vector<std::string> names;
    for (const GameObject* flyout : Flyouts(container))
        names.push_back(flyout->name());
    EXPECT_EQ(names, (std::vector<std::string>{"OneTextFlyout 1", "OneTextFlyout 2"}));
}

TEST_F(TextFlyoutContainerTest, InitialPositionIsTakenInTheCopysOwnDepth) {
    platform::RectTransform& area = platform::RectTransform::Of(container.gameObject());
    const Vector3 local = area.localPosition();
    // Only the container's depth changes, to 7; the 999 in the request below has to give way to
    // it.
    area.SetLocalPosition({local.x, local.y, 7.0f});
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrementGolden, "+20",
                              Vector3{100.0f, 200.0f, 999.0f}, std::nullopt);
    ExpectNear(Shown().transform().position(), {100.0f, 200.0f, 7.0f});
}

TEST_F(TextFlyoutContainerTest, FlyoutTravelsToItsFinalPositionAfterFadingIn) {
    const Vector3 start{100.0f, 300.0f, 0.0f};
    const Vector3 end{800.0f, 1700.0f, 0.0f};
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrement, "+10", start, end);
    GameObject& flyout = Shown();
    // Still at its start after 0.3 s, while it fades in. The next looks come at 1.0 s, on the way,
    // and at 1.9 s, arrived.
    Step(0.3f);
    ExpectNear(flyout.transform().position(), start);
    Step(0.7f);
    const Vector3 halfway = flyout.transform().position();
    EXPECT_GT(halfway.x, start.x);
    EXPECT_LT(halfway.x, end.x);
    Step(0.9f);
    ExpectNear(flyout.transform().position(), end);
}

TEST_F(TextFlyoutContainerTest, SecondTextNeedsATwoTextTemplate) {
    manager.RequestTextFlyout(TextFlyoutManager::roundInfo, "Round 2", "Pass left");
    const auto* twoTexts = Shown().GetComponent<TwoTextFlyout>();
    ASSERT_NE(twoTexts, nullptr);
    EXPECT_EQ(twoTexts->myText->text(), "Round 2");
    EXPECT_EQ(twoTexts->myText2->text(), "Pass left");
    // Shown expects a single flyout, so the first is destroyed, and a frame run, before the next
    // request.
    platform::Destroy(Shown());
    app.Tick(kFrame);

    LogCapture capture;
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrement, "+10", "lost");
    EXPECT_EQ(Shown().GetComponent<FlyoutObject>()->myText->text(), "+10");
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "text flyout style scoreIncrement has one text : second text dropped"});
}

TEST_F(TextFlyoutContainerTest, TemplateWithoutABuilderIsNotCopied) {
    // The style stays registered, so the request still reaches its template and stops only where
    // the copy would be made.
    for (const auto& flyoutTemplate : container.supportedFlyoutTemplates) {
        if (flyoutTemplate->styleName == TextFlyoutManager::outOfTime)
            flyoutTemplate->objectTemplate = nullptr;
    }
    LogCapture capture;
    manager.RequestTextFlyout(TextFlyoutManager::outOfTime, "Out of time!");
    EXPECT_TRUE(Flyouts(container).empty());
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "text flyout template of style outOfTime has no object template to copy"});
}

TEST_F(TextFlyoutContainerTest, WithLogsOnEachStepNamesWhereItPutTheFlyout) {
    // Turns both static switches on for this test and off again when the scope ends, even on an
    // early return, so that later tests do not log.
    struct LogsOn {
        LogsOn() {
            GlobalSettings::ALLOW_DEBUG_LOGS = TextFlyoutManager::DEBUG_TEXTFLYOUT.enableDebug =
                true;
        }
        ~LogsOn() {
            GlobalSettings::ALLOW_DEBUG_LOGS = TextFlyoutManager::DEBUG_TEXTFLYOUT.enableDebug =
                false;
        }
    } logsOn;
    // Capturing starts before the build, because the first expected line is logged while the new
    // templates are being parked.
    LogCapture capture;
    // Parked a hundred canvases down and to the left of the container, the canvas itself.
    BuildTextFlyoutTemplates(canvas);
    // The container just built has taken over the styles, so it serves this request and not the
    // fixture's container.
    manager.RequestTextFlyout(TextFlyoutManager::baseStyle, "10 SECONDS LEFT!",
                              Vector3{100.0f, 200.0f, 5.0f}, std::nullopt);
    const std::string prefix = "VANTOR :: Text Flyout :: ";
    // A canvas centre of (540, 960) means 1080 by 1920, so parking gives 540 - 100 * 1080 =
    // -107460 and 960 - 100 * 1920 = -191040. The base style sits 420 above its holder: -191040 +
    // 420 = -190620 for the template and 960 + 420 = 1380 for the copy. The requested depth of 5
    // becomes the container's 0.
    EXPECT_EQ(capture.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  prefix + "offscreening supportedFlyoutTemplateHolder : template pos "
                           "(-107460.00, -191040.00, 0.00)",
                  prefix + "creating new text flyout : template pos (-107460.00, -190620.00, 0.00)",
                  prefix + "creating new text flyout : flyout container pos (540.00, 960.00, 0.00)",
                  prefix + "creating new text flyout : creation pos (540.00, 1380.00, 0.00)",
                  prefix + "moving text flyout : initial pos (100.00, 200.00, 0.00)"}));
}

// Each style's flyout is on show at `shownAt`, fully faded in, still there a frame
// before `lifetime` and gone a frame after it.
struct TimelineCase {
    const char* name;
    std::string_view style;
    float shownAt;
    float lifetime;
};

using testsupport::PrintTo;

// Times are multiples of the 0.1 s frame, since Step runs whole frames only.
const TimelineCase kTimelines[] = {
    {"OneText", TextFlyoutManager::scoreDecrement, 1.0f, 2.1f},
    {"TwoText", TextFlyoutManager::roundInfo, 1.0f, 2.1f},
    {"ShowAndScore", TextFlyoutManager::scoreIncrementRank, 0.5f, 1.0f},
};

class FlyoutTimeline : public TextFlyoutContainerTest,
                       public testing::WithParamInterface<TimelineCase> {};

TEST_P(FlyoutTimeline, LivesItsWholeTimelineThenDestroysItself) {
    const TimelineCase& row = GetParam();
    manager.RequestTextFlyout(row.style, "+300", std::nullopt, Vector3{540.0f, 1800.0f});
    // An ObjectRef can tell when its object is gone; a plain reference would dangle once the
    // flyout destroys itself.
    const platform::ObjectRef<GameObject> flyout = &Shown();
    EXPECT_EQ(platform::CanvasGroup::GroupAlphaOf(*flyout), 0.0f);
    // Taken while the flyout is up; the same number at the end shows that nothing was left behind
    // at the scene's root.
    const int objects = scene.rootCount();

    Step(row.shownAt);
    EXPECT_FLOAT_EQ(platform::CanvasGroup::GroupAlphaOf(*flyout), 1.0f);
    // Stops one frame early. For scoreDecrement that is 1.0 s, then 2.1 - 1.0 - 0.1 = 1.0 s, so
    // 2.0 s in all, and the 0.2 s below lead to 2.2 s. Step rounds to the nearest frame, so float
    // error in the subtraction does not cost one.
    Step(row.lifetime - row.shownAt - kFrame);
    EXPECT_TRUE(flyout.IsAlive());
    EXPECT_EQ(Flyouts(container).size(), 1u);
    Step(2 * kFrame);
    EXPECT_TRUE(flyout.IsMissing());
    EXPECT_TRUE(Flyouts(container).empty());
    EXPECT_EQ(scene.rootCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(Styles, FlyoutTimeline, testing::ValuesIn(kTimelines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
