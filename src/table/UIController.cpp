/*
 * Answers engine events by driving the table's seats, panels, card animations and sounds. SetParts
 * supplies the parts, Initialize subscribes and registers the object as the current seat views,
 * and Destroy takes both back. The game start fills a map from player to seat; later handlers that
 * name a player find the seat through it, so the start has to come first. Handlers cast the event
 * record to the type they expect. The one piece of state carried between events, besides the map
 * and the bot list, is a round summary held until the moon's panel hides.
 */
#include "table/UIController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/BasePlayer.h"
#include "engine/CardsExchange.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/PassTurnResult.h"
#include "engine/RoundDescription.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/PassTurnInfo.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "engine/events/TrickWinnerInfo.h"
#include "game/HeartsGame.h"
#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "rules/RulesController.h"
#include "rules/TutorialProgress.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "table/TableAnimationLayer.h"
#include "table/cards/UICard.h"
#include "table/deal/CardsToDealUI.h"
#include "table/drag/UICardDropArea.h"
#include "table/effects/ShootingToTheMoonPanel.h"
#include "table/panels/CardPassUI.h"
#include "table/panels/TrickUI.h"
#include "table/seats/TrickPlayerUI.h"
#include "table/seats/UIHumanPlayer.h"
#include "table/summary/RoundSummaryPanel.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

namespace {

// Match size at which OnGameStart drops one of the bot seats.
constexpr int kThreePlayers = 3;
// The bot seat a three-player match leaves empty.
constexpr std::size_t kThirdBotSeat = 2;
// Selection limits given to the human's seat when a passing turn or a trick turn starts.
constexpr int kHumanPassCards = 3;
constexpr int kHumanPlayCards = 1;
// How long a bot's face shows what the score trackers tell it.
constexpr float kExpressionSeconds = 2.0f;

}  // namespace

// The bot list is copied, so OnGameStart can shorten it without touching the caller's parts. Its
// entries are plain pointers, unlike the other parts, so those seats must live as long as they are
// used here.
void UIController::SetParts(const Parts& parts) {
    cardPassingUI = parts.cardPassingUI;
    trickTurnUI = parts.trickTurnUI;
    _humanPlayer = parts.humanPlayer;
    _botPlayers = parts.botPlayers;
    _roundSummaryPanel = parts.roundSummaryPanel;
    _shootingToTheMoonPanel = parts.shootingToTheMoonPanel;
    _heartBrokenPanel = parts.heartBrokenPanel;
    cardsToDealUI = parts.cardsToDealUI;
    _rules = parts.rules;
}

void UIController::Initialize() {
    Subscribe(true);
    IPlayerSeatViews::SetCurrent(this);
}

void UIController::Destroy() {
    // Withdraws only its own registration: if another object has become current since, that one
    // stays.
    if (&IPlayerSeatViews::Current() == this)
        IPlayerSeatViews::SetCurrent(nullptr);
    Subscribe(false);
    // While a summary is held, the moon's panel has a callback bound to this object, which must
    // not outlive it.
    if (_summaryHeld && _shootingToTheMoonPanel)
        _shootingToTheMoonPanel->OnPanelHidden.Unsubscribe(
            MulticastCallback<>::Callback::Bind<&UIController::OpenHeldRoundSummary>(this));
}

