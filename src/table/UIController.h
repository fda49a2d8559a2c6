#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "rules/IPlayerSeatViews.h"
#include "services/SceneSingleton.h"
#include "services/UtilityLogging.h"

class BasePlayer;
class CardPassUI;
class CardsToDealUI;
class HeartsGame;
struct GameEventInfo;
class IEventInfo;
class RoundSummaryPanel;
class RulesController;
class ShootingToTheMoonPanel;
class TrickUI;
class UICardDropArea;
class UIHumanPlayer;
class UIPlayer;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Turns the engine's events into what the table shows: binds each player to a seat,
// starts every deal, opens and closes the human's passing and playing panels, flies the
// played cards, collects each trick into its winner's pile, raises the broken-hearts and
// moon panels and opens the round summary (after the moon's panel has gone).
// It decides nothing; the engine waits for the reports its animations send back. Its
// object is the table's animation layer: cards in flight are drawn above everything.
// It also stands for the seats where the score trackers ask for them.
class UIController : public SceneSingleton<UIController>, public IPlayerSeatViews {
public:
    // The scene's parts, set before the controller wakes.
    struct Parts {
        CardPassUI* cardPassingUI = nullptr;
        TrickUI* trickTurnUI = nullptr;
        UIHumanPlayer* humanPlayer = nullptr;
        // In seat order after the human: left, top, right.
        std::vector<UIPlayer*> botPlayers;
        RoundSummaryPanel* roundSummaryPanel = nullptr;
        ShootingToTheMoonPanel* shootingToTheMoonPanel = nullptr;
        platform::GameObject* heartBrokenPanel = nullptr;
        CardsToDealUI* cardsToDealUI = nullptr;
        RulesController* rules = nullptr;
    };

    static inline Utility::ConditionalDebug UI_INFO{false, "UIController"};

    void SetParts(const Parts& parts);

    UIHumanPlayer& HumanPlayer() const { return *_humanPlayer; }
    const std::vector<UIPlayer*>& BotPlayers() const { return _botPlayers; }
    // The game's hand counter; 0 while no game is known.
    int CurrentRound() const;

    // Throws std::logic_error "Could find UIPlayer for <name> " for a player without a seat.
    UIPlayer& GetUIPlayer(const BasePlayer& player) const;
    // Every active drop area of the loaded scenes (UICardDropArea::ActiveAreas).
    std::vector<UICardDropArea*> GetCardDropAreas() const;
    // Re-parents the object to the animation layer (TableAnimationLayer, on the same
    // object), on top, keeping its place on screen.
    void MoveToAnimationLayer(platform::Transform& transform);
    void InitUIPlayer(const BasePlayer& player, UIPlayer& seat);

    // IPlayerSeatViews.
    std::optional<platform::Vector3> ScoreFlyoutSource(const BasePlayer& player) const override;
    void ShowSadExpression(const BasePlayer& player) override;
    void ShowHappyExpression(const BasePlayer& player) override;
    void RefreshTrickCounter(const BasePlayer& player) override;

protected:
    void Initialize() override;
    void Destroy() override;

private:
    void Subscribe(bool subscribe);
    // The running game; null before it exists.
    const HeartsGame* Game() const;
    UIPlayer* FindUIPlayer(const BasePlayer& player) const;
    void AnimateDeal(const GameEventInfo* info);
    void OpenRoundSummary(const std::vector<const BasePlayer*>& players);
    // The summary held back while the moon's panel shows; runs once, when it hides.
    void OpenHeldRoundSummary();
    // The golden opponent's tutorial, when the user has not seen it and a bot is golden.
    void PointOutGoldenPlayer();

    void OnGameStart(const void* sender, const IEventInfo* info);
    void OnNewRoundStart(const void* sender, const IEventInfo* info);
    void OnPassTurnStart(const void* sender, const IEventInfo* info);
    void OnPassTurnEnd(const void* sender, const IEventInfo* info);
    void OnMarkSelectableCards(const void* sender, const IEventInfo* info);
    void OnTrickTurnStart(const void* sender, const IEventInfo* info);
    void OnTrickCardPlayed(const void* sender, const IEventInfo* info);
    void OnTrickTurnEnd(const void* sender, const IEventInfo* info);
    void OnHandCompleted(const void* sender, const IEventInfo* info);
    void OnShootingToTheMoon(const void* sender, const IEventInfo* info);
    void OnHeartBroken(const void* sender, const IEventInfo* info);
    void PutCardsInDiscardPile(const void* sender, const IEventInfo* info);
    void HighlightTrickWinnerCard(const void* sender, const IEventInfo* info);

    platform::ObjectRef<CardPassUI> cardPassingUI;
    platform::ObjectRef<TrickUI> trickTurnUI;
    platform::ObjectRef<UIHumanPlayer> _humanPlayer;
    std::vector<UIPlayer*> _botPlayers;
    platform::ObjectRef<RoundSummaryPanel> _roundSummaryPanel;
    platform::ObjectRef<ShootingToTheMoonPanel> _shootingToTheMoonPanel;
    platform::ObjectRef<platform::GameObject> _heartBrokenPanel;
    // The hand's results, in the engine's order, while the summary waits for the moon.
    std::vector<const BasePlayer*> _heldSummaryPlayers;
    bool _summaryHeld = false;
    platform::ObjectRef<CardsToDealUI> cardsToDealUI;
    platform::ObjectRef<RulesController> _rules;
    std::map<const BasePlayer*, UIPlayer*> UIPlayerFromBasePlayer;
};
