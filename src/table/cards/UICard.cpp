/*
 * Shows one engine card through four images and reports what the player does with it. Interactable
 * sets whether the card can be chosen, and SetPreselected and the fan's spacing both read that
 * flag. A release is sent out as a tap event, while drags are passed to the drag controller. While
 * enabled, the card also listens for hints and lights its highlight when its own engine card is
 * among those named. SetImages has to come first: the image methods here skip a missing image, but
 * the reference accessors do not check for one.
 */
#include "table/cards/UICard.h"

#include <algorithm>
#include <utility>

#include "cards/Card.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardSelectionInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/GameObject.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "table/TableTimings.h"
#include "table/drag/UIDragController.h"
#include "table/seats/UIPlayer.h"

using platform::Vector3;

namespace {

// The raised look: the face lifts up and left, its shadow falls away larger and fainter.
constexpr Vector3 kRaisedFrontPosition{-20.0f, 25.0f, 0.0f};
constexpr Vector3 kRaisedShadowPosition{5.0f, -6.0f, 0.0f};
constexpr float kRaisedShadowScale = 1.2f;
constexpr float kRaisedShadowAlpha = 0.3f;

// Added to the scale on x and y only, so a pulse peaks at about 5 percent larger.
constexpr Vector3 kWinnerPunch{0.05f, 0.05f, 0.0f};
constexpr int kWinnerPulses = 3;

}  // namespace

void UICard::SetImages(platform::Image& front, platform::Image& back, platform::Image& highlight,
                       platform::Image& shadow, platform::CanvasGroup& group) {
    _frontImage = front;
    _backImage = back;
    _highlightImage = highlight;
    _shadowImage = shadow;
    _group = group;
}

void UICard::SetOwner(UIPlayer* owner) {
    _owner = owner;
}

platform::RectTransform& UICard::rectTransform() const {
    return platform::RectTransform::Of(gameObject());
}

// An unknown name and an image that was never set both give null, so callers treat the two cases
// alike.
platform::Image* UICard::FindImage(std::string_view name) const {
    if (name == kFront)
        return _frontImage.Get();
    if (name == kBack)
        return _backImage.Get();
    if (name == kHighlight)
        return _highlightImage.Get();
    if (name == kShadow)
        return _shadowImage.Get();
    return nullptr;
}

void UICard::EnableCardImage(std::string_view name, bool enable) {
    if (platform::Image* image = FindImage(name))
        image->SetEnabled(enable);
}

void UICard::SetCardImage(std::string_view name, std::string sprite) {
    // The shadow's picture is the template's.
    if (name == kShadow)
        return;
    if (platform::Image* image = FindImage(name))
        image->SetSprite(std::move(sprite));
}

void UICard::Interactable(bool enable, bool changeColor) {
    Utility::ConditionalDebugLog(UI_CARD_INFO, [&] {
        return "Set " + (_card != nullptr ? _card->ToString() : std::string()) +
               " interactable: " + Utility::BoolText(enable);
    });
    // The flags must be set before the tint, which reads CanBeSelected. A card that is already
    // raised stays raised until SetPreselected is called again.
    CanBeSelected = enable;
    CanBeDragged = enable;
    SetGreyOutWhenDisabled(changeColor);
}

void UICard::SetGreyOutWhenDisabled(bool changeColorWhenDisabled) {
    // The face is grey only when the card is disabled and the caller asked for the colour change.
    // In the other cases the default colour is put back, so a later call also undoes an earlier
    // grey.
    if (platform::Image* front = _frontImage.Get())
        front->SetColor(!CanBeSelected && changeColorWhenDisabled ? kDisabledTint
                                                                  : platform::Color{});
}

void UICard::SetPreselected(bool state) {
    // A request to raise a card that cannot be selected becomes a lowering. IsPreselected
    // therefore reports the outcome rather than the request, and it is updated even when the
    // images are missing.
    const bool raise = state && CanBeSelected;
    _preselected = raise;
    platform::Image* front = _frontImage.Get();
    platform::Image* shadow = _shadowImage.Get();
    if (front == nullptr || shadow == nullptr)
        return;
    // A card raised and lowered quickly must not finish the older motion afterwards.
    platform::Tweens::Kill(front->transform());
    platform::Tweens::Kill(shadow->transform());
    // The tint runs on the image itself and not on its transform, so it needs a kill of its own.
    platform::Tweens::Kill(*shadow);
    const float shadowScale = raise ? kRaisedShadowScale : 1.0f;
    // Both images rest at local zero, so lowering is the same set of tweens with the resting
    // values, and the card itself never leaves its place in the fan.
    platform::TransformTweens::LocalMove(
        front->transform(), raise ? kRaisedFrontPosition : Vector3::Zero(), kRaiseSeconds);
    platform::TransformTweens::LocalMove(
        shadow->transform(), raise ? kRaisedShadowPosition : Vector3::Zero(), kRaiseSeconds);
    platform::TransformTweens::Scale(shadow->transform(), {shadowScale, shadowScale, 1.0f},
                                     kRaiseSeconds);
    platform::UiTweens::Tint(
        *shadow, {0.0f, 0.0f, 0.0f, raise ? kRaisedShadowAlpha : kRestingShadow.a}, kRaiseSeconds);
}

