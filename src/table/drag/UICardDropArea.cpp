/*
 * Keeps track of the one card an area holds and brings cards into it, either at once through
 * AttachCard or by a tweened flight through HoverCard. Both note the card as held before it is in
 * place, so IsOccupied and Contains already answer for a card still in the air. A flight marks its
 * target busy, which makes CanAttachCard refuse, and landing clears the mark.
 */
#include "table/drag/UICardDropArea.h"

#include <algorithm>

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "table/TableAnimationLayer.h"
#include "table/TableTimings.h"
#include "table/cards/UICard.h"

std::vector<UICardDropArea*> UICardDropArea::ActiveAreas() {
    std::vector<UICardDropArea*> areas = platform::FindObjectsOfType<UICardDropArea>();
    std::erase_if(areas, [](const UICardDropArea* area) { return !area->isActiveAndEnabled(); });
    return areas;
}

bool UICardDropArea::IsOccupied() const {
    return _uiCard.IsAlive();
}

bool UICardDropArea::CanAttachCard() const {
    return _canBeUsedByPlayer && !_isBusy;
}

bool UICardDropArea::Contains(const UICard& card) const {
    return _uiCard.Get() == &card;
}

void UICardDropArea::Hold(UICard* card) {
    _uiCard = card;
}

UICard* UICardDropArea::DetachCard() {
    // Read before clearing, since the reference is the area's record of the card. The card's
    // parent and pose are left as they are.
    UICard* card = _uiCard.Get();
    _uiCard = nullptr;
    return card;
}

void UICardDropArea::AttachCard(UICard& card) {
    Hold(&card);
    platform::RectTransform& rect = card.rectTransform();
    rect.SetParent(&transform(), true);
    card.EnableCardImage(UICard::kBack, false);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetLocalPosition(platform::Vector3::Zero());
    rect.SetLocalEulerAngles(platform::Vector3::Zero());
}

void UICardDropArea::HoverCard(UICard& card, SoundCallback soundCallback) {
    Hold(&card);
    // The sound plays at take-off, so the flight is given no callback and landing stays silent.
    if (soundCallback)
        soundCallback();
    AnimateCardHoveringToContainer(card, *this, nullptr);
}

void UICardDropArea::AnimateCardHoveringToContainer(UICard& card, UICardDropArea& target,
                                                    SoundCallback soundCallback) {
    // Marks the target, which need not be the area this is called on.
    target._isBusy = true;
    platform::RectTransform& rect = card.rectTransform();
    if (TableAnimationLayer* layer = TableAnimationLayer::Instance())
        layer->MoveToAnimationLayer(rect);
    // A card already on its way keeps its flight.
    if (platform::Tweens::IsTweening(rect)) {
        target._isBusy = false;
        return;
    }
    const float duration = TableTimings::T();
    const float scale = target.GetRectScale(rect);
    platform::TransformTweens::Scale(rect, {scale, scale, 1.0f}, duration);
    platform::TransformTweens::LocalRotate(rect, platform::Vector3::Zero(), duration / 4.0f);
    // The card or the area may be destroyed before the flight ends, so the landing step holds
    // references and looks both up again instead of keeping raw pointers.
    const platform::ObjectRef<UICard> flying(card);
    const platform::ObjectRef<UICardDropArea> into(target);
    platform::TransformTweens::Move(rect, target.transform().position(), duration)
        .OnComplete([flying, into, soundCallback = std::move(soundCallback)] {
            UICard* landed = flying.Get();
            UICardDropArea* area = into.Get();
            if (landed == nullptr || area == nullptr)
                return;
            landed->transform().SetParent(&area->transform(), true);
            landed->SetPreselected(false);
            area->_isBusy = false;
            if (soundCallback)
                soundCallback();
        });
}

// The smaller of the two ratios keeps the whole card inside without distorting it: a 100 by 150
// card in a 50 by 90 area gives 0.5 and 0.6, so 0.5.
float UICardDropArea::GetRectScale(const platform::RectTransform& cardRect) const {
    const platform::Rect card = cardRect.rect();
    const platform::Rect area = rectTransform().rect();
    // A card without a size would divide by zero; it keeps scale 1.
    if (card.width <= 0.0f || card.height <= 0.0f)
        return 1.0f;
    return std::min(area.width / card.width, area.height / card.height);
}

platform::RectTransform& UICardDropArea::rectTransform() const {
    return platform::RectTransform::Of(gameObject());
}
