/*
 * Builds the start panel, a heart and the title "Hearts", and adds the tweens that bring it in,
 * bounce the title and take it away. BuildIntroScreen leaves the panel clear and the title above
 * its place, which is the state "WaitingNonBackground" starts from. AddTweens then fills the three
 * named groups, and nothing is played here.
 */
#include "app/scenes/IntroScreen.h"

#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenGroups.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"

using platform::Ease;
using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;

namespace {

namespace IntroLayout {
constexpr Vector2 kHeartPosition{0.0f, 330.0f};
constexpr Vector2 kHeartSize{400.0f, 300.0f};
constexpr float kHeartFontSize = 260.0f;
constexpr Vector2 kTitlePosition{0.0f, 60.0f};
constexpr Vector2 kTitleSize{900.0f, 240.0f};
constexpr float kTitleFontSize = 190.0f;
// The title drops in from this far above its place, and rises as far when it leaves.
constexpr float kTitleTravel = 160.0f;
}  // namespace IntroLayout

namespace IntroTiming {
// Shorter than the drop, so the panel is fully visible for the last 0.15 seconds, while the title
// settles back from the overshoot of OutBack.
constexpr float kFadeInSeconds = 0.3f;
constexpr float kDropSeconds = 0.45f;
constexpr float kBounceSeconds = 0.4f;
constexpr platform::Vector3 kBounce{0.12f, 0.12f, 0.0f};
// The start panel stays up this long once the game has started, so the table is seen
// behind it before it goes.
constexpr float kHoldSeconds = 0.9f;
// Counted from the end of the hold: the panel is gone 0.9 + 0.35 = 1.25 seconds after its group
// starts.
constexpr float kLeaveSeconds = 0.35f;
}  // namespace IntroTiming

constexpr platform::Color kHeartRed{0.86f, 0.12f, 0.18f, 1.0f};

// The functions capture pointers and positions by value, because the locals here are gone by the
// time a tween is made. The panel and the title themselves have to live as long as the groups can
// be played.
void AddTweens(platform::TweenGroups& tweens, platform::CanvasGroup& panel, GameObject& title) {
    using namespace IntroTiming;
    RectTransform* titleArea = &RectTransform::Of(title);
    platform::CanvasGroup* group = &panel;
    const Vector2 place = IntroLayout::kTitlePosition;
    // (0, 60) raised by 160 gives (0, 220), which is also where BuildIntroScreen first puts the
    // title.
    const Vector2 above{place.x, place.y + IntroLayout::kTitleTravel};
    tweens.Add("WaitingNonBackground",
               [group] { return platform::UiTweens::Fade(*group, 1.0f, kFadeInSeconds); });
    tweens.Add("WaitingNonBackground", [titleArea, place] {
        return platform::UiTweens::AnchoredMove(*titleArea, place, kDropSeconds)
            .SetEase(Ease::OutBack);
    });
    tweens.Add("StartGameIntro", [titleArea] {
        return platform::TransformTweens::PunchScale(*titleArea, kBounce, kBounceSeconds);
    });
    // Both tweens of this group wait for the same hold, so the title rises while the panel fades.
    // The heart has no move of its own and just fades with the panel.
    tweens.Add("InNonbackground", [group] {
        return platform::UiTweens::Fade(*group, 0.0f, kLeaveSeconds).SetDelay(kHoldSeconds);
    });
    tweens.Add("InNonbackground", [titleArea, above] {
        return platform::UiTweens::AnchoredMove(*titleArea, above, kLeaveSeconds)
            .SetDelay(kHoldSeconds)
            .SetEase(Ease::InQuad);
    });
}

}  // namespace

IntroController::Panels BuildIntroScreen(GameObject& canvas, GameObject& background,
                                         platform::TweenGroups& tweens) {
    using namespace IntroLayout;
    GameObject& start = platform::CreateUiObject(canvas, "Start panel");
    SceneUi::Stretch(start);
    // Clear until "WaitingNonBackground" fades it in.
    auto& group = start.AddComponent<platform::CanvasGroup>();
    group.SetAlpha(0.0f);
    // Touches pass through to the table whether the panel is shown or clear, as no tween here
    // changes this.
    group.SetBlocksRaycasts(false);

    // A picture, not words: nothing to translate.
    platform::Text& heart = SceneUi::AddValueText(
        start, "Heart", {kHeartFontSize, kHeartRed, TextAnchor::MiddleCenter, false});
    heart.SetText("\u2665");
    SceneUi::Place(heart.gameObject(), {0.5f, 0.5f}, kHeartPosition, kHeartSize);
    platform::Text& title =
        SceneUi::AddLabel(start, "Title", "Hearts",
                          {kTitleFontSize, SceneUi::kCream, TextAnchor::MiddleCenter, true});
    SceneUi::Place(title.gameObject(), {0.5f, 0.5f},
                   {kTitlePosition.x, kTitlePosition.y + kTitleTravel}, kTitleSize);

    AddTweens(tweens, group, title.gameObject());
    return {&start, &background, &tweens};
}
