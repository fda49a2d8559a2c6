#pragma once

#include "platform/core/ObjectRef.h"

class UICard;
class UICardDropArea;

// The one raised (pre-selected) card of an open panel.
class UICardSelectionController {
public:
    UICard* PreselectedCard() const { return _preselected.Get(); }
    bool HasACardBeenPreselected() const { return _preselected.IsAlive(); }
    bool IsPreSelectedCard(const UICard& card) const;

    void PreSelectCard(UICard& card);
    // Confirms `card` for `targetArea` (null: the panel chooses): "OnCardPreSelectionConfirmed".
    void SelectCard(UICard& card, UICardDropArea* targetArea);
    // "OnCardSwap" with the old pre-selected card and `card`.
    void SwapCard(UICard& card);
    void DropPreSelection();
    void DeselectCard(UICard&) {}

private:
    platform::ObjectRef<UICard> _preselected;
};
