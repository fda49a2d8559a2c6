/*
 * Builds the bar with two captioned values, the score and the clock, and ties each to its
 * controller in both directions. A display component on the value's text is given the controller
 * to show, and the controller is given an object on that same text to play its effects with. The
 * controllers come from the match's parts and are used unchecked, so both must be set before the
 * bar is built.
 */
#include "app/scenes/StatusBar.h"

#include "app/scenes/SceneUi.h"
#include "match/MatchTimeController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenGroups.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/ScoreController.h"
#include "table/ScoreDisplayController.h"
#include "table/TimeDisplayController.h"

using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;

using SceneUi::kCentre;

namespace {

// From the top edge of the canvas.
namespace StatusBarLayout {
constexpr Vector2 kBarPosition{0.0f, -100.0f};
// On a canvas 1080 wide this leaves 24 units at each side, and the bar's top edge is also 24 below
// the canvas's: 100 less half of 152.
constexpr Vector2 kBarSize{1032.0f, 152.0f};
constexpr float kLabelFontSize = 38.0f;
constexpr float kValueFontSize = 72.0f;
constexpr Vector2 kScoreLabelPosition{-330.0f, 40.0f};
constexpr Vector2 kScorePosition{-330.0f, -22.0f};
constexpr Vector2 kTimeLabelPosition{330.0f, 40.0f};
constexpr Vector2 kTimePosition{330.0f, -22.0f};
constexpr Vector2 kLabelSize{360.0f, 56.0f};
constexpr Vector2 kValueSize{360.0f, 90.0f};
}  // namespace StatusBarLayout

namespace ClockEffects {
// Ten seconds left: the clock flashes red three times.
constexpr platform::Color kWarning{0.95f, 0.25f, 0.25f, 1.0f};
constexpr float kFlashSeconds = 0.25f;
// Each loop runs one way, so six make three flashes in 1.5 seconds. The number must stay even for
// the clock to end in its own colour.
constexpr int kFlashes = 6;
// Thirty seconds left: one pulse.
constexpr platform::Vector3 kPulse{0.25f, 0.25f, 0.0f};
constexpr float kPulseSeconds = 0.5f;
}  // namespace ClockEffects

constexpr platform::Color kBar{0.02f, 0.14f, 0.08f, 0.85f};
constexpr Vector2 kTop{0.5f, 1.0f};
// Returns the value only: the caption never changes after this, and its label also names both
// objects.
platform::Text& AddPair(GameObject& bar, std::string_view label, Vector2 labelPosition,
                        Vector2 valuePosition) {
    using namespace StatusBarLayout;
    platform::Text& caption =
        SceneUi::AddLabel(bar, std::string(label), label,
                          {kLabelFontSize, SceneUi::kCream, TextAnchor::MiddleCenter});
    SceneUi::Place(caption.gameObject(), kCentre, labelPosition, kLabelSize);
    platform::Text& value =
        SceneUi::AddValueText(bar, std::string(label) + " value",
                              {kValueFontSize, SceneUi::kCream, TextAnchor::MiddleCenter, true});
    SceneUi::Place(value.gameObject(), kCentre, valuePosition, kValueSize);
    return value;
}

void AddClockEffects(platform::TweenGroups& effects, platform::Text& clock) {
    using namespace ClockEffects;
    // The lambdas outlive this call, so they copy a pointer to the text. It stays good because the
    // effects sit on the text's own object.
    platform::Text* text = &clock;
    effects.Add("ColorEffect", [text] {
        return platform::UiTweens::Tint(*text, kWarning, kFlashSeconds)
            .SetLoops(kFlashes, platform::LoopType::Yoyo);
    });
    effects.Add("PulseEffect", [text] {
        return platform::TransformTweens::PunchScale(text->transform(), kPulse, kPulseSeconds);
    });
}

}  // namespace

void BuildStatusBar(GameObject& canvas, const BaseMatchScene::Parts& parts) {
    using namespace StatusBarLayout;
    GameObject& bar = SceneUi::AddPanel(canvas, "Status bar", kBar).gameObject();
    SceneUi::Place(bar, kTop, kBarPosition, kBarSize);

    platform::Text& score = AddPair(bar, "Score", kScoreLabelPosition, kScorePosition);
    auto& scoreDisplay = score.gameObject().AddComponent<ScoreDisplayController>();
    scoreDisplay.Set(*parts.scores, score);
    // The score controller needs the display as the place its flyouts travel to.
    parts.scores->SetScoreDisplay(&scoreDisplay);

    platform::Text& clock = AddPair(bar, "Time", kTimeLabelPosition, kTimePosition);
    clock.gameObject().AddComponent<TimeDisplayController>().Set(*parts.clock, clock);
    auto& effects = clock.gameObject().AddComponent<platform::TweenGroups>();
    AddClockEffects(effects, clock);
    // What the clock gets here is the group of named tweens, not the TimeDisplayController that
    // shows the time.
    parts.clock->SetTimeDisplay(&effects);
}
