/*
 * Spreads the active card views under the layout on a circular arc, in the order of
 * UICard::CompareTo, and glides each one to its place. Adding or removing cards leads to Populate,
 * which collects the children afresh, anchors and sorts them, then passes them to
 * DistribuiteCards. Arrange does the pure geometry, and its result places both the cards and, when
 * there is an input manager, their hitboxes. Hitboxes must be bound before they are placed, and
 * placed before their lowest corner is read as the drag bound. Changing CanBeSelected alone moves
 * nothing until the next Populate.
 */
#include "table/cards/FanCardsLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "table/TableTimings.h"
#include "table/cards/FanCardsLayoutInputManager.h"
#include "table/cards/UICard.h"
#include "table/drag/UIDragController.h"

using platform::Vector3;

namespace {

// A full hand: the fan is at its tightest from this many cards on.
constexpr float kFullHand = 13.0f;
// Shares of the arc: a disabled card pushes the next one on by half as much as a selectable card
// does. Only the ratio counts, so a hand with every card disabled is spaced like one with every
// card selectable.
constexpr float kSelectableWeight = 1.0f;
constexpr float kDisabledWeight = 0.5f;
constexpr float kHandScaleSeconds = 1.0f;

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

std::vector<FanCardsLayout::Placement> FanCardsLayout::Arrange(
    const std::vector<bool>& selectable) const {
    const int count = static_cast<int>(selectable.size());
    // With the default fields, 13 cards give t = 1, a step of 4.5 degrees and a height offset of
    // -240. The cap keeps larger hands at those values instead of squeezing them further.
    const float t = std::min(static_cast<float>(count) / kFullHand, 1.0f);
    const float separation = Lerp(maxCardSeparation, minCardSeparation, t);
    const float centreHeight = Lerp(minCardOfsetY, maxCardOfsetY, t);
    float totalWeight = 0.0f;
    for (const bool canSelect : selectable)
        totalWeight += canSelect ? kSelectableWeight : kDisabledWeight;
    // Even steps centre the fan on 90 degrees, straight up. For 13 selectable cards the start is
    // 90 + 4.5 * 12 / 2 = 117 and the end 117 - 58.5 = 58.5, one step past the last card, which
    // stands at 63.
    const float startAngle = 90.0f + separation * static_cast<float>(count - 1) / 2.0f;
    const float endAngle = startAngle - separation * static_cast<float>(count);

    std::vector<Placement> placements;
    placements.reserve(selectable.size());
    float weightBefore = 0.0f;
    for (const bool canSelect : selectable) {
        // The angle depends on the weight of the cards before this one. With 5 selectable and 8
        // disabled cards the total is 9, so the 58.5 degrees give 6.5 after a selectable card and
        // 3.25 after a disabled one. An empty hand never reaches this division.
        const float angle = Lerp(startAngle, endAngle, weightBefore / totalWeight);
        const float a = Radians(angle);
        // An angle of 90 means an upright card in the middle; 117 gives a negative x, left of the
        // middle, and a rotation of 27.
        placements.push_back(
            {{radius * std::cos(a), centreHeight + radius * std::abs(std::sin(a)), 0.0f},
             std::clamp(angle, 0.0f, 180.0f) - 90.0f});
        weightBefore += canSelect ? kSelectableWeight : kDisabledWeight;
    }
    return placements;
}

FanCardsLayoutInputManager* FanCardsLayout::Input() const {
    return gameObject().GetComponent<FanCardsLayoutInputManager>();
}

std::vector<UICard*> FanCardsLayout::ActiveCardsUnder() const {
    std::vector<UICard*> cards;
    const platform::Transform& layout = transform();
    for (int i = 0; i < layout.childCount(); ++i) {
        const platform::GameObject& child = layout.GetChild(i).gameObject();
        if (!child.activeSelf())
            continue;
        if (UICard* card = child.GetComponent<UICard>())
            cards.push_back(card);
    }
    return cards;
}

void FanCardsLayout::Populate() {
    Utility::ConditionalDebugLog(FAN_LAYOUT_INFO, "RefreshCardsDisplay");
    std::vector<UICard*> cards = ActiveCardsUnder();
    FitCardsInLayout(cards);
    // The stable sort keeps cards that compare equal in their present child order, so they do not
    // swap places from one layout to the next.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const UICard* a, const UICard* b) { return a->CompareTo(*b) < 0; });
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->transform().SetSiblingIndex(static_cast<int>(i));
        cards[i]->transform().SetLocalScale({cardScale, cardScale, 1.0f});
    }
    _cards = std::move(cards);

