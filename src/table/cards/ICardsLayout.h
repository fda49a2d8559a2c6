#pragma once

#include <vector>

class UICard;

// How a seat lays out the card views of its hand.
class ICardsLayout {
public:
    virtual ~ICardsLayout() = default;

    // Lays out every active card view under the layout again.
    virtual void Populate() = 0;
    // Takes a view out of the layout (the caller has re-parented it away).
    virtual void RemoveCard(UICard& card) = 0;
    // Re-parents the views under the layout and lays the hand out again.
    virtual void AddCards(const std::vector<UICard*>& cards) = 0;
    virtual float CardsScale() const = 0;

protected:
    ICardsLayout() = default;
    ICardsLayout(const ICardsLayout&) = default;
    ICardsLayout& operator=(const ICardsLayout&) = default;
};