// One table serves both directions, so a handler added here is also removed by Destroy.
void UIController::Subscribe(bool subscribe) {
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::GAME_START, EventCallback::Bind<&UIController::OnGameStart>(this)},
            {EventsIDs::NEW_ROUND_START, EventCallback::Bind<&UIController::OnNewRoundStart>(this)},
            {EventsIDs::ON_CARD_PASS_TURN_START,
             EventCallback::Bind<&UIController::OnPassTurnStart>(this)},
            {EventsIDs::ON_CARD_PASS_TURN_END,
             EventCallback::Bind<&UIController::OnPassTurnEnd>(this)},
            {EventsIDs::ON_MARK_PLAYABLE_CARDS,
             EventCallback::Bind<&UIController::OnMarkSelectableCards>(this)},
            {EventsIDs::ON_TRICK_TURN_START,
             EventCallback::Bind<&UIController::OnTrickTurnStart>(this)},
            {EventsIDs::ON_TRICK_CARD_PLAYED,
             EventCallback::Bind<&UIController::OnTrickCardPlayed>(this)},
            {EventsIDs::ON_TRICK_TURN_END,
             EventCallback::Bind<&UIController::OnTrickTurnEnd>(this)},
            {EventsIDs::ON_ROUND_RESULTS,
             EventCallback::Bind<&UIController::OnHandCompleted>(this)},
            {EventsIDs::ON_SHOOTING_TO_THE_MOON,
             EventCallback::Bind<&UIController::OnShootingToTheMoon>(this)},
            {EventsIDs::ON_HEART_BROKEN, EventCallback::Bind<&UIController::OnHeartBroken>(this)},
            {EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE,
             EventCallback::Bind<&UIController::PutCardsInDiscardPile>(this)},
            {EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD,
             EventCallback::Bind<&UIController::HighlightTrickWinnerCard>(this)},
        });
}

const HeartsGame* UIController::Game() const {
    // The game announces its start while it is being made, before the match controller
    // holds it: it is looked up when needed.
    if (!MatchController::IsAvailable())
        return nullptr;
    return MatchController::Instance()->Game();
}

int UIController::CurrentRound() const {
    const HeartsGame* game = Game();
    return game != nullptr ? game->RounsCounter() : 0;
}

// The lookup for callers that can do without a seat, such as the score trackers' requests at the
// end; GetUIPlayer turns the same null into an exception.
UIPlayer* UIController::FindUIPlayer(const BasePlayer& player) const {
    const auto found = UIPlayerFromBasePlayer.find(&player);
    return found == UIPlayerFromBasePlayer.end() ? nullptr : found->second;
}

UIPlayer& UIController::GetUIPlayer(const BasePlayer& player) const {
    UIPlayer* seat = FindUIPlayer(player);
    if (seat == nullptr)
        throw std::logic_error("Could find UIPlayer for " + player.Name() + " ");
    return *seat;
}

std::vector<UICardDropArea*> UIController::GetCardDropAreas() const {
    return UICardDropArea::ActiveAreas();
}

void UIController::MoveToAnimationLayer(platform::Transform& transform) {
    // With no layer available the object keeps its present parent.
    if (TableAnimationLayer* layer = TableAnimationLayer::Instance())
        layer->MoveToAnimationLayer(transform);
}

// Binds a player to a seat and gives the seat its deck. The map is keyed by the player's address:
// a second call for the same player replaces the seat, and the entry is good only while that
// player object lives. cardsToDealUI is used unchecked, so SetParts must have supplied it.
void UIController::InitUIPlayer(const BasePlayer& player, UIPlayer& seat) {
    seat.SetUp(player, *this);
    UIPlayerFromBasePlayer[&player] = &seat;
    cardsToDealUI->InstantiateDeck(player, seat);
}

void UIController::AnimateDeal(const GameEventInfo* info) {
    // The game's start is announced while the game is being made: the record tells the
    // hand then.
    const HeartsGame* game = Game();
    // The running game's counter comes first, then the round in the record, then 1 when neither is
    // there.
    const int round = game != nullptr   ? game->RounsCounter()
                      : info != nullptr ? info->CurrentRound
                                        : 1;
    cardsToDealUI->AnimateDeal(round);
}

void UIController::OnGameStart(const void*, const IEventInfo* info) {
    // The bots come as left, top, right, so erasing index 2 removes the right one and leaves
    // indices 0 and 1. The size check keeps the erase in range and leaves a list already down to
    // two alone.
    if (_rules && _rules->players_Amount() == kThreePlayers && _botPlayers.size() > kThirdBotSeat)
        _botPlayers.erase(_botPlayers.begin() + kThirdBotSeat);
    const auto* game = dynamic_cast<const GameEventInfo*>(info);
    if (game != nullptr) {
        Utility::ConditionalDebugLog(UI_INFO, "------ GAME STARTED ------");
        // The first player takes the human's seat, so four players need three bots. An empty list
        // is handled apart because size() - 1 is unsigned and would wrap to a huge number.
        const std::size_t bots = game->Players.empty() ? 0 : game->Players.size() - 1;
        // Binding is all or nothing: with too few bot seats no player is bound, and the index i -
        // 1 below stays in range.
        if (_botPlayers.size() >= bots) {
            for (std::size_t i = 0; i < game->Players.size(); ++i)
                InitUIPlayer(*game->Players[i], i == 0 ? *_humanPlayer : *_botPlayers[i - 1]);
        }
    }
    // Runs for a record of another type too; game is null then and AnimateDeal takes the round
    // from elsewhere.
    AnimateDeal(game);
}

