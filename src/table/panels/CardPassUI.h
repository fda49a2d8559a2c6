#pragma once

#include <optional>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "table/panels/CardPlayUI.h"

class UIPlayer;

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// The human's passing panel: three cards go into the pass slots, by a tap (the first
// free slot, or the slot used longest ago once all are full) or by a drop, and the
// button, shown while three are placed, sends them. It names and marks the bot that
// receives them.
class CardPassUI : public CardPlayUI {
public:
    // The scene objects of the panel, set before it wakes.
    struct Parts {
        platform::Button* passCardButton = nullptr;
        platform::Text* passCardButtonText = nullptr;
        // Shown over the hand while a card is dragged.
        platform::Image* cancelButton = nullptr;
        // In scene order.
        std::vector<UICardDropArea*> selectionAreas;
    };

    // While a card is dragged the cancel image shows at this alpha.
    static constexpr float kCancelAlphaWhileDragging = 0.7f;

    void SetParts(const Parts& parts);

    // The button's text and the receiving bot's arrow.
    void SetBotHumanGivesCardsTo(UIPlayer& bot);
    // Without a value the button shows exactly when the cards to pass are all placed.
    void RefreshPassCardButton(std::optional<bool> canConfirm = std::nullopt);
    void RefreshPassArrows(UIPlayer& bot);
    void RemovePassArrows();
    void OnConfirmPlayCardButton();
    static void PlayPlaceCardSound();

protected:
    void Awake() override;
    // Empties the slots and hides the button.
    void OnEnable() override;
    void OnDestroy() override;

    void ProcessSelectedCard(UICard& view) override;
    void ProcessPreSelectedCard(const CardSelectionInfo& info) override;
    void HooverCard(UICardDropArea& area, UICard& view) override;
    void OnDeselect(UICard& view) override;

private:
    // Where a tapped card goes: the first free slot, else the slot used longest ago, whose
    // card first goes back to the hand; null when no slot can take a card.
    UICardDropArea* SlotForTappedCard();
    void OnDragUpdated(const void* sender, const IEventInfo* info);

    platform::ObjectRef<platform::Button> _passCardButton;
    platform::ObjectRef<platform::Text> _passCardButtonText;
    platform::ObjectRef<platform::Image> _cancelButton;
    std::vector<UICardDropArea*> _selectionAreas;
    // Least recently used first.
    std::vector<UICardDropArea*> _selectionAreasSortedByUse;
};
