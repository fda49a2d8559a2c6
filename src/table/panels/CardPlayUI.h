#pragma once

#include <optional>
#include <vector>

#include "cards/CardList.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "services/UtilityLogging.h"
#include "table/drag/UICardSelectionController.h"

class IEventInfo;
class UICard;
class UICardDropArea;
class UIHumanPlayer;
struct CardSelectionInfo;

// A panel that turns the human's touches into the engine's decision
// ("CardsSelectedCompleted"): it listens to the table's card events only while shown,
// keeps the chosen card views in the order they were chosen, and moves a dropped card
// between the hand and the panel's slots. What a choice does is the panel's own.
class CardPlayUI : public platform::Component {
public:
    static inline Utility::ConditionalDebug CARD_PLAY_UI_INFO{false, "CardPlayUI"};

    // Opens the panel for the human, who may choose its MaxCardSelection cards.
    void Show(UIHumanPlayer& humanSeat);
    void Hide();

    // The engine cards of the chosen views, in choice order.
    CardList GetSelectedCards() const;
    const std::vector<UICard*>& SelectedUICards() const { return _selectedUICards; }

protected:
    void OnDestroy() override;

    // A view was chosen (it is already in the list).
    virtual void ProcessSelectedCard(UICard& view) = 0;
    // The human confirmed a card without saying where it goes (a tap), or for an area.
    virtual void ProcessPreSelectedCard(const CardSelectionInfo& info) = 0;
    // Flies a dropped card into the area that took it.
    virtual void HooverCard(UICardDropArea& area, UICard& view) = 0;
    // A chosen view went back to the hand.
    virtual void OnDeselect(UICard& view);
    virtual void OnCardDroppedInContainer(const void* sender, const IEventInfo* info);

    void OnSelect(UICard& view);
    // Dispatches "CardsSelectedCompleted" with the chosen cards.
    void SendSelectedCards();
    // Above the seats and the panels, keeping its place on screen.
    static void MoveToAnimationLayer(UICard& view);
    static void PlayDeselectCardSound();

    int cardsToSelect() const { return _cardsToSelect; }
    UIHumanPlayer& human() const { return *_human; }

private:
    void Subscribe(bool subscribe);
    // The card goes back into the human's fan.
    void ReturnToHand(UICard& view);
    bool IsSelected(const UICard& view) const;
    void OnCardTap(const void* sender, const IEventInfo* info);
    void OnCardContainerTap(const void* sender, const IEventInfo* info);
    void OnCardSwap(const void* sender, const IEventInfo* info);
    void OnCardPreSelectionConfirmed(const void* sender, const IEventInfo* info);
    void OnCardsSelectedCompleted(const void* sender, const IEventInfo* info);

    int _cardsToSelect = 0;
    std::vector<UICard*> _selectedUICards;
    std::optional<UICardSelectionController> _cardSelectionController;
    platform::ObjectRef<UIHumanPlayer> _human;
    bool _subscribed = false;
};
