/*
 * Defines the debug menu's panels as lists of rows handed to the DebugMenuPanel base, which builds
 * the controls and calls the rows' functions. The helpers at the top make the rows: some read and
 * write RulesDefaults, some flip a bool in place, and some are bound to nothing. The lambdas run
 * after the constructor has returned, so whatever they capture has to live as long as the panel.
 * The suit and location panels also keep a list of their own, which their rows reach through this.
 */
#include "debug/DebugMenuPanels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/Rank.h"
#include "debug/DebugValueFormat.h"
#include "debug/GameHistoryLogger.h"
#include "platform/core/Log.h"
#include "rules/RulesDefaults.h"
#include "services/GlobalSettings.h"
#include "services/Utility_Assert.h"

namespace {

// The sliders' ranges, as the menu's layout gives them (a current value above a range
// raises its maximum).
namespace DebugMenuRanges {
constexpr float kMatchTimeMin = 30.0f;
constexpr float kMatchTimeMax = 600.0f;
constexpr float kDealTimeMin = 0.1f;
constexpr float kDealTimeMax = 1.0f;
constexpr float kSummaryTimeMin = 1.0f;
constexpr float kSummaryTimeMax = 15.0f;
constexpr float kStreakMin = 0.5f;
constexpr float kStreakMax = 15.0f;
constexpr float kDynamicDifficultyMax = 10.0f;
constexpr float kUndoFeeMax = 100.0f;
}  // namespace DebugMenuRanges

using namespace DebugMenuRanges;

// Rounds towards minus infinity, so 3.9 gives 3 and -0.5 gives -1, where a bare cast would give 0.
int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

std::string Plain(float value) {
    return DebugValueFormat::Plain(value);
}

std::string OneDecimal(float value) {
    return DebugValueFormat::Fixed(value, 1);
}

std::string TwoDecimals(float value) {
    return DebugValueFormat::Fixed(value, 2);
}

// A slider over one of the match defaults.
DebugSliderRow RulesSlider(std::string caption, float min, float max, bool wholeNumbers,
                           std::function<float()> read, std::function<void(float)> write,
                           std::function<std::string(float)> label) {
    DebugSliderRow row;
    row.caption = std::move(caption);
    row.minValue = min;
    row.maxValue = max;
    row.wholeNumbers = wholeNumbers;
    row.read = std::move(read);
    row.write = std::move(write);
    row.label = std::move(label);
    // RulesDefaults may ignore a change, so the label has to come from the setting and not from
    // the slider.
    row.labelShowsSetting = true;
    return row;
}

// A slider whose scene range rises to the default it starts at.
DebugSliderRow RaisedRulesSlider(std::string caption, float min, float max,
                                 std::function<float()> read, std::function<void(float)> write,
                                 std::function<std::string(float)> label) {
    // Whole numbers stay off here; a panel that wants them sets the flag on the returned row, as
    // the match time does.
    DebugSliderRow row = RulesSlider(std::move(caption), min, max, false, std::move(read),
                                     std::move(write), std::move(label));
    row.raiseMaximumToStart = true;
    return row;
}

DebugToggleRow Switch(std::string caption, bool& setting) {
    // Both lambdas hold a reference to the setting itself, so it must outlive the panel; a local
    // bool passed here would leave them dangling.
    return {std::move(caption), [&setting] { return setting; },
            [&setting](bool on) { setting = on; }};
}

DebugSliderRow InertSlider(std::string caption, float max) {
    // The read and write functions stay empty, so the panel starts the slider at the default
    // minimum of 0 and a change updates only the label.
    DebugSliderRow row;
    row.caption = std::move(caption);
    row.maxValue = max;
    row.wholeNumbers = true;
    row.label = Plain;
    return row;
}

std::string RankLabel(float value) {
    // The value is cast straight to Rank, with 0 as Two, so the slider's range has to stay inside
    // the enumeration.
    return std::string(RankName(static_cast<Rank>(Floor(value))));
}

bool IsRemoved(Suit suit) {
    // Binding the result once keeps both iterators on the same vector, even if the call returns by
    // value.
    const std::vector<Suit>& removed = RulesDefaults::defaultRemovedSuits();
    return std::find(removed.begin(), removed.end(), suit) != removed.end();
}

DebugToggleRow SuitToggle(Suit suit, std::function<void(bool)> write) {
    // The toggle says kept while the setting lists what is removed, hence the negation.
    return {std::string(SuitName(suit)), [suit] { return !IsRemoved(suit); }, std::move(write)};
}

}  // namespace

