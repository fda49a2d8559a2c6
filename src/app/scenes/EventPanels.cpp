/*
 * Builds the table's two event effects as trees of pictures, each driven by an Animator whose
 * state makes a tween sequence. A sequence places its steps at absolute times and begins by
 * resetting the parts, so an effect can be replayed. The callbacks hold plain pointers into the
 * tree, which must live as long as the motion. Both panels are returned switched off, and the
 * moon's animator also waits for a trigger.
 */
#include "app/scenes/EventPanels.h"

#include <string>

#include "app/scenes/SceneUi.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "table/effects/BrokenHeartsAnimatorBehaviour.h"
#include "table/effects/BrokenHeartsPanel.h"
#include "table/effects/CameraShakeSimpleScript.h"
#include "table/effects/EffectSprites.h"
#include "table/effects/ShootingStar.h"
#include "table/effects/ShootingStarSpade.h"
#include "table/effects/ShootingTheMoonAnimator.h"
#include "table/effects/ShootingToTheMoonPanel.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TransformTweens;
using platform::Tweens;
using platform::UiTweens;
using platform::Vector2;
using platform::Vector3;
using SceneUi::kCentre;
using SceneUi::Place;

namespace {

namespace EventPanelsLayout {
// Shared by the whole heart and both halves, so the halves lie exactly where the heart was when
// they replace it.
constexpr Vector2 kHeartPosition{0.0f, 140.0f};
constexpr Vector2 kHeartSize{460.0f, 420.0f};
// Where each half comes to rest as it falls away, from the heart's place.
constexpr Vector2 kHalfFall{170.0f, -150.0f};
// Degrees each half turns while falling, in opposite directions.
constexpr float kHalfTurn = 24.0f;
constexpr Vector2 kTitlePosition{0.0f, -190.0f};
constexpr Vector2 kTitleSize{1080.0f, 150.0f};
constexpr float kTitleFontSize = 72.0f;
constexpr Vector2 kMoonRestPosition{0.0f, 220.0f};
// Only the height differs from the resting place: the moon climbs from -700 to 220, which is 920
// units.
constexpr float kMoonRiseFrom = -700.0f;
// The radius is 230 units, and the shower's inner edge is 8 x 30 = 240, so the sparkles clear the
// rim by 10.
constexpr Vector2 kMoonSize{460.0f, 460.0f};
// The sparkles' parent measures in these many canvas units: the shower's radius of 8 to
// 12 puts them just outside the moon.
constexpr float kSpadeUnit = 30.0f;
constexpr Vector2 kSparkleSize{16.0f, 16.0f};
constexpr Vector2 kStarSize{120.0f, 120.0f};
constexpr Vector2 kTrailSize{300.0f, 60.0f};
// Units the table moves at most as the heart cracks, and for how long it shakes.
constexpr float kShakeAmount = 16.0f;
constexpr float kShakeSeconds = 0.12f;
constexpr Color kTitleInk{1.0f, 0.95f, 0.86f, 1.0f};
constexpr Color kMoonInk{1.0f, 0.93f, 0.62f, 1.0f};
constexpr Color kNight{0.02f, 0.04f, 0.14f, 0.80f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBand{0.0f, 0.0f, 0.0f, 0.5f};
}  // namespace EventPanelsLayout

namespace BrokenHeartsTimes {
// Seconds, some of them start times and some durations. The swell ends at 0.3 and the crack comes
// at 0.45, so the heart stands whole for 0.15. The halves fall until 0.45 + 0.9 = 1.35, and the
// title is gone at 1.3 + 0.3 = 1.6, which ends the sequence.
constexpr float kSwell = 0.3f;
constexpr float kCrack = 0.45f;
constexpr float kFall = 0.9f;
constexpr float kTitleIn = 0.25f;
constexpr float kTitleOut = 1.3f;
constexpr float kTitleFade = 0.3f;
}  // namespace BrokenHeartsTimes

namespace MoonTimes {
constexpr float kNightFall = 0.3f;
constexpr float kRise = 0.9f;
constexpr float kTitleIn = 0.7f;
constexpr float kTitleFade = 0.3f;
constexpr float kShower = 0.9f;
constexpr float kFadeOut = 2.7f;
constexpr float kFade = 0.4f;
constexpr float kEnd = 3.1f;
}  // namespace MoonTimes

using namespace EventPanelsLayout;

// A state without motion, to which both animators return after their effect.
constexpr const char* kIdle = "Idle";
constexpr const char* kMoonState = "ShootingTheMoon";

// The position is an offset from the parent's centre. A white tint leaves the sprite's own colours
// as they are.
Image& AddPicture(GameObject& parent, std::string name, std::string_view sprite, Vector2 position,
                  Vector2 size, Color tint) {
    Image& image = SceneUi::AddPanel(parent, std::move(name), tint);
    image.SetSprite(std::string(sprite));
    Place(image.gameObject(), kCentre, position, size);
    return image;
}

// The words on a dark band across the table, so they read over the cards; the band's
// group fades them together.
platform::CanvasGroup& AddTitle(GameObject& parent, std::string_view english, Color ink) {
    GameObject& banner = platform::CreateUiObject(parent, "Banner");
    Place(banner, kCentre, kTitlePosition, kTitleSize);
    auto& group = banner.AddComponent<platform::CanvasGroup>();
    SceneUi::Stretch(SceneUi::AddPanel(banner, "Band", kBand).gameObject());
    platform::Text& title = SceneUi::AddLabel(
        banner, "Title", english, {kTitleFontSize, ink, platform::TextAnchor::MiddleCenter, true});
    SceneUi::Stretch(title.gameObject());
    return group;
}

// Replaces the alpha alone, so the tint survives a reset.
void SetAlpha(platform::Graphic& graphic, float alpha) {
    Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

// Pointers to parts the scene owns. The struct is copied into the callbacks, which run after the
// function that filled it has returned.
struct BrokenHeart {
    Image* heart;
    Image* left;
    Image* right;
    platform::CanvasGroup* title;
};

// Puts every part back where the animation starts: it replays from here on every break.
void ResetBrokenHeart(const BrokenHeart& parts) {
    parts.heart->SetEnabled(true);
    // The swell grows the heart from this scale to 1.
    parts.heart->transform().SetLocalScale({0.3f, 0.3f, 1.0f});
    for (Image* half : {parts.left, parts.right}) {
        // The last fall left the halves transparent, moved and turned, so all three are undone
        // here. They stay hidden until the crack.
        half->SetEnabled(false);
        SetAlpha(*half, 1.0f);
        RectTransform::Of(half->gameObject()).SetAnchoredPosition(kHeartPosition);
        half->transform().SetLocalEulerAngles(Vector3::Zero());
    }
    parts.title->SetAlpha(0.0f);
}

// `side` is -1 for the left half and 1 for the right. The left one comes to rest at x = 0 - 170 =
// -170, y = 140 - 150 = -10 and turns by +24 degrees; the right one mirrors it at x = 170 with
// -24.
platform::Tween Fall(Image& half, float side) {
    using namespace BrokenHeartsTimes;
    const Vector2 rest{kHeartPosition.x + side * kHalfFall.x, kHeartPosition.y + kHalfFall.y};
    // The joined tweens start together with the move. The cubic ease keeps the half visible for
    // longer: halfway through the time it has lost only an eighth of its alpha, while the move has
    // covered a quarter of its way.
    return Tweens::NewSequence()
        .Append(UiTweens::AnchoredMove(RectTransform::Of(half.gameObject()), rest, kFall)
                    .SetEase(platform::Ease::InQuad))
        .Join(
            TransformTweens::LocalRotate(half.transform(), {0.0f, 0.0f, -side * kHalfTurn}, kFall))
        .Join(UiTweens::Fade(half, 0.0f, kFall).SetEase(platform::Ease::InCubic));
}

platform::Tween BrokenHeartMotion(BrokenHeart parts, CameraShakeSimpleScript* shake) {
    using namespace BrokenHeartsTimes;
    // The reset is put in before the swell, though both are at time 0, because the swell has to
    // start from the small scale and not from what the last run left.
    return Tweens::NewSequence()
        .InsertCallback(0.0f, [parts] { ResetBrokenHeart(parts); })
        .Insert(0.0f, TransformTweens::Scale(parts.heart->transform(), {1.0f, 1.0f, 1.0f}, kSwell)
                          .SetEase(platform::Ease::OutBack))
        .Insert(kTitleIn, UiTweens::Fade(*parts.title, 1.0f, kTitleFade))
        .InsertCallback(kCrack,
                        [parts, shake] {
                            // The whole heart goes and the halves appear in one callback, so no
                            // frame shows both or neither.
                            parts.heart->SetEnabled(false);
                            parts.left->SetEnabled(true);
                            parts.right->SetEnabled(true);
                            // A null shake is allowed and leaves the table still.
                            if (shake != nullptr)
                                shake->ShakeCaller(kShakeAmount, kShakeSeconds);
                        })
        .Insert(kCrack, Fall(*parts.left, -1.0f))
        .Insert(kCrack, Fall(*parts.right, 1.0f))
        .Insert(kTitleOut, UiTweens::Fade(*parts.title, 0.0f, kTitleFade));
}

GameObject& BuildBrokenHearts(GameObject& parent, GameObject& table) {
    GameObject& panel = platform::CreateUiObject(parent, "Broken Hearts Panel");
    SceneUi::Stretch(panel);
    BrokenHeart parts{};
    parts.heart =
        &AddPicture(panel, "Heart", EffectSprites::kHeart, kHeartPosition, kHeartSize, kWhite);
    parts.left = &AddPicture(panel, "Left Half", EffectSprites::kHeartLeftHalf, kHeartPosition,
                             kHeartSize, kWhite);
    parts.right = &AddPicture(panel, "Right Half", EffectSprites::kHeartRightHalf, kHeartPosition,
                              kHeartSize, kWhite);
    parts.title = &AddTitle(panel, "HEARTS BROKEN!", kTitleInk);
    // Also needed at build time, since the pictures are made visible and the halves would cover
    // the heart.
    ResetBrokenHeart(parts);
    // Sits on the object that moves, not on the panel. Each build adds another, so build once per
    // table.
    auto* shake = &table.AddComponent<CameraShakeSimpleScript>();
    // The animator first (see BrokenHeartsPanel), resting in a state of its own.
    auto& animator = panel.AddComponent<platform::Animator>();
    animator.AddState(kIdle);
    // The state gets a function that makes the motion, not a finished tween, so each play has its
    // own sequence.
    animator.AddState(BrokenHeartsPanel::kAnimationState,
                      [parts, shake] { return BrokenHeartMotion(parts, shake); });
    animator.AddExitTransition(BrokenHeartsPanel::kAnimationState, kIdle);
    panel.AddComponent<BrokenHeartsAnimatorBehaviour>();
    panel.AddComponent<BrokenHeartsPanel>();
    panel.SetActive(false);
    return panel;
}

// Makes one sparkle for the shower. It starts hidden, and its script holds the image it belongs
// to.
GameObject& AddSparkle(GameObject& parent) {
    Image& image =
        AddPicture(parent, "Spade Sparkle", EffectSprites::kSpadeSparkle, {}, kSparkleSize, kWhite);
    image.SetEnabled(false);
    auto& spade = image.gameObject().AddComponent<ShootingStarSpade>();
    spade.image = &image;
    return image.gameObject();
}

ShootingStar& BuildShootingStar(GameObject& root) {
    GameObject& object = platform::CreateUiObject(root, "Shooting Star");
    Place(object, kCentre, {ShootingStar::kStartX, 0.0f}, kStarSize);
    auto& star = object.AddComponent<ShootingStar>();
    // The trail streams behind the head, to the right of its way left.
    Image& trail = AddPicture(object, "Trail", EffectSprites::kStarTrail,
                              {kTrailSize.x / 2.0f, 0.0f}, kTrailSize, kMoonInk);
    // Added after the trail, so the head covers the trail's near end. The trail's centre is 300 /
    // 2 = 150 to the right, which puts that end at the middle of the head.
    Image& head = AddPicture(object, "Head", EffectSprites::kShootingStar, {}, kStarSize, kWhite);
    // The star's script gets both images, which start hidden.
    star.images = {&trail, &head};
    for (Image* image : star.images)
        image->SetEnabled(false);
    return star;
}

// The title's group lies inside `group`, so the title can fade in by itself and still go out with
// everything else.
struct Moon {
    platform::CanvasGroup* group;
    Image* moon;
    platform::CanvasGroup* title;
};

void ResetMoon(const Moon& parts) {
    parts.group->SetAlpha(0.0f);
    RectTransform::Of(parts.moon->gameObject())
        .SetAnchoredPosition({kMoonRestPosition.x, kMoonRiseFrom});
    parts.moon->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    parts.title->SetAlpha(0.0f);
}

// `events` must outlive the sequence; it sits on the same root object as the animator that plays
// it.
platform::Tween MoonMotion(Moon parts, ShootingTheMoonAnimator* events) {
    using namespace MoonTimes;
    // The title has no fade-out of its own: the root group takes it away with the night and the
    // moon.
    return Tweens::NewSequence()
        .InsertCallback(0.0f, [parts] { ResetMoon(parts); })
        .Insert(0.0f, UiTweens::Fade(*parts.group, 1.0f, kNightFall))
        .Insert(0.0f, UiTweens::AnchoredMove(RectTransform::Of(parts.moon->gameObject()),
                                             kMoonRestPosition, kRise)
                          .SetEase(platform::Ease::OutCubic))
        .Insert(0.0f, TransformTweens::Scale(parts.moon->transform(), {1.0f, 1.0f, 1.0f}, kRise))
        .Insert(kTitleIn, UiTweens::Fade(*parts.title, 1.0f, kTitleFade))
        .InsertCallback(kShower, [events] { events->TriggerShootingStars(); })
        .Insert(kFadeOut, UiTweens::Fade(*parts.group, 0.0f, kFade))
        .InsertCallback(kEnd, [events] { events->OnAnimationEnd(); });
}

ShootingToTheMoonPanel& BuildShootingTheMoon(GameObject& parent) {
    GameObject& panel = platform::CreateUiObject(parent, "Shooting The Moon Panel");
    SceneUi::Stretch(panel);
    GameObject& root = platform::CreateUiObject(panel, "Shooting Moon Root");
    SceneUi::Stretch(root);
    Moon parts{};
    parts.group = &root.AddComponent<platform::CanvasGroup>();
    SceneUi::Stretch(SceneUi::AddPanel(root, "Night", kNight).gameObject());
    parts.moon =
        &AddPicture(root, "Moon", EffectSprites::kMoon, kMoonRestPosition, kMoonSize, kWhite);
    parts.title = &AddTitle(root, "SHOOTING THE MOON!", kMoonInk);
    GameObject& spades = platform::CreateUiObject(root, "Spades");
    // A point of no size at the moon's resting place, scaled so that one local unit is 30 canvas
    // units. The shower can then be measured in small numbers round the moon's centre.
    Place(spades, kCentre, kMoonRestPosition, Vector2::Zero())
        .SetLocalScale({kSpadeUnit, kSpadeUnit, 1.0f});
    ShootingStar& star = BuildShootingStar(root);
    // Leaves the root transparent until the motion's first fade.
    ResetMoon(parts);

    auto& animator = root.AddComponent<platform::Animator>();
    auto& events = root.AddComponent<ShootingTheMoonAnimator>();
    // These three are wired before the panel is returned, because the motion's callback at 0.9
    // seconds calls on this component to start the shower and the star.
    events.SpadeTemplate = AddSparkle;
    events.spadesParent = &spades;
    events.shootingStar = &star;
    animator.AddState(kIdle);
    // Captures a pointer on purpose: naming the reference `events` alone would copy the component
    // into the lambda.
    animator.AddState(kMoonState, [parts, events = &events] { return MoonMotion(parts, events); });
    // Unlike the broken heart, this effect is given a trigger that leads out of the idle state.
    animator.AddTransition(kIdle, ShootingToTheMoonPanel::kShootTrigger, kMoonState);
    animator.AddExitTransition(kMoonState, kIdle);
    // The panel's script stays outside the root and is handed it, so the root can be handled apart
    // from the panel.
    auto& moonPanel = panel.AddComponent<ShootingToTheMoonPanel>();
    moonPanel.SetShootingMoonRoot(root);
    panel.SetActive(false);
    return moonPanel;
}

}  // namespace

// The moon's panel is made second and so lies over the heart's. The returned pointers own nothing.
EventPanels EventPanels::Build(GameObject& parent, GameObject& table) {
    EventPanels panels;
    panels.heartBrokenPanel = &BuildBrokenHearts(parent, table);
    panels.shootingToTheMoonPanel = &BuildShootingTheMoon(parent);
    return panels;
}
