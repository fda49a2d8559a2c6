/*
 * Slides a footer between two heights in answer to round events. Awake records the resting
 * position, drops the footer below it and subscribes; Start and a new round tween it up, the end
 * of a round tweens it down. Targets are computed from the recorded position, not the current one,
 * so repeated events do not add up.
 */
#include "table/locations/LocationBackground.h"

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

void LocationBackground::SetFooterImage(platform::RectTransform& footer) {
    footerImage = &footer.gameObject();
}

platform::RectTransform& LocationBackground::Footer() const {
    return platform::RectTransform::Of(*footerImage);
}

void LocationBackground::Awake() {
    if (!footerImage)
        return;
    _footerStartPosition = Footer().anchoredPosition();
    // Lowered at once, without a tween, so that Start has a distance to raise it: a resting y of
    // 10 starts at -20.
    Footer().SetAnchoredPosition({_footerStartPosition.x, _footerStartPosition.y - kFooterDrop});
    Subscribe(true);
}

void LocationBackground::Start() {
    MoveFooter(0.0f);
}

void LocationBackground::OnDestroy() {
    Subscribe(false);
}

void LocationBackground::Subscribe(bool subscribe) {
    // OnDestroy also runs when Awake found no footer and did not subscribe; the flag then ends the
    // call here.
    if (_subscribed == subscribe)
        return;
    _subscribed = subscribe;
    EventSystemHandler::Instance().SetSubscribed(
        subscribe, {
                       {EventsIDs::NEW_ROUND_START,
                        EventCallback::Bind<&LocationBackground::OnNewRoundStart>(this)},
                       {EventsIDs::ON_ROUND_ENDED,
                        EventCallback::Bind<&LocationBackground::OnRoundEnded>(this)},
                   });
}

void LocationBackground::OnNewRoundStart(const void*, const IEventInfo*) {
    MoveFooter(0.0f);
}

void LocationBackground::OnRoundEnded(const void*, const IEventInfo*) {
    MoveFooter(kFooterDrop);
}

void LocationBackground::MoveFooter(float drop) {
    if (!footerImage)
        return;
    platform::RectTransform& footer = Footer();
    // A move still running would keep writing the same position, so it ends before the new one
    // begins.
    platform::Tweens::Kill(footer);
    platform::UiTweens::AnchoredMove(footer, platform::TweenAxis::Y, _footerStartPosition.y - drop,
                                     kFooterSeconds);
}
