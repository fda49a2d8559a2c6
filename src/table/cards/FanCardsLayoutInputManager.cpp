/*
 * Keeps a growing pool of hitboxes in which hitbox i belongs to card i of the sorted hand, and
 * turns their pointer events into calls on one shared FanCardSelection. The fan first binds the
 * pool with RefreshHitboxes, then places each hitbox, then asks for the lowest cancel corner;
 * SetHitboxes has to come before all of these.
 */
#include "table/cards/FanCardsLayoutInputManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "table/cards/UICardFanLayoutHitbox.h"

void FanCardsLayoutInputManager::SetHitboxes(platform::ObjectTemplate hitboxTemplate,
                                             platform::GameObject& hitboxLayer) {
    // Hitboxes already made stay in the pool, so a new template or layer affects only those made
    // later.
    _hitboxTemplate = std::move(hitboxTemplate);
    _hitboxLayer = hitboxLayer;
}

void FanCardsLayoutInputManager::RefreshHitboxes(const std::vector<UICard*>& cards) {
    platform::GameObject* layer = _hitboxLayer.Get();
    if (layer == nullptr || !_hitboxTemplate) {
        platform::Log::Error(ToString() +
                             " has no hitboxes: call SetHitboxes before the fan lays out");
        return;
    }
    while (_hitboxes.size() < cards.size()) {
        platform::GameObject& made = platform::Instantiate(_hitboxTemplate, *layer);
        auto* hitbox = made.GetComponent<UICardFanLayoutHitbox>();
        if (hitbox == nullptr) {
            platform::Log::Error(ToString() +
                                 ": the hitbox template makes no UICardFanLayoutHitbox");
            platform::Destroy(made);
            // Giving up here also ends the loop: the pool has not grown, so another round would
            // fail in the same way for ever.
            return;
        }
        _hitboxes.emplace_back(hitbox);
    }
    // Hiding the whole pool first leaves the spares hidden, since SetUp shows only the ones in
    // use. With 10 hitboxes and 8 cards, the last two stay off.
    for (const auto& hitbox : _hitboxes) {
        if (hitbox)
            hitbox->gameObject().SetActive(false);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (UICardFanLayoutHitbox* hitbox = _hitboxes[i].Get())
            hitbox->SetUp(*this, *cards[i]);
    }
}

void FanCardsLayoutInputManager::PlaceHitbox(int index, platform::Vector3 position,
                                             float rotation) const {
    // The pool can be shorter than the hand when RefreshHitboxes gave up early, so an index
    // without a hitbox is ignored.
    if (index < 0 || index >= static_cast<int>(_hitboxes.size()))
        return;
    if (UICardFanLayoutHitbox* hitbox = _hitboxes[static_cast<std::size_t>(index)].Get())
        hitbox->SetPosition(position, rotation);
}

float FanCardsLayoutInputManager::LowestCancelAreaHeight() const {
    float lowest = std::numeric_limits<float>::max();
    for (const auto& hitbox : _hitboxes) {
        if (!hitbox || !hitbox->gameObject().activeInHierarchy())
            continue;
        // All four corners are compared because a tilted area can have its lowest point at either
        // end.
        for (const platform::Vector3& corner : hitbox->GetCorners())
            lowest = std::min(lowest, corner.y);
    }
    return lowest;
}

void FanCardsLayoutInputManager::OnTouchStart(UICardFanLayoutHitbox& hitbox) {
    _cardSelection.OnTouchedCard(&hitbox, true);
}

void FanCardsLayoutInputManager::OnTouchUp(UICardFanLayoutHitbox&) {
    _cardSelection.OnTouchLifted();
}

// A release and the end of a drag both count as lifting the finger, whichever hitbox reports them.
void FanCardsLayoutInputManager::OnTouchDragEnd(UICardFanLayoutHitbox&) {
    _cardSelection.OnTouchLifted();
}

void FanCardsLayoutInputManager::OnDragEnterCard(UICardFanLayoutHitbox& hitbox) {
    _cardSelection.OnTouchedCard(&hitbox, false);
}

void FanCardsLayoutInputManager::OnDragExitCard(UICardFanLayoutHitbox&) {
    _cardSelection.AbandonedCardsArea();
}

void FanCardsLayoutInputManager::OnDragEnterCancelArea() {
    _cardSelection.OnTouchedCancelArea();
}

// Leaving the cards is judged over whole frames, so the selection needs this call as well as the
// pointer events.
void FanCardsLayoutInputManager::Update() {
    _cardSelection.Update();
}