void UICard::Select() {
    platform::Image* front = _frontImage.Get();
    if (front == nullptr)
        return;
    // A raise still running would carry the face up again after it is put back, so it is stopped
    // first. Only the face is reset here; the shadow and the preselected flag keep their state.
    platform::Tweens::Kill(front->transform());
    front->transform().SetLocalPosition(Vector3::Zero());
    front->transform().SetLocalEulerAngles(Vector3::Zero());
}

void UICard::AnimateHighlightTrickWinner(std::function<void(int)> callback, int leadIndex) {
    EnableCardImage(kHighlight, true);
    platform::Image* highlight = _highlightImage.Get();
    // Without a highlight the card still reports after the same time, never at once.
    platform::Transform& pulsed = highlight != nullptr ? highlight->transform() : transform();
    // One pulse lasts TableTimings::T(), so the callback comes after three times that.
    platform::TransformTweens::PunchScale(pulsed, highlight != nullptr ? kWinnerPunch : Vector3{},
                                          TableTimings::T(), 0, 1.0f)
        .SetLoops(kWinnerPulses, platform::LoopType::Restart)
        .OnComplete([this, callback = std::move(callback), leadIndex] {
            // The highlight goes off before the callback runs, so the callback may switch it on
            // again. This also puts out a highlight left by a hint.
            EnableCardImage(kHighlight, false);
            if (callback)
                callback(leadIndex);
        });
}

void UICard::MouseUp() {
    const UIDragController* drag = UIDragController::Instance();
    // A release during a drag belongs to that drag and must not count as a tap as well.
    if ((drag != nullptr && drag->IsDragging()) || !CanBeSelected)
        return;
    // The info lives on the stack, so a listener must copy what it wants to keep after the
    // dispatch.
    CardSelectionInfo info;
    info.SelectedCard = this;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_TAP, this, &info);
}

void UICard::BeginDrag() {
    if (UIDragController* drag = UIDragController::Instance())
        drag->TryBeginDrag(*this);
}

void UICard::EndDrag() {
    if (UIDragController* drag = UIDragController::Instance())
        drag->EndDrag(false);
}

// A negative result puts this card further left in the fan. A view without an engine card answers
// 0.
int UICard::CompareTo(const UICard& other) const {
    return _card != nullptr ? _card->CompareTo(other._card) : 0;
}

// A highlight left from before the card was disabled is cleared here. Hints sent while it is
// disabled are missed, because OnDisable ends the subscription.
void UICard::OnEnable() {
    EnableCardImage(kHighlight, false);
    EventSystemHandler::Instance().SubscribeToEvent(
        EventsIDs::ON_HINT_CARDS_SELECTED, EventCallback::Bind<&UICard::OnHintCardsSelected>(this));
}

void UICard::OnDisable() {
    // The binding must name the same method and object as in OnEnable, or the subscription would
    // not be matched and would stay.
    EventSystemHandler::Instance().UnsubscribeToEvent(
        EventsIDs::ON_HINT_CARDS_SELECTED, EventCallback::Bind<&UICard::OnHintCardsSelected>(this));
}

void UICard::OnHintCardsSelected(const void*, const IEventInfo* info) {
    const auto* hint = dynamic_cast<const TrickTurnInfo*>(info);
    // Info that is null or of another type fails the cast and is ignored. The match is by the
    // address of the engine card, so an equal card held in another object does not count. Cards
    // that are not named keep whatever highlight they have.
    if (hint == nullptr || _card == nullptr ||
        std::find(hint->SelectedCards.begin(), hint->SelectedCards.end(), _card) ==
            hint->SelectedCards.end())
        return;
    Utility::ConditionalDebugLog(UI_CARD_INFO, [&] { return "Hint: " + _card->ToString(); });
    EnableCardImage(kHighlight, true);
}