void UIController::OnNewRoundStart(const void*, const IEventInfo* info) {
    const auto* game = dynamic_cast<const GameEventInfo*>(info);
    if (game == nullptr)
        return;
    Utility::ConditionalDebugLog(UI_INFO, "------ NEW ROUND_START ------");
    // The players keep the seats bound at the game start, and only the set-up and the decks are
    // renewed. A player who is not in the map makes GetUIPlayer throw.
    for (const BasePlayer* player : game->Players) {
        UIPlayer& seat = GetUIPlayer(*player);
        seat.SetUp(*player, *this);
        cardsToDealUI->InstantiateDeck(*player, seat);
    }
    AnimateDeal(game);
}

void UIController::OnPassTurnStart(const void*, const IEventInfo* info) {
    Utility::ConditionalDebugLog(UI_INFO, "------ PASS_TURN_START ------");
    // Set ahead of the checks, so the human may pick three cards even if there is no panel to
    // show.
    _humanPlayer->SetMaxCardSelection(kHumanPassCards);
    const auto* pass = dynamic_cast<const PassTurnInfo*>(info);
    if (!cardPassingUI || pass == nullptr)
        return;
    cardPassingUI->Show(*_humanPlayer);
    // Find gives a pointer to the stored player pointer, hence the double dereference. When it
    // gives null, no receiver is set on the panel.
    if (const BasePlayer* const* receiver = pass->ExchangesFromTo.Find(_humanPlayer->Player()))
        cardPassingUI->SetBotHumanGivesCardsTo(GetUIPlayer(**receiver));
}

void UIController::OnPassTurnEnd(const void*, const IEventInfo* info) {
    Utility::ConditionalDebugLog(UI_INFO, "------ PASS_TURN_END ------");
    const auto* result = dynamic_cast<const PassTurnResultInfo*>(info);
    // The exchanges are optional: without them no card moves and no sound plays, but the panel
    // below still closes.
    if (result != nullptr && result->CardsExchanged != nullptr) {
        SoundManager::PlaySoundAndForget(SoundNames::CARD_FLIP);
        for (const CardsExchange& exchange : result->CardsExchanged->Exchanges) {
            UIPlayer& giver = GetUIPlayer(*exchange.From);
            // Copied into a vector of read-only card pointers, the form in which the cards are
            // handed to the seat.
            const std::vector<const Card*> cards(exchange.Cards.begin(), exchange.Cards.end());
            giver.GiveCards(cards, GetUIPlayer(*exchange.To), giver);
        }
    }
    if (cardPassingUI)
        cardPassingUI->Hide();
}

void UIController::OnMarkSelectableCards(const void*, const IEventInfo* info) {
    // A record of another type leaves the cards marked as they were.
    if (const auto* marked = dynamic_cast<const TrickTurnInfo*>(info))
        _humanPlayer->SetSelectableCards(*marked);
}

void UIController::OnTrickTurnStart(const void*, const IEventInfo* info) {
    const auto* start = dynamic_cast<const TrickTurnStartInfo*>(info);
    // The golden opponent is worth pointing out once the first hand has shown the table.
    if (start != nullptr && start->CurrentRoundDescription != nullptr &&
        start->CurrentRoundDescription->RoundIndex != 0)
        PointOutGoldenPlayer();
    Utility::ConditionalDebugLog(UI_INFO, "------ TRICK_TURN_START ------");
    // Brings the limit back to one card after a passing turn has allowed three.
    _humanPlayer->SetMaxCardSelection(kHumanPlayCards);
    if (trickTurnUI)
        trickTurnUI->Show(*_humanPlayer);
}

