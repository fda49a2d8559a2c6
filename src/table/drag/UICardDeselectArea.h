#pragma once

#include "platform/core/ObjectRef.h"
#include "table/drag/UICardDropArea.h"

class FanCardsLayout;
class UIHumanPlayer;

// The human's hand as a drop area: a card dropped here goes back into the fan. It is
// never occupied, and contains every card of the fan.
class UICardDeselectArea : public UICardDropArea {
public:
    // Set by the table scene before the area is enabled.
    void SetHuman(UIHumanPlayer& human, FanCardsLayout& fan);
    // The hand alone, with no seat to register with.
    void SetFan(FanCardsLayout& fan);

    bool IsOccupied() const override { return false; }
    bool CanAttachCard() const override { return canBeUsedByPlayer(); }
    bool Contains(const UICard& card) const override;
    void AttachCard(UICard& card) override;
    void HoverCard(UICard& card, SoundCallback soundCallback) override;

protected:
    // Registers itself as the human seat's deselection area.
    void OnEnable() override;

private:
    platform::ObjectRef<UIHumanPlayer> _human;
    platform::ObjectRef<FanCardsLayout> _fan;
};
