/*
 * Counts the penalty points in the tricks a player wins and keeps the trackers of all players in
 * step through the event bus. OnCardsReceived counts a trick, announces the queen and the hearts,
 * then checks whether the moon was shot. Announcements about another player clear this tracker's
 * moon counter, and a moon shot by another player also replaces the hand's points. CalculateHearts
 * must run after the last trick and before OnNewRound, which clears the hand.
 */
#include "rules/PlayerScoreTracking.h"

#include <algorithm>
#include <string>

#include "cards/Card.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/ScoreTracking.h"
#include "rules/IPlayerSeatViews.h"
#include "rules/RulesController.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "engine/events/EventInfoCast.h"

PlayerScoreTracking::PlayerScoreTracking(const RulesController& rulesController,
                                         const BasePlayer& player)
    : _rulesController(rulesController), _referencePlayer(player) {
    // The bus gets callbacks bound to this object's address, so the object must stay where it is
    // until Destroy() has removed them.
    EventSystemHandler& bus = EventSystemHandler::Instance();
    bus.SubscribeToEvent(EventsIDs::ON_OPPONENT_RECEIVE_HEARTS,
                         EventCallback::Bind<&PlayerScoreTracking::OnOppenentReceiveHearts>(this));
    bus.SubscribeToEvent(
        EventsIDs::ON_OPPONENT_RECEIVE_QUEEN_SPADES,
        EventCallback::Bind<&PlayerScoreTracking::OnOppenentReceiveQueenSpades>(this));
    bus.SubscribeToEvent(EventsIDs::ON_SHOOTING_TO_THE_MOON,
                         EventCallback::Bind<&PlayerScoreTracking::OnOppenentShootToTheMoon>(this));
    bus.SubscribeToEvent(EventsIDs::NEW_ROUND_START,
                         EventCallback::Bind<&PlayerScoreTracking::OnNewRound>(this));
    _subscribed = true;
}

// Without this the bus would keep callbacks bound to a destroyed object.
PlayerScoreTracking::~PlayerScoreTracking() {
    Destroy();
}

void PlayerScoreTracking::Destroy() {
    // The flag lets an explicit Destroy() be followed by the destructor without unsubscribing
    // twice.
    if (!_subscribed)
        return;
    _subscribed = false;
    EventSystemHandler& bus = EventSystemHandler::Instance();
    // These pairs of event and handler must mirror the constructor's; one left out would stay on
    // the bus.
    bus.UnsubscribeToEvent(
        EventsIDs::ON_OPPONENT_RECEIVE_HEARTS,
        EventCallback::Bind<&PlayerScoreTracking::OnOppenentReceiveHearts>(this));
    bus.UnsubscribeToEvent(
        EventsIDs::ON_OPPONENT_RECEIVE_QUEEN_SPADES,
        EventCallback::Bind<&PlayerScoreTracking::OnOppenentReceiveQueenSpades>(this));
    bus.UnsubscribeToEvent(
        EventsIDs::ON_SHOOTING_TO_THE_MOON,
        EventCallback::Bind<&PlayerScoreTracking::OnOppenentShootToTheMoon>(this));
    bus.UnsubscribeToEvent(EventsIDs::NEW_ROUND_START,
                           EventCallback::Bind<&PlayerScoreTracking::OnNewRound>(this));
}

void PlayerScoreTracking::SetPlayerRoundRank(int rank) {
    _playerRoundRank = rank;
}

void PlayerScoreTracking::OnCardsReceived(const CardList& cards) {
    int heartsCount = 0;
    for (const Card* card : cards) {
        // The queen is announced inside the loop and the hearts after it, so the queen goes out
        // first wherever she lies in the trick. A trick with the queen and two hearts adds 13 + 2
        // = 15 to both the moon counter and the hand's points.
        if (card->IsQueenOfSpades()) {
            TakeQueenOfSpades();
        } else if (card->suit == Suit::Hearts) {
            ++heartsCount;
            ++_shootingToTheMoonCounter;
        }
    }
    if (heartsCount > 0)
        ReceiveHearts(heartsCount);
    // A deck without hearts and queen needs 0 points: nobody shoots the moon with nothing.
    const int required =
        _rulesController.CurrentDeckConfiguration().PointsRequiredForShootTheMoon();
    // The check waits until the whole trick is counted. The counter restarts at 0 whenever another
    // player collects points, so it reaches the required number only if this player took them all.
    if (_shootingToTheMoonCounter > 0 && _shootingToTheMoonCounter == required)
        ShotToTheMoon();
    Utility::ConditionalDebugLog(SHOOTING_TO_THE_MOON_INFO, [this] {
        return "---------Shooting to the moon counter " + std::to_string(_shootingToTheMoonCounter);
    });
}

// The hand's count is not cleared here, so a second call before OnNewRound would add the same
// points to the total again.
void PlayerScoreTracking::CalculateHearts() {
    _heartsInTotal += _heartsInCurrentHand;
}

