#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/MulticastCallback.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "services/UtilityLogging.h"
#include "table/seats/CharacterExpression.h"

class BasePlayer;
class BotCharacterAnimator;
class Card;
class FanCardsLayout;
class HeartsAIBrain;
class ICardsLayout;
class PlayerScoreTracking;
class SummaryUIElement;
class TrickPlayerUI;
class UICard;
class UICardDropArea;
class UIController;

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

// A player's seat at the table: the hand's card views in a fan, the flights of played
// and passed cards, the won tricks' discard pile, the pass-direction arrow, the trick
// display and the seat's element of the round summary. A bot's seat; the human's is
// UIHumanPlayer.
class UIPlayer : public platform::Component {
public:
    // The scene objects a seat is made of; all but the arrow and the flyout source are
    // required.
    struct Parts {
        platform::GameObject* discardPile = nullptr;
        platform::GameObject* scoreFlyoutSource = nullptr;
        UICardDropArea* selectedTrickCardContainer = nullptr;
        FanCardsLayout* handContainer = nullptr;
        TrickPlayerUI* trickPlayerUI = nullptr;
        SummaryUIElement* roundSummaryElement = nullptr;
        platform::Image* arrow = nullptr;
        // Shows the player's name, when the seat has one.
        platform::Text* nameText = nullptr;
    };
    using CardsCallback = std::function<void(const std::vector<UICard*>&)>;

    static inline Utility::ConditionalDebug UI_PLAYER_INFO{false, "UIPlayer"};

    // Raised when the seat's summary animation is ready for the medal swap, and when its
    // medal has moved.
    MulticastCallback<> OnReadyToSwapMedals;
    MulticastCallback<> OnSwapMedalsComplete;

    // Set by the table scene before the seat wakes.
    void SetParts(const Parts& parts);

    // Where this player's score flyouts start.
    virtual platform::Vector3 ScoreFlyoutSource() const;
    virtual void SetUp(const BasePlayer& player, UIController& controller);
    void Reset();

    const BasePlayer* Player() const { return _player; }
    HeartsAIBrain* AIBrain() const { return _aiBrain.Get(); }
    ICardsLayout& CardsLayout() const;
    // The scale that makes a card under `space` look as large as this seat's fan cards.
    float CardScaleIn(const platform::Transform* space) const;
    FanCardsLayout& GetHandContainer() const { return *_handContainer; }
    TrickPlayerUI& GetTrickPlayerUI() const { return *_trickPlayerUI; }
    SummaryUIElement& GetMedalUI() const { return *_roundSummaryElement; }
    // The summary is built over the seats, after them: its element comes last.
    void SetSummaryElement(SummaryUIElement& element);
    UICardDropArea& SelectedTrickCardContainer() const { return *_selectedTrickCardContainer; }
    platform::GameObject& DiscardPile() const { return *_discardPile; }
    const std::vector<UICard*>& GetCards() const { return _uiCards; }
    // Throws std::logic_error "Player does not have the <card>" for a card not held.
    UICard& GetUICard(const Card& card) const;

    void AddCard(UICard& view);
    void RemoveCard(UICard& view);
    void ReturnCard(UICard& view);
    void PutCardInSelectedContainer(UICard& view) { AnimateCard(view); }

    // A dealt card arrives in the hand (from the deal animation).
    void ReceiveCardFromDeck(UICard& view);
    // Passing: this seat gives `cards` to `target` (origin is the giver, this seat).
    void GiveCards(const std::vector<const Card*>& cards, UIPlayer& target, UIPlayer& origin);
    virtual void AnimatePassingCards(const std::vector<UICard*>& cards, UIPlayer& receiver,
                                     UIPlayer& giver, CardsCallback callback);
    void ReceiveCards(const std::vector<UICard*>& views);
    // Flies a played card to this seat's trick slot; on landing the player's
    // OnDecisionMade runs.
    virtual void AnimateCard(UICard& view);
    // The winner's seat collects one card of the trick, played by `fromPlayer`; the
    // callback (when leadWinner >= 0) runs once the card is in the pile.
    void PutCardsInDiscardPile(const Card& card, UIPlayer& fromPlayer,
                               std::function<void(int)> callback, int leadWinner);
    void UpdateTrickUI(const PlayerScoreTracking& tracking);
    // The portrait's happy or sad face for `duration` seconds; other expressions, and
    // seats without a portrait, show nothing.
    virtual void UpdateAnimationState(CharacterExpression expression, float duration);
    void SetArrowDisplay(bool show);
    void OverwriteArrow(platform::Image& image);

    // The round summary's hooks.
    void SetSummaryUIElement(int round);
    void TriggerTextSummaryElementAnimation();
    void AnimateQueenToMedal();
    void SwapMedalsAnimation(SummaryUIElement& medalUI, int counter);
    void OnMedalSwaped();
    void CompleteMedalSwap();

protected:
    void Awake() override;

    virtual bool SetCardsButton() const { return false; }
    virtual void HandleAddedCard(UICard& view);
    virtual void HandleRemovedCard(UICard&) {}
    virtual void EnableCardBack(UICard& view);
    // Turns a passed card over on its way when the human gives or receives it.
    void AnimateFlip(UICard& view, UIPlayer& receiver);
    // Re-parents a flying card above the seats, keeping its place on screen.
    void LiftForFlight(UICard& view) const;
    // The played card is in the trick slot: the engine's trick goes on.
    void Landed(UICard& view);
    // Null for a card the seat does not hold.
    UICard* FindUICard(const Card& card) const;
    const platform::GameObject* ScoreFlyoutSourceObject() const { return _scoreFlyoutSource.Get(); }

private:
    const BasePlayer* _player = nullptr;
    // Found when the seat is set up; its character's name is the seat's.
    platform::ObjectRef<BotCharacterAnimator> characterAnimator;
    platform::ObjectRef<HeartsAIBrain> _aiBrain;
    platform::ObjectRef<platform::GameObject> _discardPile;
    platform::ObjectRef<platform::GameObject> _scoreFlyoutSource;
    platform::ObjectRef<UICardDropArea> _selectedTrickCardContainer;
    platform::ObjectRef<FanCardsLayout> _handContainer;
    std::vector<UICard*> _uiCards;
    platform::ObjectRef<TrickPlayerUI> _trickPlayerUI;
    platform::ObjectRef<SummaryUIElement> _roundSummaryElement;
    platform::ObjectRef<platform::Image> _arrow;
    platform::ObjectRef<platform::Text> _nameText;
    float _arrowStartingYPos = 0.0f;
    std::map<const Card*, UICard*> _cards;

    // The round summary's (UIPlayerSummary.cpp): the medal's total updates still to come
    // (the heart's, then the queen's) before the seat is ready for the medal swap.
    void OnMedalTextUpdated();
    int _summaryTextUpdatesLeft = 0;
};
