#pragma once

#include <vector>

#include "engine/MulticastCallback.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "services/UtilityLogging.h"
#include "table/cards/ICardsLayout.h"

class FanCardsLayoutInputManager;

// A hand fanned on an arc of a circle, sorted by suit and rank; cards that cannot be
// chosen take half a step, so the playable ones stand apart. With an input manager on
// the same object (the human's hand) every card gets a hitbox, and the lowest corner of
// their cancel areas bounds where a drag may go. The layout sets its own scale (smaller
// for three-player hands): scale a parent to size the fan.
class FanCardsLayout : public platform::Component, public ICardsLayout {
public:
    // Where a card sits in the layout's local space (relative to the middle of its
    // rectangle), and its rotation (degrees).
    struct Placement {
        platform::Vector3 position;
        float rotation = 0.0f;
    };

    static inline Utility::ConditionalDebug FAN_LAYOUT_INFO{false, "FanCardsLayout"};

    // A hand of more cards than this (three players) is shown smaller, at that scale.
    static constexpr int kCrowdedHandSize = 14;
    static constexpr float kCrowdedHandScale = 0.85f;
    // A hitbox leans this many degrees further than its card.
    static constexpr float kHitboxExtraTilt = 5.0f;

    float minCardSeparation = 4.5f;
    float maxCardSeparation = 8.0f;
    float minCardOfsetY = -270.0f;
    float maxCardOfsetY = -240.0f;
    float radius = 240.0f;
    float cardScale = 1.0f;
    // Raised whenever a card reaches its place in the fan.
    MulticastCallback<> OnDistributeCardsComplete;

    void Populate() override;
    void RemoveCard(UICard& card) override;
    void AddCard(UICard& card);
    void AddCards(const std::vector<UICard*>& cards) override;
    bool Contains(const UICard& card) const;
    float CardsScale() const override { return cardScale; }

    // The views under the layout, sorted, as of the last Populate.
    const std::vector<UICard*>& cards() const { return _cards; }
    // The places of cards in sorted order; `selectable[i]` true gives card i a full step.
    std::vector<Placement> Arrange(const std::vector<bool>& selectable) const;

protected:
    virtual void FitCardsInLayout(const std::vector<UICard*>& cards);

private:
    FanCardsLayoutInputManager* Input() const;
    std::vector<UICard*> ActiveCardsUnder() const;
    void DistribuiteCards(const std::vector<UICard*>& cards);
    void ScaleToHandSize(FanCardsLayoutInputManager& input);

    std::vector<UICard*> _cards;
};
