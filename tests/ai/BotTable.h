#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/BotsConfig.h"
#include "cards/Card.h"
#include "cards/CardList.h"
#include "engine/BasePlayer.h"
#include "engine/CardPassingTurn.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/TrickTurn.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/TrickWinnerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/MatchRulesTestService.h"
#include "rules/RulesController.h"
#include "sdk/MatchRules.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "support/SceneTest.h"

// A table that plays whole hands on the frame loop: it lands every announced card and
// answers every callback of the turns one frame later, as the seats' animations do, and
// checks each played card against the legal cards of that moment.
class BotTable : public testsupport::SceneTest {
protected:
    static constexpr int kHandSize = 13;

    BotTable() {
        for (const auto& [name, callback] : Listeners())
            EventSystemHandler::Instance().SubscribeToEvent(name, callback);
    }

    ~BotTable() override {
        for (const auto& [name, callback] : Listeners())
            EventSystemHandler::Instance().UnsubscribeToEvent(name, callback);
    }

    void TearDown() override {
        GlobalSettings::RestoreShippingValues();
        EventSystemHandler::Instance().CleanAllEvents();
    }

    // The match rules: the defaults, or a tournament's parameters.
    RulesController& MakeRules(std::optional<MatchRules> parameters = std::nullopt) {
        service.inProgress = parameters.has_value();
        service.rules = std::move(parameters);
        return matchObject.AddComponent<RulesController>();
    }

    platform::GameObject& Seat(const std::string& name) { return scene.CreateGameObject(name); }

    // Plays one hand from `hands` (one per player, in seat order): the passing turn, then
    // a trick per card, each trick led by the previous winner, the first by the holder
    // of the two of clubs.
    void PlayHand(std::vector<BasePlayer*> seats, const std::vector<CardList>& hands,
                  int roundIndex) {
        players = std::move(seats);
        for (std::size_t seat = 0; seat < players.size(); ++seat) {
            players[seat]->ClearDiscardPile();
            players[seat]->ReceiveCards(hands[seat]);
        }
        round.emplace(players, roundIndex, Suit::Clubs, Rank::Two);
        {
            CardPassingTurn passing(*round);
            RunTurn(passing);
        }
        RotateTo(StartingCardHolder());
        for (int trick = 0; trick < kHandSize; ++trick) {
            TrickTurn turn(*round);
            const int leader = RunTurn(turn);
            RotateTo(leader);
        }
    }

    // The hand's penalty points per player of `seats`: a heart each, 13 for the queen of
    // spades; a player who took all 26 gives 26 to each of the others instead.
    static std::vector<int> HandPoints(const std::vector<BasePlayer*>& seats) {
        std::vector<int> points;
        for (const BasePlayer* player : seats) {
            int taken = 0;
            for (const Card* card : player->DiscardPile())
                taken += card->suit == Suit::Hearts ? 1 : card->IsQueenOfSpades() ? 13 : 0;
            points.push_back(taken);
        }
        const auto moon = std::find(points.begin(), points.end(), 26);
        if (moon != points.end())
            for (int& taken : points)
                taken = &taken == &*moon ? 0 : 26;
        return points;
    }

    // Runs the frame loop until the turn completes; returns the next leader's position.
    int RunTurn(BaseTurn& turn) {
        std::optional<int> next;
        turn.Start([&next](int leader) { next = leader; });
        for (int frame = 0; frame < kFrameLimit && !next; ++frame) {
            app.Tick(1.0f / 60.0f);
            RunAnswers();
        }
        if (!next)
            ADD_FAILURE() << "the turn never completed";
        return next.value_or(0);
    }

    // Plays in a trick that were not among the player's legal cards, as "Bot1 ♠ Queen".
    std::vector<std::string> illegalPlays;
    int tricksPlayed = 0;
    // Every card a player has announced ("ReceiveCards").
    int cardsAnnounced = 0;

    platform::LogCapture log;
    MatchRulesTestService service;
    TournamentServiceScope serviceScope{service};
    platform::GameObject& matchObject = scene.CreateGameObject("Match");
    BotsConfig& botsConfig = matchObject.AddComponent<BotsConfig>();
    std::vector<BasePlayer*> players;
    std::optional<RoundDescription> round;

private:
    static constexpr int kFrameLimit = 1000;

    int StartingCardHolder() const {
        for (std::size_t i = 0; i < players.size(); ++i)
            for (const Card* card : players[i]->Cards())
                if (card->IsCard(Rank::Two, Suit::Clubs))
                    return static_cast<int>(i);
        return 0;
    }

    void RotateTo(int leader) {
        std::rotate(players.begin(), players.begin() + leader, players.end());
    }

    // What the seats do one frame later.
    void Later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

    void RunAnswers() {
        std::deque<std::function<void()>> due;
        due.swap(_answers);
        for (auto& answer : due)
            answer();
    }

    std::vector<std::pair<std::string_view, EventCallback>> Listeners() {
        using C = EventCallback;
        return {
            {EventsIDs::ON_CARD_PASS_TURN_END, C::Bind<&BotTable::OnPassEnd>(this)},
            {EventsIDs::ON_TRICK_CARD_PLAYED, C::Bind<&BotTable::OnCardPlayed>(this)},
            {EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD, C::Bind<&BotTable::OnWinner>(this)},
            {EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, C::Bind<&BotTable::OnDiscard>(this)},
        };
    }

    void OnPassEnd(const void*, const IEventInfo*) {
        for (std::size_t seat = 0; seat < players.size(); ++seat)
            Later([] {
                EventSystemHandler::Instance().DispatchEvent(
                    EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE, nullptr);
            });
    }

    void OnCardPlayed(const void*, const IEventInfo* info) {
        ++cardsAnnounced;
        const auto& play = dynamic_cast<const CardTrickPlay&>(*info);
        if (!round)
            return;
        // The card is not yet in the trick: the legal cards are still those it chose from.
        const CardList legal = play.PlayedBy->GetPlayableCardsForTrick(*round).List();
        if (std::find(legal.begin(), legal.end(), play.CardPlayed) == legal.end())
            illegalPlays.push_back(play.PlayedBy->Name() + " " + play.CardPlayed->ToString());
        const BasePlayer* player = play.PlayedBy;
        Later([player] { player->OnDecisionMade.Invoke(*player); });
    }

    void OnWinner(const void*, const IEventInfo* info) {
        const auto& winner = dynamic_cast<const TrickWinnerInfo&>(*info);
        Later(
            [callback = winner.AnimationCallBack, index = winner.WinnerIndex] { callback(index); });
    }

    void OnDiscard(const void*, const IEventInfo* info) {
        const auto& result = dynamic_cast<const CardTrickResult&>(*info);
        ++tricksPlayed;
        Later(
            [callback = result.TweenCallback, index = result.LeadPlayerIndex] { callback(index); });
    }

    std::deque<std::function<void()>> _answers;
};
