/*
 * Shows the hearts and the queen of spades a seat has taken, and sends both to a medal at the end.
 * A score update sets the queen first, then the target count. A changed count restarts the timer,
 * Update steps the number towards the target, and the end of the heart's beat writes the target
 * itself, so slow frames cannot leave the number short. The burst and the queen's flight share one
 * copy of the icon, made on first use.
 */
#include "table/seats/TrickPlayerUI.h"

#include <cmath>
#include <utility>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesController.h"
#include "services/NumberFormat.h"
#include "table/TableTimings.h"
#include "table/seats/TrickHeartAnimator.h"

using platform::TransformTweens;
using platform::UiTweens;
using platform::Vector3;

namespace {

constexpr float kQueenBurstScale = 3.0f;
constexpr float kQueenFlightTime = 0.6f;

platform::Color Opaque(platform::Color color) {
    color.a = 1.0f;
    return color;
}

}  // namespace

void TrickPlayerUI::SetParts(const Parts& parts) {
    _queenOfSpade = parts.queenOfSpade;
    _heartsCounter = parts.heartsCounter;
    _trickHeartAnimator = parts.trickHeartAnimator;
    _heartIcon = parts.heartIcon;
}

void TrickPlayerUI::Start() {
    // AddHearts reads the shoot-the-moon points from this controller; while the reference is
    // empty, a value of 0 leaves the count unchanged.
    _rulesController = platform::FindObjectOfType<RulesController>();
}

void TrickPlayerUI::OnEnable() {
    Subscribe(true);
}

void TrickPlayerUI::OnDisable() {
    Subscribe(false);
}

void TrickPlayerUI::Subscribe(bool subscribe) {
    if (_subscribed == subscribe)
        return;
    _subscribed = subscribe;
    EventSystemHandler::Instance().SetSubscribed(
        subscribe, {{EventsIDs::ON_CARD_PASS_TURN_END,
                     EventCallback::Bind<&TrickPlayerUI::OnCardPassEnd>(this)}});
}

void TrickPlayerUI::OnCardPassEnd(const void*, const IEventInfo*) {
    if (platform::GameObject* icon = _heartIcon.Get())
        icon->SetActive(true);
}

void TrickPlayerUI::Reset() {
    if (platform::GameObject* icon = _heartIcon.Get())
        icon->SetActive(false);
    ShowCount(0);
    _heartCount = 0;
    _previousHeartCount = 0;
    _animDuration = 2.0f * TableTimings::T();
    // An amount of 0 drops a count still in progress and leaves Update idle.
    StartCountUp(0);
    SetQueenOfSpades(false);
    // The counter's colour goes back with the heart's look.
    SetGoldenOpponent(false);
    if (platform::Image* copy = _queenOfSpaedsCopy.Get())
        copy->gameObject().SetActive(false);
}

void TrickPlayerUI::SetGoldenOpponent(bool golden) {
    TrickHeartAnimator* animator = _trickHeartAnimator.Get();
    if (animator == nullptr)
        return;
    animator->SetUp(golden);
    if (platform::Text* counter = _heartsCounter.Get())
        counter->SetColor(animator->CurrentStyle().FontColor());
}

void TrickPlayerUI::UpdateInfo(const PlayerScoreTracking& tracking) {
    SetQueenOfSpades(tracking.HasQueenSpades());
    AddHearts(tracking.HeartsInCurrentHand(), tracking.ShootingToTheMoonCounter());
}

void TrickPlayerUI::SetQueenOfSpades(bool value) {
    platform::Image* icon = _queenOfSpade.Get();
    if (icon == nullptr)
        return;
    // The burst belongs to the change from hidden to shown, so this test has to run before the
    // SetActive at the end.
    if (value && !icon->gameObject().activeSelf()) {
        const float duration = TableTimings::T();
        platform::Image& copy = QueenCopy();
        copy.SetColor(Opaque(icon->color()));
        copy.transform().SetLocalScale(Vector3::One());
        copy.gameObject().SetActive(true);
        TransformTweens::Scale(copy.transform(), Vector3::One() * kQueenBurstScale, duration);
        // The fade waits T/3 and lasts T, so it ends at 4T/3, after the scaling has finished at T.
        // That is why hiding the copy hangs on the fade and not on the scaling.
        UiTweens::Fade(copy, 0.0f, duration)
            .SetDelay(duration / 3.0f)
            .OnComplete([copyRef = _queenOfSpaedsCopy] {
                if (platform::Image* copy = copyRef.Get())
                    copy->gameObject().SetActive(false);
            });
    }
    icon->gameObject().SetActive(value);
}

void TrickPlayerUI::AddHearts(int value, int shootToTheMoon) {
    const int shown = _heartCount;
    // Update steps on from the old target: going from 3 to 5 sets this to 3 and takes two steps,
    // showing 4 and 5.
    _previousHeartCount = shown;
    if (value > 0) {
        if (value == shown)
            return;
        _heartCount = value;
        Count(value - shown);
        return;
    }
    // The moon shooter's hearts turn into nothing: everyone else took them.
    const RulesController* rules = _rulesController.Get();
    if (value == 0 && rules != nullptr &&
        shootToTheMoon == rules->CurrentDeckConfiguration().PointsRequiredForShootTheMoon()) {
        // Zeroed before Count, because the end of the beat writes _heartCount to the counter.
        _heartCount = 0;
        Count(-shown);
    }
}

