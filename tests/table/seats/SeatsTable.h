#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardNotation.h"
#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "rules/MatchRulesTestService.h"
#include "rules/RecordingTextFlyouts.h"
#include "rules/RulesController.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "table/UIController.h"
#include "table/cards/TableCardsTest.h"
#include "table/deal/CardsToDealUI.h"
#include "table/seats/TrickPlayerUIBuilder.h"
#include "table/seats/UIHumanPlayer.h"
#include "table/seats/UIPlayer.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

namespace seats {

using tablecards::kFrame;
using tablecards::Name;

// A player that never answers: the tests play for it.
class SeatPlayer : public BasePlayer {
public:
    SeatPlayer(const RulesController& rules, std::string name)
        : BasePlayer(rules, std::move(name)) {}

    void RequestThreeCards() override {}
    void HandleTrickCards(const CardList&, const RoundDescription&) override {}

    // Decisions reported so far (a landed card reports one).
    int decisions = 0;
    void CountDecision(const BasePlayer&) { ++decisions; }
};

// A bot seat that writes every face it is asked to show into `faces`: "Bot 1 Happy 2".
class FacesSeat : public UIPlayer {
public:
    void UpdateAnimationState(CharacterExpression expression, float duration) override {
        faces->push_back(gameObject().name() + " " +
                         (expression == CharacterExpression::Happy ? "Happy " : "Other ") +
                         std::to_string(static_cast<int>(duration)));
    }
    std::vector<std::string>* faces = nullptr;
};

// The table's reports to the engine and the human's choices, one line each, in order:
// "passed to Bot 1", "dealt", "chose QS 2C".
class TableReports {
public:
    TableReports() { Subscribe(true); }
    ~TableReports() { Subscribe(false); }
    TableReports(const TableReports&) = delete;
    TableReports& operator=(const TableReports&) = delete;

    std::vector<std::string> lines;

private:
    void Subscribe(bool subscribe) {
        EventSystemHandler::Instance().SetSubscribed(
            subscribe, {{EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE,
                         EventCallback::Bind<&TableReports::OnPassed>(this)},
                        {EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
                         EventCallback::Bind<&TableReports::OnDealt>(this)},
                        {EventsIDs::ON_CARDS_SELECTION_COMPLETED,
                         EventCallback::Bind<&TableReports::OnChosen>(this)}});
    }
    void OnPassed(const void* sender, const IEventInfo*) {
        lines.push_back("passed to " + static_cast<const UIPlayer*>(sender)->gameObject().name());
    }
    void OnDealt(const void*, const IEventInfo*) { lines.push_back("dealt"); }
    void OnChosen(const void*, const IEventInfo* info) {
        lines.push_back("chose " +
                        Notation(dynamic_cast<const TrickTurnInfo&>(*info).SelectedCards));
    }
};

// The table's card tests with seats: the match's rules (four players unless a test asks
// for others), the sound manager over a recording backend, and seats made on demand,
// each with its fan, discard pile, trick slot near the middle, trick display and arrow,
// all under one "Seats" object (where cards fly).
class SeatsTable : public tablecards::TableCardsTest {
protected:
    SeatsTable() {
        platform::AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        scene.CreateGameObject("Sound").AddComponent<SoundManager>();
        seatsObject = &platform::CreateUiObject(canvasObject, "Seats");
        // Below the animation layer, as on the table.
        platform::RectTransform::Of(*seatsObject).SetSiblingIndex(0);
        controller =
            &platform::CreateUiObject(canvasObject, "Controller").AddComponent<UIController>();
    }

    // The table controller knows the seats built so far.
    void TellController() {
        UIController::Parts parts;
        parts.humanPlayer = human;
        parts.botPlayers.assign(bots.begin(), bots.end());
        controller->SetParts(parts);
    }
    ~SeatsTable() override {
        // The players leave the bus before the scene goes.
        players.clear();
        platform::AudioPackage::Reset();
        GlobalSettings::RestoreShippingValues();
    }