void UIController::PointOutGoldenPlayer() {
    // Checked first, so a user who has completed this tutorial costs no search through the seats.
    // Nothing in this method marks it completed.
    if (TutorialProgress::IsCompleted(TutorialMoments::FirstTimeGoldenPlayer) ||
        !InGameFtueManager::IsAvailable())
        return;
    // The first golden bot in seat order is taken; a seat with no player bound yet is passed over.
    const auto golden = std::find_if(_botPlayers.begin(), _botPlayers.end(), [](UIPlayer* seat) {
        return seat->Player() != nullptr && seat->Player()->IsGoldenOpponent();
    });
    if (golden == _botPlayers.end())
        return;
    // Requested only after a golden bot is found, so the tutorial is not asked for with nobody to
    // point at. The request can also give no panel.
    if (InGameFtue* panel = InGameFtueManager::Instance()->RequestGameTuttorial(
            TutorialMoments::FirstTimeGoldenPlayer))
        panel->SetGoldenPlayer((*golden)->GetTrickPlayerUI().gameObject());
}

void UIController::OnTrickCardPlayed(const void*, const IEventInfo* info) {
    const auto* play = dynamic_cast<const CardTrickPlay*>(info);
    if (play == nullptr)
        return;
    // Passed as a lambda, so the strings are joined only if the logger calls it.
    Utility::ConditionalDebugLog(UI_INFO, [play] {
        return "------ TRICK_TURN_PLAY " + play->PlayedBy->Name() + ":" +
               play->CardPlayed->ToString() + " ------";
    });
    // The card's view is looked up in the seat of the player who played it, so that player must
    // already be bound.
    UIPlayer& seat = GetUIPlayer(*play->PlayedBy);
    seat.AnimateCard(seat.GetUICard(*play->CardPlayed));
}

void UIController::OnTrickTurnEnd(const void*, const IEventInfo*) {
    Utility::ConditionalDebugLog(UI_INFO, "------ TRICK_TURN_END ------");
    if (trickTurnUI)
        trickTurnUI->Hide();
}

void UIController::HighlightTrickWinnerCard(const void*, const IEventInfo* info) {
    const auto* winner = dynamic_cast<const TrickWinnerInfo*>(info);
    if (winner == nullptr || winner->TrickWinner == nullptr)
        return;
    // The card to highlight is the one the winner has selected; with none selected there is
    // nothing to animate.
    const Card* card = winner->TrickWinner->SelectedCard();
    if (card == nullptr)
        return;
    // The engine's callback and the winner's index go along with the animation instead of being
    // used here.
    GetUIPlayer(*winner->TrickWinner)
        .GetUICard(*card)
        .AnimateHighlightTrickWinner(winner->AnimationCallBack, winner->WinnerIndex);
}

void UIController::PutCardsInDiscardPile(const void*, const IEventInfo* info) {
    const auto* result = dynamic_cast<const CardTrickResult*>(info);
    if (result == nullptr || result->Winner == nullptr)
        return;
    Utility::ConditionalDebugLog(UI_INFO, "------ PUT CARDS IN DISCARD PILE ------");
    UIPlayer& winnerSeat = GetUIPlayer(*result->Winner);
    // The winner's trick display is updated before the cards are set moving, so it does not wait
    // for them to land.
    winnerSeat.UpdateTrickUI(result->Winner->PlayerScoreTracking());
    SoundManager::PlaySoundAndForget(SoundNames::CARDS_TO_WINNER);
    // Only the last card carries the engine's callback: it lands last.
    std::size_t entry = 0;
    for (const auto& [player, card] : result->CardsPlayed) {
        // The entry count starts at 1: with four cards, entries 1 to 3 get a null callback and
        // index -1, and entry 4 gets the engine's callback and the lead player's index.
        const bool last = ++entry == result->CardsPlayed.Size();
        winnerSeat.PutCardsInDiscardPile(*card, GetUIPlayer(*player),
                                         last ? result->TweenCallback : nullptr,
                                         last ? result->LeadPlayerIndex : -1);
    }
    // The end of the trick turn hides this panel too, so whichever event comes first closes it.
    if (trickTurnUI)
        trickTurnUI->Hide();
}