// The points are added before the event goes out, so a handler that reads this tracker during the
// dispatch already sees the 13.
void PlayerScoreTracking::TakeQueenOfSpades() {
    _hasQueenSpades = true;
    _shootingToTheMoonCounter += QueenOfSpadesPoints;
    _heartsInCurrentHand += QueenOfSpadesPoints;
    IPlayerSeatViews::Current().ShowSadExpression(_referencePlayer);
    ScoreTracking record;
    record.Player = &_referencePlayer;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_OPPONENT_RECEIVE_QUEEN_SPADES, this,
                                                 &record);
    SoundManager::PlaySoundAndForget(SoundNames::QUEEN_OF_SPADES_COLLECTED);
}

void PlayerScoreTracking::ReceiveHearts(int heartsAmount) {
    AnnounceHearts(heartsAmount);
    // Maps the number of hearts to a sound index from 0 to 3: one heart gives 0, three give 2, and
    // four or more give 3.
    const int sound = std::clamp(heartsAmount, 1, 4) - 1;
    SoundManager::PlaySoundAndForget(SoundNames::OPPONENT_HEARTS_COLLECTED[sound]);
}

void PlayerScoreTracking::AnnounceHearts(int heartsAmount) {
    // The record is a local variable, so handlers must not keep a pointer to it after the dispatch
    // returns.
    ScoreTracking record;
    record.Amount = heartsAmount;
    record.Player = &_referencePlayer;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_OPPONENT_RECEIVE_HEARTS, this,
                                                 &record);
    // Unlike the queen's points, hearts join the hand after the dispatch: handlers called during
    // it read the count without them.
    _heartsInCurrentHand += heartsAmount;
}

// Sends the counter to the other trackers before clearing it, because they take that amount as
// their own hand's points. The shooter's hand then drops to 0, so CalculateHearts adds nothing for
// it, and the trick counter is refreshed only once the new value is in place.
void PlayerScoreTracking::ShotToTheMoon() {
    ScoreTracking record;
    record.Amount = _shootingToTheMoonCounter;
    record.Player = &_referencePlayer;
    record.VantorScore = _rulesController.ScoreShootingMoon();
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_SHOOTING_TO_THE_MOON, this, &record);
    Utility::ConditionalDebugLog(SHOOTING_TO_THE_MOON_INFO,
                                 "---------Show Shooting to the moon panel");
    _heartsInCurrentHand = 0;
    IPlayerSeatViews& seats = IPlayerSeatViews::Current();
    seats.RefreshTrickCounter(_referencePlayer);
    seats.ShowHappyExpression(_referencePlayer);
    _shootingToTheMoonCounter = 0;
}

void PlayerScoreTracking::OnNewRound(const void*, const IEventInfo*) {
    _hasQueenSpades = false;
    _heartsInCurrentHand = 0;
    _shootingToTheMoonCounter = 0;
}

// Players are compared by address, so the record must point to the very object this tracker was
// built with. A record without a player is dropped too.
const ScoreTracking* PlayerScoreTracking::OpponentRecord(const IEventInfo* eventInfo) const {
    const auto* record = EventInfoCast<ScoreTracking>(eventInfo);
    if (record == nullptr || record->Player == nullptr || record->Player == &_referencePlayer)
        return nullptr;
    return record;
}

// The bus handlers do the filtering and pass on to the virtual methods, so an override receives
// only records about another player.
void PlayerScoreTracking::OnOppenentReceiveHearts(const void*, const IEventInfo* eventInfo) {
    if (const ScoreTracking* record = OpponentRecord(eventInfo))
        OpponentReceivedHearts(*record);
}

void PlayerScoreTracking::OnOppenentReceiveQueenSpades(const void*, const IEventInfo* eventInfo) {
    if (const ScoreTracking* record = OpponentRecord(eventInfo))
        OpponentReceivedQueen(*record);
}

void PlayerScoreTracking::OnOppenentShootToTheMoon(const void*, const IEventInfo* eventInfo) {
    if (const ScoreTracking* record = OpponentRecord(eventInfo))
        OpponentShotTheMoon(*record);
}

// Only the chance of the moon is lost; points already taken in this hand stay in
// _heartsInCurrentHand.
void PlayerScoreTracking::OpponentReceivedHearts(const ScoreTracking&) {
    _shootingToTheMoonCounter = 0;
}

void PlayerScoreTracking::OpponentReceivedQueen(const ScoreTracking&) {
    _shootingToTheMoonCounter = 0;
}

void PlayerScoreTracking::OpponentShotTheMoon(const ScoreTracking& record) {
    _shootingToTheMoonCounter = 0;
    // The amount replaces the hand's points instead of being added: if the shooter collected 26,
    // this player's hand now counts 26 and the shooter's 0.
    _heartsInCurrentHand = record.Amount;
    IPlayerSeatViews::Current().RefreshTrickCounter(_referencePlayer);
}
