/*
 * Checks the debug menu panels by moving their sliders and toggles and then reading the label and
 * the setting behind them. A table drives the sliders over match defaults, which take changes only
 * while non-shipping options are allowed. Another table covers the plain switches, and separate
 * tests cover the suits, the location and the language. Panels are attached to an object and need
 * a frame to start before their controls are used; the language panel also holds its choice back
 * until the menu is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DebugMenuFixture.h"
#include "debug/DebugMenuPanels.h"
#include "debug/DebugMenuTop_Language.h"
#include "debug/GameHistoryLogger.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "services/localization/ZellUILocalization.h"

namespace {

using AddPanel = DebugMenuPanel& (*)(platform::GameObject&);

template <class Panel>
DebugMenuPanel& Add(platform::GameObject& object) {
    // Gives each panel type the same function signature, so that tables can hold a plain function
    // pointer to create it.
    return object.AddComponent<Panel>();
}

// A slider over one match default: where it starts, where it is moved, what the label
// then shows when the build lets the change through.
struct RulesSliderCase {
    const char* name;
    AddPanel add;
    std::size_t slider;
    std::string startLabel;
    float movedTo;
    std::string movedLabel;
    // A function instead of a stored value, so that each call reads the default as it stands at
    // that moment.
    std::function<float()> setting;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const RulesSliderCase& row, std::ostream* out) {
    *out << row.name;
}

float StreakWindow(std::size_t window) {
    return RulesDefaults::defaultStreakWindows()[window];
}

// Labels may differ from the value written. MinRank shows a name, counting from two at 0, so 4
// reads Six. Times are rounded for display with ties going up: 0.75 reads 0.8 and 1.125 reads
// 1.13, where rounding ties to even would show 1.12.
const RulesSliderCase kRulesSliders[] = {
    {"MatchTime", Add<DebugMenuTop_MatchTime>, 0, "300", 120.0f, "120",
     [] { return RulesDefaults::defaultTimeForMatch(); }},
    {"PlayerCount", Add<DebugMenuTop_PlayerCount>, 0, "4", 3.0f, "3",
     [] { return static_cast<float>(RulesDefaults::defaultPlayersAmount()); }},
    {"RoundsAmount", Add<DebugMenuTop_RoundsAmount>, 0, "3", 5.0f, "5",
     [] { return static_cast<float>(RulesDefaults::defaultRoundsAmount()); }},
    {"MinRank", Add<DebugMenuTop_MinRank>, 0, "Two", 4.0f, "Six",
     [] { return static_cast<float>(RulesDefaults::DefaultMinCardRank()); }},
    {"OpponentDealTime", Add<DebugMenuTop_OpponentDealTime>, 0, "0.3", 0.75f, "0.8",
     [] { return RulesDefaults::defaultOpponentDealTime(); }},
    {"RoundSummaryTime", Add<DebugMenuTop_RoundSummaryTime>, 0, "8.0", 3.5f, "3.5",
     [] { return RulesDefaults::defaultRoundSummaryTime(); }},
    {"FirstStreakWindow", Add<DebugMenuTop_StreakTimings>, 0, "8.00", 2.25f, "2.25",
     [] { return StreakWindow(0); }},
    {"SecondStreakWindow", Add<DebugMenuTop_StreakTimings>, 1, "6.00", 2.5f, "2.50",
     [] { return StreakWindow(1); }},
    {"ThirdStreakWindow", Add<DebugMenuTop_StreakTimings>, 2, "4.00", 1.125f, "1.13",
     [] { return StreakWindow(2); }},
};

class RulesSliderTest : public DebugMenuFixture,
                        public testing::WithParamInterface<RulesSliderCase> {
protected:
    DebugMenuPanel& StartPanel() {
        DebugMenuPanel& panel = GetParam().add(scene.CreateGameObject("Panel"));
        // The frame lets the panel start, which is when it takes over the current default.
        Frame();
        return panel;
    }
};

TEST_P(RulesSliderTest, StartsAtTheCurrentDefault) {
    const RulesSliderCase& row = GetParam();
    const DebugMenuPanel& panel = StartPanel();
    EXPECT_EQ(LabelOf(panel, row.slider), row.startLabel);
    EXPECT_FLOAT_EQ(SliderOf(panel, row.slider).value(), row.setting());
}

TEST_P(RulesSliderTest, WithoutNonShippingOptionsTheLabelReturnsToTheUnchangedDefault) {
    const RulesSliderCase& row = GetParam();
    // Read before the panel exists, so that a write during its start would be noticed as well as
    // one from the slider.
    const float before = row.setting();
    const DebugMenuPanel& panel = StartPanel();

    SliderOf(panel, row.slider).SetValue(row.movedTo);

    // The refused move must not stay visible: the label has to show the default in force, not the
    // slider's new place.
    EXPECT_EQ(LabelOf(panel, row.slider), row.startLabel);
    EXPECT_FLOAT_EQ(row.setting(), before);
}

TEST_P(RulesSliderTest, WithNonShippingOptionsTheChangeIsWrittenThrough) {
    const RulesSliderCase& row = GetParam();
    // Switched on before the panel starts; the fixture's destructor puts the shipping value back
    // for the next test.
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    const DebugMenuPanel& panel = StartPanel();

    SliderOf(panel, row.slider).SetValue(row.movedTo);

    EXPECT_EQ(LabelOf(panel, row.slider), row.movedLabel);
    // The setting receives the exact slider value, not the rounded one on the label: 0.75 stays
    // 0.75 although 0.8 is shown.
    EXPECT_FLOAT_EQ(row.setting(), row.movedTo);
}

// The row's name becomes part of the test name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(DebugMenuTop, RulesSliderTest, testing::ValuesIn(kRulesSliders),
                         [](const auto& info) { return std::string(info.param.name); });

using DebugMenuPanelTest = DebugMenuFixture;

TEST_F(DebugMenuPanelTest, AMatchTimeAboveTheSlidersRangeRaisesItsMaximum) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    // Set ahead of the panel, which must widen its range to fit; otherwise the slider would clamp
    // 900 and misreport the default.
    RulesDefaults::OverrideDefaultTimeForMatch(900.0f);

    const auto& panel = Start<DebugMenuTop_MatchTime>();

    EXPECT_FLOAT_EQ(SliderOf(panel).maxValue(), 900.0f);
    EXPECT_FLOAT_EQ(SliderOf(panel).value(), 900.0f);
    EXPECT_EQ(LabelOf(panel), "900");
}

TEST_F(DebugMenuPanelTest, StartingWritesNothingBack) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    // Above the sliders' range: a write-back of the clamped value would lower it.
    RulesDefaults::OverrideStreakTimingForWindow(0, 40.0f);

    // Writes are allowed here, so an unchanged window shows that setting up the sliders does not
    // trigger one.
    Start<DebugMenuTop_StreakTimings>();

    EXPECT_FLOAT_EQ(RulesDefaults::defaultStreakWindows()[0], 40.0f);
}

TEST_F(DebugMenuPanelTest, InertSlidersChangeNoDefault) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    for (AddPanel add : {Add<DebugMenuTop_DynamicDifficulty>, Add<DebugMenuTop_UndoFee>}) {
        DebugMenuPanel& panel = add(scene.CreateGameObject("Panel"));
        Frame();
        // The label follows the slider although non-shipping options are allowed and the default
        // behind it stays put.
        SliderOf(panel).SetValue(7.0f);
        EXPECT_EQ(LabelOf(panel), "7");
    }
    EXPECT_EQ(RulesDefaults::defaultSkillzDynamicDifficulty(), 5);
}

TEST_F(DebugMenuPanelTest, SuitTogglesRemoveAndRestoreSuitsAndLogTheRemovedOnes) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    platform::LogCapture log;
    const auto& panel = Start<DebugMenuTop_RemovedSuits>();
    ASSERT_EQ(panel.toggles().size(), 4u);
    for (const auto& control : panel.toggles())
        EXPECT_TRUE(control.toggle->isOn()) << control.caption;
    // Diamonds, hearts, spades, clubs.
    platform::Toggle& hearts = ToggleOf(panel, 1);
    platform::Toggle& clubs = ToggleOf(panel, 3);

    // A toggle that is off means the suit is removed. Each change logs the suits removed at that
    // point, joined without a separator: Hearts, then HeartsClubs, then Clubs once hearts are
    // back.
    hearts.SetIsOn(false);
    clubs.SetIsOn(false);
    hearts.SetIsOn(true);

    EXPECT_EQ(log.Texts(platform::LogLevel::Info),
              (std::vector<std::string>{"Removed Suits: Hearts", "Removed Suits: HeartsClubs",
                                        "Removed Suits: Clubs"}));
    EXPECT_EQ(RulesDefaults::defaultRemovedSuits(), std::vector<Suit>{Suit::Clubs});
}

TEST_F(DebugMenuPanelTest, ASuitRemovedBeforeStartShowsItsToggleOff) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    RulesDefaults::OverrideDefaultRemovedSuits({Suit::Spades});

    const auto& panel = Start<DebugMenuTop_RemovedSuits>();

    EXPECT_TRUE(ToggleOf(panel, 0).isOn());
    // Index 2 is spades, following the toggle order diamonds, hearts, spades, clubs.
    EXPECT_FALSE(ToggleOf(panel, 2).isOn());
}

// A switch of the menu and the setting it writes.
struct SwitchCase {
    const char* name;
    AddPanel add;
    // Points at the live static setting, so the test can both prepare it and watch the panel
    // change it.
    bool* setting;
};

const SwitchCase kSwitches[] = {
    {"ShowOpponentsCards", Add<DebugMenuTop_ShowOpponentsCards>,
     &GlobalSettings::ShowOpponentsCards},
    {"SimultaneousDeal", Add<DebugMenuTop_SimultaneousDeal>, &GlobalSettings::MixedDeal},
    {"EasyDeal", Add<DebugMenuTop_EasyDeal>, &GlobalSettings::EasyDeal},
    {"FullRightTableau", Add<DebugMenuTop_FullRightTableau>, &GlobalSettings::QuickFullTableau},
    {"ResetAllFtues", Add<DebugMenuTop_ResetAllFtues>, &GlobalSettings::ResetAllFTUEs},
    {"ShowGameHistory", Add<DebugMenuTop_ShowGameHistory>, &GameHistoryLogger::DisplayGameHistory},
};

// Non-shipping options are not enabled here, so these switches must write through without them.
// Each setting is made true before its panel starts, which tells a toggle that reads the setting
// from one that merely begins off, and is set to false again at the end of its row.
TEST_F(DebugMenuPanelTest, EachSwitchStartsAtItsSettingAndWritesItsChanges) {
    for (const SwitchCase& row : kSwitches) {
        SCOPED_TRACE(row.name);
        *row.setting = true;
        DebugMenuPanel& panel = row.add(scene.CreateGameObject(row.name));
        Frame();
        platform::Toggle& toggle = ToggleOf(panel);
        EXPECT_TRUE(toggle.isOn());

        toggle.SetIsOn(false);
        EXPECT_FALSE(*row.setting);
        toggle.SetIsOn(true);
        EXPECT_TRUE(*row.setting);
        *row.setting = false;
    }
}

const std::vector<std::string> kLocations = {"1", "2", "3", "4", "5", "6", "7"};

TEST_F(DebugMenuPanelTest, TheLocationSliderAtZeroShowsRandomAndClearsTheFixedLocation) {
    // The fixed location must be set before the panel starts, since that is when the slider takes
    // its place from it.
    GlobalSettings::FixedLevelSelection = "3";
    const auto& panel = Start<DebugMenuTop_Location>(kLocations);
    EXPECT_FLOAT_EQ(SliderOf(panel).value(), 3.0f);
    EXPECT_FLOAT_EQ(SliderOf(panel).maxValue(), 7.0f);
    EXPECT_EQ(LabelOf(panel), "3");

    // Place 0 lies before the first location and means no fixed choice, so locations count from 1
    // and seven of them give a maximum of 7.
    SliderOf(panel).SetValue(0.0f);

    EXPECT_EQ(LabelOf(panel), "Random");
    EXPECT_EQ(GlobalSettings::FixedLevelSelection, "");
}

TEST_F(DebugMenuPanelTest, TheLocationSliderFixesTheLocationItPointsAt) {
    const auto& panel = Start<DebugMenuTop_Location>(kLocations);
    EXPECT_EQ(LabelOf(panel), "Random");

    SliderOf(panel).SetValue(7.0f);

    EXPECT_EQ(LabelOf(panel), "7");
    EXPECT_EQ(GlobalSettings::FixedLevelSelection, "7");
}

TEST_F(DebugMenuPanelTest, LocationNamesMapToSliderPlaces) {
    const struct {
        const char* name;
        // The place is the name's position in the list plus one. A name that is not in the list
        // exactly as written, such as 8 or a longer text containing 3, falls back to 0 like the
        // empty name.
        int place;
    } cases[] = {{"", 0}, {"1", 1}, {"7", 7}, {"Location - 3", 0}, {"8", 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DebugMenuTop_Location::GetSliderValueForLevelName(kLocations, row.name),
                  row.place);
    }
}

// Opens and closes a menu object around the language panel. The stored preferences are cleared
// before localization restarts, so a language saved earlier cannot carry over, and the current
// language is then fixed at en-US. The menu is switched off before the panel is added, leaving
// each test to decide when it is first shown.
class DebugLanguageTest : public DebugMenuFixture {
protected:
    DebugLanguageTest() {
        platform::PlayerPrefs::DeleteAll();
        ZellUILocalization::Restart();
        languages = ZellUILocalization::Instance().Languages();
        ZellUILocalization::Instance().SetCurrentLanguage("en-US");
        menu.SetActive(false);
        panel = &menu.AddComponent<DebugMenuTop_Language>(languages);
    }
    // Restarts localization so that a language chosen in one test is not still current in the
    // next.
    ~DebugLanguageTest() override { ZellUILocalization::Restart(); }

    void Show() {
        menu.SetActive(true);
        // The frame gives the panel the chance to start and react to the menu being shown.
        Frame();
    }
    void Leave() {
        menu.SetActive(false);
        Frame();
    }
    void Choose(const std::string& code) {
        const auto found = std::find(languages.begin(), languages.end(), code);
        ASSERT_NE(found, languages.end()) << code;
        // The slider's value is the position in the same list the panel was built with, counted
        // from 0.
        SliderOf(*panel).SetValue(static_cast<float>(found - languages.begin()));
    }
    static std::string Current() { return ZellUILocalization::Instance().GetCurrentLanguage(); }
    bool NoteShows() const { return panel->note()->gameObject().activeSelf(); }

    std::vector<std::string> languages;
    platform::GameObject& menu = scene.CreateGameObject("Menu");
    DebugMenuTop_Language* panel = nullptr;
};

TEST_F(DebugLanguageTest, AChosenLanguageIsAppliedOnceWhenTheMenuIsLeft) {
    ASSERT_GE(languages.size(), 2u) << "the assets offer one language only";
    Show();
    EXPECT_EQ(LabelOf(*panel), "en-US");
    Choose("fr-FR");
    EXPECT_EQ(LabelOf(*panel), "fr-FR");
    EXPECT_TRUE(NoteShows());
    // While the menu is open the choice exists only in the panel: label and note show it, but the
    // current language is untouched.
    EXPECT_EQ(Current(), "en-US");

    Leave();
    EXPECT_EQ(Current(), "fr-FR");

    // Chosen elsewhere since: showing and leaving the menu again must not bring back
    // the menu's earlier choice.
    ZellUILocalization::Instance().SetCurrentLanguage("de-DE");
    Show();
    EXPECT_EQ(LabelOf(*panel), "de-DE");
    // With the current language read afresh on showing, nothing is pending, so the note is hidden
    // and leaving applies nothing.
    EXPECT_FALSE(NoteShows());
    Leave();
    EXPECT_EQ(Current(), "de-DE");
}

TEST_F(DebugLanguageTest, ChoosingTheStartingLanguageAgainAppliesNothing) {
    Show();
    Choose("es-ES");
    // Going back to the language in force cancels the pending choice instead of leaving en-US to
    // be applied again.
    Choose("en-US");
    EXPECT_FALSE(NoteShows());
    // Cleared after the choices and just before leaving, so a stored language found below could
    // only come from Leave.
    platform::PlayerPrefs::DeleteAll();

    Leave();

    EXPECT_EQ(Current(), "en-US");
    // Applying stores the language: nothing was stored.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(ZellUILocalization::kCurrentLanguageKey));
}

}  // namespace
