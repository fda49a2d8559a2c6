/*
 * Builds the hidden tutorial panels from the moments described in the constants below. Each
 * builder follows one path: StartPanel makes an inactive object and a record of parts, AddBox and
 * the arrow and value helpers add children, and pointers to those the panel needs later go into
 * the record. FinishPanel then hands the record to an InGameFtue component, so it has to come
 * after the last part. Build puts the panels under one stretched parent and gives that parent the
 * manager.
 */
#include "app/scenes/TutorialPanels.h"

#include <string>
#include <string_view>

#include "app/scenes/SceneUi.h"
#include "app/scenes/TableLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "table/seats/TrickPlayerUIBuilder.h"
#include "table/tutorials/FTUEVariableText.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"
#include "table/tutorials/TutorialSprites.h"

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using SceneUi::kCentre;
using SceneUi::Place;

namespace {

namespace TutorialLayout {
constexpr Vector2 kBoxSize{900.0f, 380.0f};
constexpr Vector2 kSmallBoxSize{860.0f, 180.0f};
// Taken off both sides of the text's width but only once off its height: in the large box the text
// is 900 - 2 * 36 = 828 wide.
constexpr float kBoxInset = 36.0f;
constexpr float kTextFontSize = 46.0f;
constexpr Vector2 kButtonSize{340.0f, 104.0f};
// Distance from the box's bottom edge to the button's position; AddBox adds half the button's
// height to find where the text must end.
constexpr float kButtonFromBottom = 70.0f;
constexpr Vector2 kArrowSize{110.0f, 150.0f};
// Above the human's fan: the box, and the arrow's height over the cards.
constexpr Vector2 kFanBoxPosition{0.0f, 800.0f};
constexpr float kFanArrowHeight = 200.0f;
constexpr Vector2 kScoreBoxPosition{0.0f, -60.0f};
constexpr Vector2 kTotalPosition{0.0f, 280.0f};
constexpr Vector2 kChangePosition{0.0f, 190.0f};
constexpr Vector2 kValueSize{900.0f, 100.0f};
constexpr float kTotalFontSize = 96.0f;
constexpr float kChangeFontSize = 64.0f;
constexpr Vector2 kGoldenBoxPosition{0.0f, -260.0f};
constexpr Vector2 kGoldenCopySize{100.0f, 100.0f};
constexpr Vector2 kRankBoxPosition{0.0f, -380.0f};
constexpr Vector2 kRankBonusPosition{0.0f, -120.0f};
// Under the clock, at the top right, pointing up at it.
constexpr Vector2 kClockArrowPosition{-190.0f, -300.0f};
constexpr Vector2 kClockBoxPosition{0.0f, 260.0f};
constexpr Color kBlocker{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kGold{1.0f, 0.84f, 0.26f, 1.0f};
}  // namespace TutorialLayout

using namespace TutorialLayout;

// What sets one panel apart from the others. The text is held as a bare pointer, which is enough
// because the moments below use string literals.
struct Moment {
    TutorialMoments moment;
    // A "{0}" in the words makes AddBox attach an FTUEVariableText to the box.
    const char* text;
    // Decides three things together: the blocker, the large box instead of the small one, and the
    // confirm button.
    bool blocks;
};

// Does not block, because the player answers it by playing the card on the table; it therefore has
// no button either.
constexpr Moment kTwoOfClubs{TutorialMoments::FirstTimeTwoOfClubs,
                             "The two of clubs opens the first trick: play it!", false};
// These moments differ only in words, so Build loops over them with one builder; a new entry here
// gets its panel without further code.
constexpr Moment kScoreMoments[] = {
    {TutorialMoments::FirstTimeHeartTaken, "Every heart you take scores {0}.", true},
    {TutorialMoments::FirstTimeOpponentReceivesHeart,
     "Every heart an opponent takes scores {0} for you.", true},
    {TutorialMoments::FirstTimeQueenTaken, "Taking the queen of spades scores {0}.", true},
    {TutorialMoments::FirstTimeOpponentReceivesQueen,
     "The queen of spades to an opponent scores {0} for you.", true},
};
constexpr Moment kGoldenPlayer{
    TutorialMoments::FirstTimeGoldenPlayer,
    "This is the golden opponent: the hearts and the queen it takes score double for you!", true};
constexpr Moment kRankBonus{TutorialMoments::FirstTimeRankBonus,
                            "Your place at the end of each hand earns a bonus.", true};
constexpr Moment kThirtySeconds{TutorialMoments::FirstTimerHits30Seconds,
                                "30 seconds left! The time you have left at the end is a bonus.",
                                true};

// A panel as it is being built: its object and parts so far.
struct PanelUnderWay {
    // A reference to the scene object, while the parts are collected by value in this record.
    // Helpers must take the record by reference, or the pointers they store would be lost.
    GameObject& object;
    InGameFtue::Parts parts;
};

// Names the object after the moment's enumerator and copies the moment into the parts, so the
// panel can be matched to its moment.
PanelUnderWay StartPanel(GameObject& manager, const Moment& moment) {
    GameObject& object =
        platform::CreateUiObject(manager, std::string(Utility::EnumToString(moment.moment)));
    SceneUi::Stretch(object);
    // Switched off before any child or component is added, so the panel is never active while half
    // built.
    object.SetActive(false);
    InGameFtue::Parts parts;
    parts.tutorialMoment = moment.moment;
    parts.tutorialBlocker = moment.blocks ? InGameFtue::kFullBlocker : InGameFtue::kNoBlocker;
    // Added before the box, arrow and values, which makes it the first of the panel's children and
    // keeps those later ones in front of the dimming.
    if (moment.blocks)
        SceneUi::Stretch(SceneUi::AddPanel(object, "Blocker", kBlocker, true).gameObject());
    return {object, parts};
}

// The last step of each builder: the parts must be complete by now, since the record is local to
// the builder and gone when it returns.
void FinishPanel(PanelUnderWay& panel) {
    panel.object.AddComponent<InGameFtue>().SetParts(panel.parts);
}

// The speech box with the moment's words and, for a blocking moment, the button.
GameObject& AddBox(PanelUnderWay& panel, const Moment& moment, Vector2 anchor, Vector2 position) {
    const Vector2 size = moment.blocks ? kBoxSize : kSmallBoxSize;
    GameObject& box = SceneUi::AddPanel(panel.object, "Box", SceneUi::kCream).gameObject();
    Place(box, anchor, position, size);
    const SceneUi::TextStyle style{kTextFontSize, SceneUi::kInk,
                                   platform::TextAnchor::MiddleCenter};
    platform::Text& text = SceneUi::AddLabel(box, "Text", moment.text, style);
    // Height kept free at the bottom for the button: 70 + 104 / 2 = 122 in the large box, 0
    // without a button. The text then gets 380 - 122 - 36 = 222 of height, centred 129 below the
    // top edge. In the small box it gets 180 - 36 = 144, centred 90 below the top.
    const float buttonRoom = moment.blocks ? kButtonFromBottom + kButtonSize.y / 2.0f : 0.0f;
    Place(text.gameObject(), {0.5f, 1.0f}, {0.0f, -(size.y - buttonRoom) / 2.0f},
          {size.x - 2.0f * kBoxInset, size.y - buttonRoom - kBoxInset});
    // The label itself was created with the raw "{0}" in it, so the component receives the format,
    // the moment and the label to work on. Words without the placeholder stay as they are.
    if (std::string_view(moment.text).find("{0}") != std::string_view::npos) {
        auto& variable = box.AddComponent<FTUEVariableText>();
        variable.format = moment.text;
        variable.tutorialMoment = moment.moment;
        variable.SetText(text);
    }
    if (moment.blocks) {
        // The panel wires the click when it starts.
        platform::Button& button =
            SceneUi::AddButton(box, "Confirm", "GOT IT", SceneUi::kButton, [] {});
        Place(button.gameObject(), {0.5f, 0.0f}, {0.0f, kButtonFromBottom}, kButtonSize);
        panel.parts.confirmButton = &button;
    }
    return box;
}

// The rotation is in degrees about the z axis. The sprite points down at 0, which suits an arrow
// above its target; the clock's arrow is turned by 180 to point up.
platform::Image& AddArrow(GameObject& parent, Vector2 anchor, Vector2 position, float rotation) {
    platform::Image& arrow = SceneUi::AddPanel(parent, "Arrow", kGold);
    arrow.SetSprite(std::string(TutorialSprites::kArrow));
    Place(arrow.gameObject(), anchor, position, kArrowSize)
        .SetLocalEulerAngles({0.0f, 0.0f, rotation});
    return arrow;
}

// Creates the text without any words; the caller stores its address in the parts so that it can be
// filled in later.
platform::Text& AddValue(GameObject& parent, std::string name, Vector2 position, float fontSize,
                         Color color) {
    platform::Text& value = SceneUi::AddValueText(
        parent, std::move(name), {fontSize, color, platform::TextAnchor::MiddleCenter, true});
    Place(value.gameObject(), kCentre, position, kValueSize);
    return value;
}

// The box has a fixed place above the bottom edge, while the arrow hangs from the human seat's
// position in TableLayout. Moving the seat there moves the arrow but not the box.
void BuildTwoOfClubs(GameObject& manager) {
    PanelUnderWay panel = StartPanel(manager, kTwoOfClubs);
    AddBox(panel, kTwoOfClubs, {0.5f, 0.0f}, kFanBoxPosition);
    // The fan's own place: the arrow moves along it to the two.
    const TableLayout::Seat& human = TableLayout::kHumanSeat;
    // A zero-sized object at the hand's position, so the arrow's offset of (0, 200) is measured
    // from the fan and not from the panel.
    GameObject& fan = platform::CreateUiObject(panel.object, "Fan");
    Place(fan, human.anchor, human.handPosition, Vector2::Zero());
    panel.parts.arrow = &AddArrow(fan, kCentre, {0.0f, kFanArrowHeight}, 0.0f);
    FinishPanel(panel);
}

// The first alternative text is the large total, the second the smaller gold change below it;
// swapping the two would put each number in the other's style.
void BuildScoreMoment(GameObject& manager, const Moment& moment) {
    PanelUnderWay panel = StartPanel(manager, moment);
    AddBox(panel, moment, kCentre, kScoreBoxPosition);
    panel.parts.altenativeText1 =
        &AddValue(panel.object, "Score", kTotalPosition, kTotalFontSize, SceneUi::kCream);
    panel.parts.altenativeText2 =
        &AddValue(panel.object, "Change", kChangePosition, kChangeFontSize, kGold);
    FinishPanel(panel);
}

// The heart copy and the arrow both start at the panel's centre, as nothing here knows which seat
// is golden.
void BuildGoldenPlayer(GameObject& manager) {
    PanelUnderWay panel = StartPanel(manager, kGoldenPlayer);
    AddBox(panel, kGoldenPlayer, kCentre, kGoldenBoxPosition);
    platform::Image& copy =
        SceneUi::AddPanel(panel.object, "Golden Player", {1.0f, 1.0f, 1.0f, 1.0f});
    copy.SetSprite(std::string(TrickDisplaySprites::kGoldenHeart));
    Place(copy.gameObject(), kCentre, Vector2::Zero(), kGoldenCopySize);
    // Hidden on its own as well as with the panel, so activating the panel does not yet show the
    // copy; it has to be activated separately.
    copy.gameObject().SetActive(false);
    panel.parts.goldenPlayerCopy = &copy.gameObject();
    panel.parts.arrow = &AddArrow(panel.object, kCentre, Vector2::Zero(), 0.0f);
    FinishPanel(panel);
}

// Uses the third alternative text, leaving the two of the score moments unset.
void BuildRankBonus(GameObject& manager) {
    PanelUnderWay panel = StartPanel(manager, kRankBonus);
    AddBox(panel, kRankBonus, kCentre, kRankBoxPosition);
    panel.parts.altenativeText3 =
        &AddValue(panel.object, "Rank Bonus", kRankBonusPosition, kChangeFontSize, kGold);
    FinishPanel(panel);
}

// The arrow is anchored to the top right corner, 190 to the left and 300 down, so it stays by the
// clock when the canvas changes size; the box is anchored to the centre.
void BuildThirtySeconds(GameObject& manager) {
    PanelUnderWay panel = StartPanel(manager, kThirtySeconds);
    AddBox(panel, kThirtySeconds, kCentre, kClockBoxPosition);
    panel.parts.arrow = &AddArrow(panel.object, {1.0f, 1.0f}, kClockArrowPosition, 180.0f);
    FinishPanel(panel);
}

}  // namespace

namespace TutorialPanels {

// Passes the rules and scores on by address, so both should outlive the manager. The returned
// manager is a component of the new object, and the caller does not own it.
InGameFtueManager& Build(GameObject& canvas, const RulesController& rules,
                         ScoreController& scores) {
    GameObject& object = platform::CreateUiObject(canvas, "In-Game Tutorials");
    SceneUi::Stretch(object);
    BuildTwoOfClubs(object);
    for (const Moment& moment : kScoreMoments)
        BuildScoreMoment(object, moment);
    BuildGoldenPlayer(object);
    BuildRankBonus(object);
    BuildThirtySeconds(object);
    // Added after the panels, so they are already children of its object when the manager comes
    // into being.
    auto& manager = object.AddComponent<InGameFtueManager>();
    manager.SetParts({&rules, &scores});
    return manager;
}

}  // namespace TutorialPanels
