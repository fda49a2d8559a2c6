/*
 * Connects the human player to the table through the event bus. Requests for cards go out as
 * ON_MARK_PLAYABLE_CARDS, and the chosen cards come back through ON_CARDS_SELECTION_COMPLETED to
 * BasePlayer::OnCardsSelected. The constructor also links the player's score tracker with the
 * score controller.
 */
#include "engine/HumanPlayer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "cards/Card.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/TrickTurnInfo.h"
#include "rules/HumanPlayerScoreTraking.h"
#include "rules/ScoreController.h"
#include "services/HapticsManager.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"

namespace {

// Passed to BasePlayer as the tracker factory; the casts in HumanScoreTracking() rely on it making
// this exact type.
std::unique_ptr<PlayerScoreTracking> MakeHumanPlayerScoreTraking(
    const RulesController& rulesController, const BasePlayer& player) {
    return std::make_unique<HumanPlayerScoreTraking>(rulesController, player);
}

// Without user data the tutorial could never be stored as seen, so it is not shown.
bool TwoOfClubsTutorialSeen() {
    const UserData* userData = UserDataManager::UserDataInstance();
    return userData == nullptr || userData->completedFTUI_FirstTwoOfClubs();
}

bool HoldsTwoOfClubs(const CardList& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [](const Card* card) { return card->IsCard(Rank::Two, Suit::Clubs); });
}

}  // namespace

HumanPlayer::HumanPlayer(const RulesController& rulesController, std::string name,
                         ScoreController& scoreController)
    : BasePlayer(rulesController, std::move(name), &MakeHumanPlayerScoreTraking) {
    // The destructor must bind the same method and receiver, because the bus removes a callback by
    // equality.
    EventSystemHandler::Instance().SubscribeToEvent(
        EventsIDs::ON_CARDS_SELECTION_COMPLETED,
        EventCallback::Bind<&BasePlayer::OnCardsSelected>(this));
    HumanPlayerScoreTraking& tracker = HumanScoreTracking();
    tracker.SetScoreController(scoreController);
    scoreController.ConnectPlayerScoreTraking(&tracker);
}

HumanPlayer::~HumanPlayer() {
    EventSystemHandler::Instance().UnsubscribeToEvent(
        EventsIDs::ON_CARDS_SELECTION_COMPLETED,
        EventCallback::Bind<&BasePlayer::OnCardsSelected>(this));
}

HumanPlayerScoreTraking& HumanPlayer::HumanScoreTracking() {
    return static_cast<HumanPlayerScoreTraking&>(PlayerScoreTracking());
}

const HumanPlayerScoreTraking& HumanPlayer::HumanScoreTracking() const {
    return static_cast<const HumanPlayerScoreTraking&>(PlayerScoreTracking());
}

// Passes false for the tutorial, which belongs to tricks only.
void HumanPlayer::RequestThreeCards() {
    if (const HapticsManager* haptics = HapticsManager::Instance())
        haptics->MediumImpactVibration();
    MarkPlayableCards(Cards(), false);
}

void HumanPlayer::HandleTrickCards(const CardList& cards,
                                   const RoundDescription& roundDescription) {
    // Compares addresses, not contents: only the hand list itself is followed live as it changes.
    // Any other list, even one with equal cards, is copied, so it may go away after this call.
    _selectableCards =
        &cards == &Cards() ? PlayableCards::WholeHand(Cards()) : PlayableCards(cards);
    if (const HapticsManager* haptics = HapticsManager::Instance())
        haptics->LightImpactVibration();
    for (const Card* card : cards)
        Utility::ConditionalDebugLog(PLAYER_INFO, [this, card] {
            return "Playable cards for " + Name() + ": " + card->ToString() + " \n";
        });
    // User data is looked up only on the first trick, since the conditions stop at the first false
    // one.
    MarkPlayableCards(cards, roundDescription.IsFirstTrick && !TwoOfClubsTutorialSeen() &&
                                 HoldsTwoOfClubs(cards));
}

// The playable cards travel in SelectedCards. The record lives on the stack and dispatch is
// synchronous, so listeners must copy whatever they need later.
void HumanPlayer::MarkPlayableCards(const CardList& cards, bool showTwoClubsFtue) {
    TrickTurnInfo info;
    info.SelectedCards = cards;
    info.ShowTwoClubsFtue = showTwoClubsFtue;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_MARK_PLAYABLE_CARDS, this, &info);
}