    // The match's rules: made on first use, from `parameters` when given.
    RulesController& Rules(std::optional<MatchRules> parameters = std::nullopt) {
        if (rules == nullptr) {
            service.inProgress = parameters.has_value();
            service.rules = std::move(parameters);
            rules = &scene.CreateGameObject("Match").AddComponent<RulesController>();
        }
        return *rules;
    }

    SeatPlayer& Player(std::string name) {
        players.push_back(std::make_unique<SeatPlayer>(Rules(), std::move(name)));
        SeatPlayer& player = *players.back();
        player.OnDecisionMade.Subscribe(
            BasePlayer::DecisionCallback::Bind<&SeatPlayer::CountDecision>(&player));
        return player;
    }

    // A seat of type `Seat` centred on a world point, its trick slot at `slot`.
    template <class Seat>
    Seat& BuildSeat(std::string name, platform::Vector2 centre, platform::Vector2 slot) {
        platform::GameObject& object = platform::CreateUiObject(*seatsObject, name);
        platform::RectTransform::Of(object).SetPosition({centre.x, centre.y, 0.0f});
        // The parts are in place before the seat wakes.
        object.SetActive(false);
        UIPlayer::Parts parts;
        platform::GameObject& hand = platform::CreateUiObject(object, "Hand");
        platform::RectTransform::Of(hand).SetSizeDelta({600.0f, 300.0f});
        parts.handContainer = &hand.AddComponent<FanCardsLayout>();
        parts.discardPile = &platform::CreateUiObject(object, "Discard Pile");
        auto& trickSlot =
            Box(name + " Slot", slot, {150.0f, 210.0f}).AddComponent<UICardSelectionArea>();
        parts.selectedTrickCardContainer = &trickSlot;
        parts.trickPlayerUI = &BuildTrickPlayerUI(platform::CreateUiObject(object, "Tricks"));
        parts.arrow = &platform::CreateUiObject(object, "Arrow").AddComponent<platform::Image>();
        parts.nameText = &platform::CreateUiObject(object, "Name").AddComponent<platform::Text>();
        Seat& seat = object.AddComponent<Seat>();
        seat.SetParts(parts);
        arrows[&seat] = parts.arrow;
        object.SetActive(true);
        return seat;
    }

    // The human's seat at the bottom with a hand area to drop cards back into.
    UIHumanPlayer& BuildHuman() {
        human = &BuildSeat<UIHumanPlayer>("Human", {540.0f, 300.0f}, {540.0f, 800.0f});
        handArea = &Box("Hand Area", {540.0f, 300.0f}, {1000.0f, 500.0f})
                        .AddComponent<UICardDeselectArea>();
        handArea->SetHuman(*human, human->GetHandContainer());
        fan = &human->GetHandContainer();
        return *human;
    }

    // Bot seat `number` (1 left, 2 top, 3 right); its trick slot is not the human's to use.
    FacesSeat& BuildBot(int number) {
        static constexpr platform::Vector2 kCentres[] = {
            {150.0f, 1000.0f}, {540.0f, 1700.0f}, {930.0f, 1000.0f}};
        static constexpr platform::Vector2 kSlots[] = {
            {400.0f, 1000.0f}, {540.0f, 1200.0f}, {680.0f, 1000.0f}};
        const auto index = static_cast<std::size_t>(number - 1);
        auto& bot =
            BuildSeat<FacesSeat>("Bot " + std::to_string(number), kCentres[index], kSlots[index]);
        bot.SelectedTrickCardContainer().SetCanBeUsedByPlayer(false);
        bot.faces = &faces;
        bots.push_back(&bot);
        return bot;
    }