    FanCardsLayoutInputManager* input = Input();
    if (input != nullptr)
        input->RefreshHitboxes(_cards);
    DistribuiteCards(_cards);
    if (input != nullptr)
        ScaleToHandSize(*input);
}

void FanCardsLayout::DistribuiteCards(const std::vector<UICard*>& cards) {
    std::vector<bool> selectable;
    selectable.reserve(cards.size());
    for (const UICard* card : cards)
        selectable.push_back(card->CanBeSelected);
    const std::vector<Placement> placements = Arrange(selectable);

    FanCardsLayoutInputManager* input = Input();
    const platform::RectTransform* area = platform::RectTransform::Find(gameObject());
    // Card positions are anchored to the middle of the layout's rectangle.
    const platform::Vector2 middle = area != nullptr ? area->rect().center() : platform::Vector2{};
    const float worldRotation = transform().eulerAngles().z;
    const float duration = TableTimings::T();
    // A glide may outlast the layout, so its callback holds a reference it can test rather than a
    // bare this. The event is raised once per card, not once per hand.
    const platform::ObjectRef<FanCardsLayout> self(this);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Placement& place = placements[i];
        if (input != nullptr) {
            const Vector3 local{middle.x + place.position.x, middle.y + place.position.y, 0.0f};
            input->PlaceHitbox(static_cast<int>(i), transform().TransformPoint(local),
                               worldRotation + place.rotation - kHitboxExtraTilt);
        }
        platform::RectTransform& rect = cards[i]->rectTransform();
        platform::TransformTweens::LocalRotate(rect, {0.0f, 0.0f, place.rotation}, duration / 4.0f);
        platform::UiTweens::AnchoredMove(rect, {place.position.x, place.position.y}, duration)
            .OnComplete([self] {
                if (FanCardsLayout* fan = self.Get())
                    fan->OnDistributeCardsComplete.Invoke();
            });
    }
    if (input == nullptr)
        return;
    if (UIDragController* drag = UIDragController::Instance())
        drag->SetDragAreaLowestBound(input->LowestCancelAreaHeight());
}

// A hand of 14 keeps scale 1 and one of 15 goes to 0.85. The hitbox layer gets the same scale over
// the same time, so the hitboxes stay over their cards while the size changes.
void FanCardsLayout::ScaleToHandSize(FanCardsLayoutInputManager& input) {
    platform::Tweens::Kill(transform(), true);
    const float scale =
        static_cast<int>(_cards.size()) > kCrowdedHandSize ? kCrowdedHandScale : 1.0f;
    platform::TransformTweens::Scale(transform(), {scale, scale, 1.0f}, kHandScaleSeconds);
    if (platform::GameObject* layer = input.HitboxLayer()) {
        platform::Tweens::Kill(layer->transform());
        platform::TransformTweens::Scale(layer->transform(), {scale, scale, 1.0f},
                                         kHandScaleSeconds);
    }
}

void FanCardsLayout::FitCardsInLayout(const std::vector<UICard*>& cards) {
    for (UICard* card : cards) {
        platform::RectTransform& rect = card->rectTransform();
        // New anchors must not move the card: it glides to its place from where it is.
        const Vector3 position = rect.localPosition();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetLocalPosition(position);
        rect.SetLocalScale({cardScale, cardScale, 1.0f});
    }
}

// Populate rebuilds the list from the children, so a card still active under the layout would come
// straight back. The card's running tweens are killed first, or they would go on pulling it
// towards its old place in the fan.
void FanCardsLayout::RemoveCard(UICard& card) {
    const auto held = std::find(_cards.begin(), _cards.end(), &card);
    if (held == _cards.end())
        return;
    platform::Tweens::Kill(card.gameObject());
    platform::Tweens::Kill(card.rectTransform());
    _cards.erase(held);
    Populate();
}

void FanCardsLayout::AddCard(UICard& card) {
    AddCards({&card});
}

void FanCardsLayout::AddCards(const std::vector<UICard*>& cards) {
    for (UICard* card : cards)
        card->transform().SetParent(&transform(), true);
    Populate();
}

// Answers from the list of the last Populate, not from the present children.
bool FanCardsLayout::Contains(const UICard& card) const {
    return std::find(_cards.begin(), _cards.end(), &card) != _cards.end();
}