// Opens the summary at once, or keeps its players until the moon's panel hides. The choice rests
// on whether that panel is active at this moment, so a moon event has to be handled before the
// results for the summary to wait.
void UIController::OnHandCompleted(const void*, const IEventInfo* info) {
    const auto* results = dynamic_cast<const GameEventInfo*>(info);
    if (results == nullptr)
        return;
    // The summary must not open over the moon's panel.
    ShootingToTheMoonPanel* moon = _shootingToTheMoonPanel.Get();
    if (moon == nullptr || !moon->gameObject().activeInHierarchy()) {
        OpenRoundSummary(results->Players);
        return;
    }
    _heldSummaryPlayers = results->Players;
    // Results that arrive while a summary is already waiting replace its players, and the flag
    // keeps the callback from being added a second time.
    if (!_summaryHeld)
        moon->OnPanelHidden.Subscribe(
            MulticastCallback<>::Callback::Bind<&UIController::OpenHeldRoundSummary>(this));
    _summaryHeld = true;
}

// Unsubscribes before opening, so a later hiding of the panel does not bring up an old summary.
// With the flag cleared, the next held summary can subscribe again and Destroy has nothing left to
// remove.
void UIController::OpenHeldRoundSummary() {
    if (_shootingToTheMoonPanel)
        _shootingToTheMoonPanel->OnPanelHidden.Unsubscribe(
            MulticastCallback<>::Callback::Bind<&UIController::OpenHeldRoundSummary>(this));
    _summaryHeld = false;
    OpenRoundSummary(_heldSummaryPlayers);
}

// Making the panel active is also what tells OnHandCompleted to hold the summary back.
void UIController::OnShootingToTheMoon(const void*, const IEventInfo*) {
    if (_shootingToTheMoonPanel)
        _shootingToTheMoonPanel->gameObject().SetActive(true);
}

void UIController::OnHeartBroken(const void*, const IEventInfo*) {
    if (platform::GameObject* panel = _heartBrokenPanel.Get())
        panel->SetActive(true);
}

void UIController::OpenRoundSummary(const std::vector<const BasePlayer*>& players) {
    if (!_roundSummaryPanel)
        return;
    _roundSummaryPanel->gameObject().SetActive(true);
    // The seats follow the order of the players in the results, and a player without a seat
    // throws.
    std::vector<UIPlayer*> seats;
    seats.reserve(players.size());
    for (const BasePlayer* player : players)
        seats.push_back(&GetUIPlayer(*player));
    // With no game known the panel gets round 0 and the hand does not count as the last.
    const HeartsGame* game = Game();
    _roundSummaryPanel->SetPanel(seats, CurrentRound(), game != nullptr && game->IsLastRound());
}

std::optional<platform::Vector3> UIController::ScoreFlyoutSource(const BasePlayer& player) const {
    const UIPlayer* seat = FindUIPlayer(player);
    // A player without a seat gives an empty result here, not an exception, so the caller has to
    // check for it.
    if (seat == nullptr)
        return std::nullopt;
    return seat->ScoreFlyoutSource();
}

// The expression requests ignore a player without a seat; otherwise the face is set for
// kExpressionSeconds.
void UIController::ShowSadExpression(const BasePlayer& player) {
    if (UIPlayer* seat = FindUIPlayer(player))
        seat->UpdateAnimationState(CharacterExpression::Sad, kExpressionSeconds);
}

void UIController::ShowHappyExpression(const BasePlayer& player) {
    if (UIPlayer* seat = FindUIPlayer(player))
        seat->UpdateAnimationState(CharacterExpression::Happy, kExpressionSeconds);
}

// Makes the same update as the collecting of a trick, on request and from the player's own score
// tracking, with no cards moved.
void UIController::RefreshTrickCounter(const BasePlayer& player) {
    if (UIPlayer* seat = FindUIPlayer(player))
        seat->UpdateTrickUI(player.PlayerScoreTracking());
}
