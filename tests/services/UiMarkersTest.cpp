// The interface markers: what each does to its object's controls when it comes alive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/core/ScopedEnvironmentVariable.h"
#include "platform/core/ApplicationInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiObject.h"
#include "services/InvisibleOnRun.h"
#include "services/SizerImage_InvisibleOnRun.h"
#include "services/VersionText.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

using platform::GameObject;

namespace {

// The scene belongs to the base class and so exists before this member asks it for a root object.
class UiMarkersTest : public testsupport::SceneTest {
protected:
    GameObject& object = platform::CreateUiRoot(scene, "marked");
};

// Adding the component changes nothing yet: the group is still at 1 until the first frame starts
// it. Only alpha is cleared on the image, so 0.1, 0.2, 0.3 stay and 0.9 becomes 0.
TEST_F(UiMarkersTest, InvisibleOnRunClearsGroupAndImageAlphaAtStartKeepingTheColour) {
    platform::CanvasGroup& group = object.AddComponent<platform::CanvasGroup>();
    platform::Image& image = object.AddComponent<platform::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 0.9f});
    object.AddComponent<InvisibleOnRun>();
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    app.Tick(0.02f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(image.color(), (platform::Color{0.1f, 0.2f, 0.3f, 0.0f}));
}

// Both controls are optional. The object also stays active, since hiding works through alpha and
// not by switching the object off.
TEST_F(UiMarkersTest, InvisibleOnRunWithoutGroupOrImageDoesNothing) {
    object.AddComponent<InvisibleOnRun>();
    app.Tick(0.02f);
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(UiMarkersTest, SizerImageRemovesOnlyItselfWhenCreated) {
    // The component destroys itself during the frame, so a plain C++ reference would dangle; an
    // ObjectRef can still be asked whether its target is gone.
    const platform::ObjectRef<SizerImage_InvisibleOnRun> sizer(
        object.AddComponent<SizerImage_InvisibleOnRun>());
    const platform::ObjectRef<GameObject> owner(object);
    app.Tick(0.02f);
    EXPECT_TRUE(sizer.IsMissing());
    EXPECT_TRUE(owner.IsAlive());
}

// Shared by both suites below: a whole text file as input and the label part made from it.
struct LinesCase {
    std::string name;
    std::string input;
    std::string expected;
};
using testsupport::PrintTo;

class VersionTextHash : public testing::TestWithParam<LinesCase> {};

// For "7f3e21\nrelease" the result is "7", a dash and "release". A missing line adds nothing, so
// an empty text still gives the dash.
TEST_P(VersionTextHash, IsTheFirstCharacterOfLineOneADashAndLineTwo) {
    EXPECT_EQ(VersionText::VersionHash(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Assets, VersionTextHash,
                         testing::Values(LinesCase{"TwoLines", "7f3e21\nrelease", "7-release"},
                                         LinesCase{"OneLine", "7f3e21", "7-"},
                                         LinesCase{"Empty", "", "-"}),
                         [](const testing::TestParamInfo<LinesCase>& info) {
                             return info.param.name;
                         });

class VersionTextBuildNumber : public testing::TestWithParam<LinesCase> {};

// The text is split at line feeds: "812\n" has two parts, the second empty, and gives "812a".
// "812" has one part and "812\n9\n" has three, so both give just "a".
TEST_P(VersionTextBuildNumber, IsLineOneAndAOnlyForExactlyTwoLines) {
    EXPECT_EQ(VersionText::BuildNumber(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Resources, VersionTextBuildNumber,
                         testing::Values(LinesCase{"NumberAndLineFeed", "812\n", "812a"},
                                         LinesCase{"NumberAndSecondLine", "812\nnotes", "812a"},
                                         LinesCase{"NumberWithoutLineFeed", "812", "a"},
                                         LinesCase{"ThreeLines", "812\n9\n", "a"},
                                         LinesCase{"Missing", "", "a"}),
                         [](const testing::TestParamInfo<LinesCase>& info) {
                             return info.param.name;
                         });

TEST_F(UiMarkersTest, VersionTextShowsVersionBuildAndHashAtStart) {
    // HEARTS_DATA_DIR must be set here, because a path cannot be made from a null pointer.
    const std::filesystem::path assets =
        std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / "version assets";
    std::filesystem::create_directories(assets);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // label reads it.
    std::ofstream(assets / "versionlog_generatedbuildnumber.txt") << "812\n";
    const ScopedEnvironmentVariable assetsDir("HEARTS_ASSETS_DIR", assets.c_str());
    VersionText& label = object.AddComponent<VersionText>();
    // Must be set before the first frame, which is when the label builds its text.
    label.versionTextAsset = "7f3e21\nrelease";
    app.Tick(0.02f);
    EXPECT_EQ(label.text(), "v" + platform::ApplicationInfo::Version() + " : 812a : 7-release");
}

}  // namespace