DebugMenuTop_MatchTime::DebugMenuTop_MatchTime()
    : DebugMenuPanel("Match time", {[] {
                         // Built in a lambda called on the spot, because the row needs one more
                         // change after the helper returns it.
                         DebugSliderRow row = RaisedRulesSlider(
                             "Seconds", kMatchTimeMin, kMatchTimeMax,
                             [] { return RulesDefaults::defaultTimeForMatch(); },
                             [](float value) { RulesDefaults::OverrideDefaultTimeForMatch(value); },
                             Plain);
                         row.wholeNumbers = true;
                         return row;
                     }()}) {}

// Whole steps leave 3 and 4 as the only stops. The integer setting becomes a float for the slider
// and is floored on the way back.
DebugMenuTop_PlayerCount::DebugMenuTop_PlayerCount()
    : DebugMenuPanel(
          "Players",
          {RulesSlider(
              "Players", 3.0f, 4.0f, true,
              [] { return static_cast<float>(RulesDefaults::defaultPlayersAmount()); },
              [](float value) { RulesDefaults::OverrideDefaultPlayerAmount(Floor(value)); },
              Plain)}) {}

DebugMenuTop_RoundsAmount::DebugMenuTop_RoundsAmount()
    : DebugMenuPanel(
          "Hands", {RulesSlider(
                       "Hands", 1.0f, 6.0f, true,
                       [] { return static_cast<float>(RulesDefaults::defaultRoundsAmount()); },
                       [](float value) { RulesDefaults::OverrideDefaultRoundAmount(Floor(value)); },
                       Plain)}) {}

// Stops 0 to 9 are Two to Jack. Ending there, with Ace at 12, leaves at least four ranks in each
// suit.
DebugMenuTop_MinRank::DebugMenuTop_MinRank()
    : DebugMenuPanel(
          "Lowest rank",
          {RulesSlider(
              "Rank", 0.0f, 9.0f, true,
              [] { return static_cast<float>(RulesDefaults::DefaultMinCardRank()); },
              [](float value) { RulesDefaults::OverrideDefaultMinCardRank(Floor(value)); },
              RankLabel)}) {}

// The base is constructed before _removedSuits, so the rows may only capture this here; the list
// is first touched in Start and then when a toggle changes.
DebugMenuTop_RemovedSuits::DebugMenuTop_RemovedSuits()
    : DebugMenuPanel("Suits in the deck", {}, [this] {
          std::vector<DebugToggleRow> rows;
          for (Suit suit : {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs})
              rows.push_back(SuitToggle(suit, [this, suit](bool on) { SetSuitKept(suit, on); }));
          return rows;
      }()) {}

void DebugMenuTop_RemovedSuits::Start() {
    // Copied before the base's Start adds the listeners, so that the first change edits the list
    // in force and not an empty one.
    _removedSuits = RulesDefaults::defaultRemovedSuits();
    DebugMenuPanel::Start();
}

void DebugMenuTop_RemovedSuits::SetSuitKept(Suit suit, bool kept) {
    // Erasing first keeps a suit from being listed twice: switching off Spades when it is already
    // removed leaves one Spades, now at the end.
    std::erase(_removedSuits, suit);
    if (!kept)
        _removedSuits.push_back(suit);
    // The names are joined without a separator, so Clubs and Hearts are logged as ClubsHearts.
    std::string names;
    for (Suit removed : _removedSuits)
        names += SuitName(removed);
    platform::Log::Info("Removed Suits: " + names);
    // The override takes the whole list, not the single change, so the suits removed earlier have
    // to be in it too.
    RulesDefaults::OverrideDefaultRemovedSuits(_removedSuits);
}

// The range is 0.1 to 1 second, but a default of 1.5 would raise the maximum to 1.5 when the panel
// starts.
DebugMenuTop_OpponentDealTime::DebugMenuTop_OpponentDealTime()
    : DebugMenuPanel("Opponent deal time",
                     {RaisedRulesSlider(
                         "Seconds", kDealTimeMin, kDealTimeMax,
                         [] { return RulesDefaults::defaultOpponentDealTime(); },
                         [](float value) { RulesDefaults::OverrideDefaultOpponentDealTime(value); },
                         OneDecimal)}) {}

DebugMenuTop_RoundSummaryTime::DebugMenuTop_RoundSummaryTime()
    : DebugMenuPanel(
          "Hand summary time",
          {RaisedRulesSlider(
              "Seconds", kSummaryTimeMin, kSummaryTimeMax,
              [] { return RulesDefaults::defaultRoundSummaryTime(); },
              [](float value) { RulesDefaults::OverrideDeefaultRoundSummaryTime(value); },
              OneDecimal)}) {}

