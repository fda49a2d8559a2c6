#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class UICard;

namespace platform {
class RectTransform;
}

// A place the human can put a card: a pass slot, the play slot, or the hand. Areas the
// human must not target (the bots' trick slots) are made with canBeUsedByPlayer off.
class UICardDropArea : public platform::Component {
public:
    using SoundCallback = std::function<void()>;

    // Every active area of the loaded scenes, in scene order.
    static std::vector<UICardDropArea*> ActiveAreas();

    void SetCanBeUsedByPlayer(bool canBeUsed) { _canBeUsedByPlayer = canBeUsed; }
    bool canBeUsedByPlayer() const { return _canBeUsedByPlayer; }
    bool isBusy() const { return _isBusy; }
    UICard* uiCard() const { return _uiCard.Get(); }

    virtual bool IsOccupied() const;
    // Puts the card in place at once.
    virtual void AttachCard(UICard& card);
    // Flies the card into place.
    virtual void HoverCard(UICard& card, SoundCallback soundCallback);
    virtual bool CanAttachCard() const;
    virtual bool Contains(const UICard& card) const;
    // The held card, which is forgotten; null when empty.
    UICard* DetachCard();

    // The card's scale that fits it in this area.
    float GetRectScale(const platform::RectTransform& cardRect) const;
    platform::RectTransform& rectTransform() const;

protected:
    void AnimateCardHoveringToContainer(UICard& card, UICardDropArea& target,
                                        SoundCallback soundCallback);
    void Hold(UICard* card);

private:
    bool _canBeUsedByPlayer = true;
    bool _isBusy = false;
    platform::ObjectRef<UICard> _uiCard;
};