void TrickPlayerUI::Count(int amount) {
    StartCountUp(amount);
    TrickHeartAnimator* animator = _trickHeartAnimator.Get();
    if (animator == nullptr)
        return;
    // The target is read when the beat ends, so a count changed in between settles on the newer
    // value. The reference lets the callback do nothing once the display is gone.
    animator->CurrentStyle().AnimateBeat([self = platform::ObjectRef<TrickPlayerUI>(this)] {
        if (TrickPlayerUI* display = self.Get())
            display->CompleteCountUp(display->_heartCount);
    });
}

void TrickPlayerUI::StartCountUp(int amount) {
    // Holds the whole signed amount until CompleteCountUp clears it; Update derives the step time
    // from it and does not reduce it.
    _endValue = amount;
    // A count that starts over an unfinished one steps from its own beginning.
    _animTimeElapsed = 0.0f;
    _counter = 0;
    ShowCount(0);
}

void TrickPlayerUI::CompleteCountUp(int value) {
    ShowCount(value);
    _endValue = 0;
    _animTimeElapsed = 0.0f;
    _counter = 0;
}

void TrickPlayerUI::Update() {
    if (_endValue == 0)
        return;
    _animTimeElapsed += platform::Time::deltaTime();
    // Spreads the steps evenly: with a duration of 0.6 and an amount of 3 or -3, steps are due at
    // 0, 0.2 and 0.4 seconds. A fourth would fall at 0.6, where the duration check stops it. The
    // return above for 0 prevents a division by zero.
    const float stepTime = std::abs(_animDuration / static_cast<float>(_endValue));
    if (_animTimeElapsed < stepTime * static_cast<float>(_counter) ||
        _animTimeElapsed >= _animDuration)
        return;
    ++_counter;
    _previousHeartCount += _endValue < 0 ? -1 : 1;
    ShowCount(_previousHeartCount);
}

void TrickPlayerUI::ShowCount(int value) const {
    if (platform::Text* counter = _heartsCounter.Get())
        counter->SetText(Utility::FormatN0(value));
}

void TrickPlayerUI::AnimateHeartToMedal(Vector3 medalPosition,
                                        std::function<void(int)> updateMedalText, int finalValue) {
    TrickHeartAnimator* animator = _trickHeartAnimator.Get();
    if (animator == nullptr) {
        if (updateMedalText)
            updateMedalText(finalValue);
        return;
    }
    const AnimatedHeart& style = animator->CurrentStyle();
    // The hand's count leaves with the heart.
    platform::Text* counter = _heartsCounter.Get();
    // Copies the number before ShowCount(0) clears it; otherwise the flying counter would carry 0.
    if (platform::Text* flying = style.counterToAnimate.Get();
        flying != nullptr && counter != nullptr)
        flying->SetText(counter->text());
    ShowCount(0);
    style.AnimateHeartToMedal(medalPosition, std::move(updateMedalText), finalValue);
}

void TrickPlayerUI::AnimateQueenToMedal(Vector3 medalPosition,
                                        std::function<void(int)> updateMedalText, int finalValue) {
    platform::Image* icon = _queenOfSpade.Get();
    if (icon == nullptr) {
        if (updateMedalText)
            updateMedalText(finalValue);
        return;
    }
    platform::Image& copy = QueenCopy();
    platform::Transform& flying = copy.transform();
    // A burst still running would go on scaling and fading the copy in flight, so both its targets
    // are stopped.
    platform::Tweens::Kill(copy);
    platform::Tweens::Kill(flying);
    // It leaves from the icon at the icon's size, whatever the burst left behind.
    flying.SetLocalScale(Vector3::One());
    // Read after QueenCopy has placed the copy, so this is the icon's position in the copy's
    // parent space.
    const Vector3 home = flying.localPosition();
    copy.SetColor(Opaque(icon->color()));
    copy.gameObject().SetActive(true);
    // Move and fade take the same time, so the copy is transparent on arrival and returns unseen.
    // The medal update does not depend on the copy still existing.
    TransformTweens::Move(flying, medalPosition, kQueenFlightTime)
        .OnComplete(
            [copyRef = _queenOfSpaedsCopy, home, update = std::move(updateMedalText), finalValue] {
                if (platform::Image* copy = copyRef.Get())
                    copy->transform().SetLocalPosition(home);
                if (update)
                    update(finalValue);
            });
    UiTweens::Fade(copy, 0.0f, kQueenFlightTime);
}

// Placed on the icon at every use.
platform::Image& TrickPlayerUI::QueenCopy() {
    // Dereferenced without a check, because both callers return early when the icon is missing.
    const platform::Image& icon = *_queenOfSpade;
    if (platform::Image* copy = _queenOfSpaedsCopy.Get()) {
        copy->transform().SetPosition(icon.transform().position());
        return *copy;
    }
    platform::GameObject& object = platform::CreateUiObject(gameObject(), "QueenOfSpadesCopy");
    platform::RectTransform& area = platform::RectTransform::Of(object);
    // Size and sprite are taken once, at creation; later calls refresh the position alone, and the
    // callers set colour and scale.
    area.SetSizeDelta(icon.rectTransform().rect().size());
    area.SetPosition(icon.transform().position());
    auto& copy = object.AddComponent<platform::Image>();
    copy.SetSprite(icon.sprite());
    copy.SetRaycastTarget(false);
    _queenOfSpaedsCopy = &copy;
    return copy;
}