DebugMenuTop_StreakTimings::DebugMenuTop_StreakTimings()
    : DebugMenuPanel("Streak windows", [] {
          std::vector<DebugSliderRow> rows;
          for (int window = 0; window < 3; ++window) {
              // Windows count from 0 in RulesDefaults and from 1 in the captions, so window 0 is
              // shown as Window 1. Each lambda keeps its own copy of the number, as the loop
              // variable is gone when the row is used.
              rows.push_back(RulesSlider(
                  "Window " + std::to_string(window + 1), kStreakMin, kStreakMax, false,
                  [window] {
                      return RulesDefaults::defaultStreakWindows()[static_cast<std::size_t>(
                          window)];
                  },
                  [window](float value) {
                      RulesDefaults::OverrideStreakTimingForWindow(window, value);
                  },
                  TwoDecimals));
          }
          return rows;
      }()) {}

// The base is constructed first, so count is read from the parameter before the last initializer
// moves the list away. The row's lambdas reach _validLocations through this and may run only once
// the constructor has finished.
DebugMenuTop_Location::DebugMenuTop_Location(std::vector<std::string> validLocations)
    : DebugMenuPanel("Location", {[this, count = validLocations.size()] {
                         DebugSliderRow row;
                         row.caption = "Location";
                         // The maximum is the number of locations, not one less, because 0 is
                         // taken by Random: four locations give the stops 0 to 4.
                         row.maxValue = static_cast<float>(count);
                         row.wholeNumbers = true;
                         row.read = [this] {
                             return static_cast<float>(GetSliderValueForLevelName(
                                 _validLocations, GlobalSettings::FixedLevelSelection));
                         };
                         // Stop 2 stores the name at index 1, and stop 0 stores an empty name,
                         // which the read above maps back to 0. The slider's maximum is what keeps
                         // the index inside the list.
                         row.write = [this](float value) {
                             const int index = Floor(value);
                             GlobalSettings::FixedLevelSelection =
                                 index <= 0 ? std::string()
                                            : _validLocations[static_cast<std::size_t>(index - 1)];
                         };
                         row.label = [this](float value) {
                             // Has to use the same offset of one as the write, or the label would
                             // name a different location from the one stored.
                             const int index = Floor(value);
                             return index <= 0
                                        ? std::string("Random")
                                        : _validLocations[static_cast<std::size_t>(index - 1)];
                         };
                         return row;
                     }()}),
      _validLocations(std::move(validLocations)) {}

int DebugMenuTop_Location::GetSliderValueForLevelName(
    const std::vector<std::string>& validLocations, const std::string& name) {
    // An empty name is the normal state for Random, so it is answered before the search and never
    // reaches the Fail below.
    if (name.empty())
        return 0;
    const auto found = std::find(validLocations.begin(), validLocations.end(), name);
    if (found == validLocations.end()) {
        Utility_Assert::Fail("GetSliderValueForLevelName has unsupported input '" + name + "'");
        return 0;
    }
    // A match at offset 0 gives 1, which keeps 0 free for Random.
    return static_cast<int>(found - validLocations.begin()) + 1;
}

DebugMenuTop_ShowOpponentsCards::DebugMenuTop_ShowOpponentsCards()
    : DebugMenuPanel("Opponents' cards", {},
                     {Switch("Face up", GlobalSettings::ShowOpponentsCards)}) {}

DebugMenuTop_SimultaneousDeal::DebugMenuTop_SimultaneousDeal()
    : DebugMenuPanel("Deal", {}, {Switch("To all seats at once", GlobalSettings::MixedDeal)}) {}

DebugMenuTop_EasyDeal::DebugMenuTop_EasyDeal()
    : DebugMenuPanel("Easy deal", {}, {Switch("Easy deal", GlobalSettings::EasyDeal)}) {}

DebugMenuTop_FullRightTableau::DebugMenuTop_FullRightTableau()
    : DebugMenuPanel("Full right tableau", {},
                     {Switch("Full right tableau", GlobalSettings::QuickFullTableau)}) {}

DebugMenuTop_ResetAllFtues::DebugMenuTop_ResetAllFtues()
    : DebugMenuPanel("Tutorials", {}, {Switch("Reset all", GlobalSettings::ResetAllFTUEs)}) {}

// Switch would assign the flag directly; this row is written out because a change has to go
// through SetGameHistoryLogging.
DebugMenuTop_ShowGameHistory::DebugMenuTop_ShowGameHistory()
    : DebugMenuPanel("Game history", {},
                     {{"Show in matches", [] { return GameHistoryLogger::DisplayGameHistory; },
                       [](bool on) { GameHistoryLogger::SetGameHistoryLogging(on); }}}) {}

DebugMenuTop_DynamicDifficulty::DebugMenuTop_DynamicDifficulty()
    : DebugMenuPanel("Dynamic difficulty", {InertSlider("Level", kDynamicDifficultyMax)}) {}

// Starts at 0 whatever the fee in use, since the row has nothing to read.
DebugMenuTop_UndoFee::DebugMenuTop_UndoFee()
    : DebugMenuPanel("Undo fee", {InertSlider("Fee", kUndoFeeMax)}) {}