    // A human and three bot seats, a deck to deal from, and the controller over them, for
    // a match of `playersAmount`; StartGame makes the players.
    void BuildTable(int playersAmount) {
        Rules({{{"player_amount", std::to_string(playersAmount)}}});
        BuildHuman();
        for (int number = 1; number <= 3; ++number)
            BuildBot(number);
        platform::GameObject& deck = Box("Deck", {540.0f, 960.0f}, {120.0f, 168.0f});
        deck.SetActive(false);
        auto& deal = deck.AddComponent<CardsToDealUI>();
        deal.SetRulesController(Rules());
        deal.SetDeckContainer(deck);
        deal.SetTextFlyouts(flyouts);
        deck.SetActive(true);
        tableParts.humanPlayer = human;
        tableParts.botPlayers.assign(bots.begin(), bots.end());
        tableParts.cardsToDealUI = &deal;
        tableParts.rules = &Rules();
        controller->SetParts(tableParts);
    }

    // The game's players, human first, each with its hand (by default one card: 2C, 3C,
    // AC, 4C): the game's start seats them and deals.
    GameEventInfo StartGame(const std::vector<std::string>& names,
                            const std::vector<std::string>& hands = {"2C", "3C", "AC", "4C"}) {
        GameEventInfo start;
        for (std::size_t i = 0; i < names.size(); ++i) {
            SeatPlayer& player = Player(names[i]);
            player.ReceiveCards(Cards(store, hands[i]));
            start.Players.push_back(&player);
        }
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_START, this, &start);
        return start;
    }

    // Seats the player and gives its seat a view of every card of its hand `notation`,
    // as the deal leaves them: in the fan, fanned out.
    void Seat(UIPlayer& seat, SeatPlayer& player, std::string_view notation) {
        player.ReceiveCards(Cards(store, notation));
        seat.SetUp(player, *controller);
        for (const Card* card : player.Cards()) {
            UICard& view = generator->GetCard(*card, seat.GetHandContainer().gameObject());
            view.SetOwner(&seat);
            view.EnableCardImage(UICard::kBack, &seat != human);
            seat.AddCard(view);
        }
        seat.CardsLayout().Populate();
    }

    // Every card of the seat's views, as held (arrival order).
    static std::string Held(const UIPlayer& seat) {
        CardList cards;
        for (const UICard* view : seat.GetCards())
            cards.push_back(view->card());
        return Notation(cards);
    }

    static UICard& View(const UIPlayer& seat, std::string_view card) {
        for (UICard* view : seat.GetCards()) {
            if (Name(view) == card)
                return *view;
        }
        throw std::invalid_argument("no view of " + std::string(card));
    }

    static bool ShowsBack(const UICard& view) { return view.backImage().enabled(); }

    // The user data (nothing seen yet) and the in-game tutorials with one panel, built
    // from `parts`; returns the panel's object, hidden until the manager shows it.
    platform::GameObject& AddTutorialPanel(InGameFtue::Parts parts) {
        userData =
            &scene.CreateGameObject("User Data").AddComponent<UserDataManager>().theUserData();
        platform::GameObject& tutorials = platform::CreateUiObject(canvasObject, "Tutorials");
        tutorials.SetActive(false);
        platform::GameObject& panel = platform::CreateUiObject(tutorials, "Panel");
        panel.SetActive(false);
        if (parts.arrow == nullptr)
            parts.arrow = &platform::CreateUiObject(panel, "Arrow").AddComponent<platform::Image>();
        panel.AddComponent<InGameFtue>().SetParts(parts);
        tutorials.AddComponent<InGameFtueManager>();
        tutorials.SetActive(true);
        return panel;
    }

    platform::NullAudioBackend audio;
    platform::AudioPackage::BackendScope audioScope{audio};
    UserData* userData = nullptr;
    // What BuildTable gave the controller; a test adds parts and sets them again.
    UIController::Parts tableParts;
    MatchRulesTestService service;
    TournamentServiceScope serviceScope{service};
    RulesController* rules = nullptr;
    std::vector<std::unique_ptr<SeatPlayer>> players;
    platform::GameObject* seatsObject = nullptr;
    UIController* controller = nullptr;
    UIHumanPlayer* human = nullptr;
    std::vector<FacesSeat*> bots;
    std::vector<std::string> faces;
    std::map<const UIPlayer*, platform::Image*> arrows;
    RecordingTextFlyouts flyouts;
};

}  // namespace seats
