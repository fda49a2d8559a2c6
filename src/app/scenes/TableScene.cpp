/*
 * Builds the whole table under the canvas and gathers pointers to its pieces, which go to the
 * UIController in one call at the end. The order of building matters in two ways. Later children
 * are drawn over earlier ones, so the felt comes first and the cards in flight and event panels
 * come last. Some pieces also need others to exist: the human's seat takes the play slot, the
 * three-player layout takes the bots, and the round summary and last trick take all the seats.
 */
#include "app/scenes/TableScene.h"

#include <string>
#include <vector>

#include "app/scenes/EventPanels.h"
#include "app/scenes/MedalSprites.h"
#include "app/scenes/SceneUi.h"
#include "app/scenes/TableLayout.h"
#include "cards/Card.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "rules/RulesController.h"
#include "table/TableAnimationLayer.h"
#include "table/UIController.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/FanCardsLayoutInputManager.h"
#include "table/cards/UICardFanLayoutHitbox.h"
#include "table/cards/UICardGenerator.h"
#include "table/characters/BotCharacterPortraitCreator.h"
#include "table/deal/CardsToDealUI.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/drag/UICardDropArea.h"
#include "table/drag/UICardSelectionArea.h"
#include "table/drag/UIDragController.h"
#include "table/locations/TintedByLocation.h"
#include "table/panels/CardPassUI.h"
#include "table/panels/TrickUI.h"
#include "table/seats/BotPlayerLayout.h"
#include "table/seats/LastTrickViewBuilder.h"
#include "table/seats/TrickPlayerUIBuilder.h"
#include "table/seats/UIHumanPlayer.h"
#include "table/seats/UIPlayer.h"
#include "table/summary/RoundSummaryPanel.h"
#include "table/summary/RoundSummaryPanelBuilder.h"

using platform::GameObject;
using platform::Vector2;
using SceneUi::Place;

namespace {

using namespace TableLayout;

constexpr platform::Color kSlotMark{1.0f, 1.0f, 1.0f, 0.10f};
constexpr platform::Color kSeatName{0.90f, 0.96f, 0.92f, 1.0f};
constexpr platform::Color kArrow{1.0f, 0.86f, 0.30f, 1.0f};
// The first deck's back until the locations choose one.
constexpr const char* kDeckBack = "Deck - 1";
// How far below a card of the human's fan a drag is called off.
constexpr float kCancelAreaHeight = 140.0f;
constexpr float kFeltInset = 24.0f;
constexpr SceneUi::TextStyle kNameStyle{34.0f, kSeatName};
constexpr platform::Color kCancelZone{0.74f, 0.10f, 0.14f, 1.0f};

// A child covering its whole parent. Seats and panels are made this way so that an anchor from
// TableLayout means the same point inside them as on the table itself.
GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    SceneUi::Stretch(object);
    return object;
}

// All 52 names, suit by suit. The casts rely on the suits being numbered 0 to 3 and the ranks 0 to
// 12.
std::vector<std::string> EveryFaceSprite() {
    std::vector<std::string> names;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            const Card card(static_cast<Suit>(suit), static_cast<Rank>(rank));
            names.push_back(UICardGenerator::GetCardSpriteName(card));
        }
    }
    return names;
}

// Returns the edge, not the felt: the felt is its child, so the caller holds both through one
// object.
GameObject& BuildFelt(GameObject& table) {
    GameObject& edge = SceneUi::AddPanel(table, "Table edge", SceneUi::kFeltEdge).gameObject();
    SceneUi::Stretch(edge);
    // The inset is what leaves the darker edge visible as a border 24 units wide all round.
    SceneUi::Stretch(SceneUi::AddPanel(edge, "Felt", SceneUi::kFelt).gameObject(), kFeltInset);
    return edge;
}

FanCardsLayout& AddFan(GameObject& object) {
    FanCardsLayout& fan = object.AddComponent<FanCardsLayout>();
    fan.radius = kFanRadius;
    fan.minCardOfsetY = kFanOffsetWithFewCards;
    fan.maxCardOfsetY = kFanOffsetWithManyCards;
    return fan;
}

// A slot on the table: a faint card-shaped mark the card lands on.
template <class Area>
Area& AddSlot(GameObject& parent, std::string name, Vector2 anchor, Vector2 position,
              Vector2 size) {
    GameObject& slot = SceneUi::AddPanel(parent, std::move(name), kSlotMark).gameObject();
    Place(slot, anchor, position, size);
    slot.AddComponent<TintedByLocationImage>();
    // The Area type decides what the slot does with cards: a plain drop area for the bots' slots,
    // a selection area for the slots the human plays and passes with.
    return slot.AddComponent<Area>();
}

platform::Image& AddArrow(GameObject& seat, const Seat& place) {
    GameObject& arrow = platform::CreateUiObject(seat, "Pass Arrow");
    // The picture points right when unturned and the angle runs anticlockwise: 0 for the right
    // bot, 90 for the top one, 180 for the left one. The pivot is in the middle, so turning does
    // not shift the arrow.
    Place(arrow, place.anchor, place.arrowPosition, kArrowSize)
        .SetLocalEulerAngles({0.0f, 0.0f, place.arrowRotation});
    platform::Image& image = arrow.AddComponent<platform::Image>();
    image.SetSprite(kPassArrowSprite);
    image.SetColor(kArrow);
    // This image is not made by AddPanel, so it has to be told to let touches through.
    image.SetRaycastTarget(false);
    return image;
}

// The name and the trick counter.
GameObject& AddSeatInfo(GameObject& seat, const Seat& place) {
    GameObject& info = platform::CreateUiObject(seat, "Info");
    Place(info, place.anchor, place.infoPosition, kSeatInfoSize);
    return info;
}

TrickPlayerUI& AddTrickDisplay(GameObject& info) {
    GameObject& display = platform::CreateUiObject(info, "Trick Display");
    Place(display, kCentre, {0.0f, -10.0f}, {100.0f, 100.0f});
    return BuildTrickPlayerUI(display);
}

platform::Text& AddSeatName(GameObject& info) {
    platform::Text& name = SceneUi::AddValueText(info, "Name", kNameStyle);
    Place(name.gameObject(), kCentre, kSeatNamePosition, kSeatNameSize);
    name.gameObject().AddComponent<TintedByLocationText>();
    return name;
}

// The anchor is a bare point that carries the seat's place, turn and scale. What is put under it
// can then be laid out as if for an upright hand of full size.
GameObject& AddHandAnchor(GameObject& seat, const Seat& place) {
    GameObject& anchor = platform::CreateUiObject(seat, "Hand Anchor");
    platform::RectTransform& area =
        Place(anchor, place.anchor, place.handPosition, Vector2::Zero());
    area.SetLocalEulerAngles({0.0f, 0.0f, place.handRotation});
    // A bot's scale of 0.42 makes a card 180 wide about 76 on the table.
    area.SetLocalScale({place.handScale, place.handScale, 1.0f});
    return anchor;
}

// Fills in what both kinds of seat have in common. The container for the card played to the trick
// is left unset, and the caller must add it before calling SetParts.
UIPlayer::Parts SeatParts(GameObject& seat, const Seat& place, FanCardsLayout& hand) {
    UIPlayer::Parts parts;
    GameObject& pile = platform::CreateUiObject(seat, "Discard Pile");
    Place(pile, place.anchor, place.discardPilePosition, kDiscardPileSize);
    parts.discardPile = &pile;
    parts.handContainer = &hand;
    GameObject& info = AddSeatInfo(seat, place);
    parts.trickPlayerUI = &AddTrickDisplay(info);
    parts.nameText = &AddSeatName(info);
    parts.arrow = &AddArrow(seat, place);
    return parts;
}

// `botSeat` indexes kBotSeats unchecked, so it must be 0, 1 or 2: left, top or right.
UIPlayer& BuildBotSeat(GameObject& table, int botSeat) {
    const Seat& place = kBotSeats[static_cast<std::size_t>(botSeat)];
    GameObject& seat = Stretched(table, "Bot Seat View " + std::to_string(botSeat));
    GameObject& hand = platform::CreateUiObject(AddHandAnchor(seat, place), "Hand");
    UIPlayer::Parts parts = SeatParts(seat, place, AddFan(hand));
    GameObject& portrait = platform::CreateUiObject(seat, "Portrait");
    // It takes the pile's own position and is created after it, so it is drawn over the pile.
    Place(portrait, place.anchor, place.discardPilePosition, kPortraitSize);
    portrait.AddComponent<BotCharacterPortraitCreator>();
    auto& slot = AddSlot<UICardDropArea>(table, "Trick Slot " + std::to_string(botSeat), kCentre,
                                         place.trickSlot, kTrickSlotSize);
    // Only the human's own slots may take a card the player drops.
    slot.SetCanBeUsedByPlayer(false);
    parts.selectedTrickCardContainer = &slot;
    UIPlayer& player = seat.AddComponent<UIPlayer>();
    player.SetParts(parts);
    return player;
}

// The play slot belongs to the play panel, which therefore has to be built before this seat.
UIHumanPlayer& BuildHumanSeat(GameObject& table, UICardDropArea& playSlot) {
    GameObject& seat = Stretched(table, "Human Seat View");
    GameObject& anchor = AddHandAnchor(seat, kHumanSeat);
    GameObject& hand = platform::CreateUiObject(anchor, "Hand");
    FanCardsLayout& fan = AddFan(hand);
    // The hitboxes are a sibling of the hand under the same anchor, so they share its place
    // without being among the fan's children.
    GameObject& hitboxes = platform::CreateUiObject(anchor, "Hitboxes");
    hand.AddComponent<FanCardsLayoutInputManager>().SetHitboxes(
        UICardFanLayoutHitbox::Template(kCardSize, kCancelAreaHeight), hitboxes);
    UIPlayer::Parts parts = SeatParts(seat, kHumanSeat, fan);
    parts.selectedTrickCardContainer = &playSlot;
    UIHumanPlayer& human = seat.AddComponent<UIHumanPlayer>();
    human.SetParts(parts);
    GameObject& handZone = platform::CreateUiObject(seat, "Hand Zone");
    // The same rectangle as the pass panel's cancel zone, so the two should change together: the
    // full canvas width, from the bottom edge up to 460.
    Place(handZone, kHumanSeat.anchor, kCancelZonePosition, kCancelZoneSize);
    handZone.AddComponent<UICardDeselectArea>().SetHuman(human, fan);
    return human;
}

// Besides returning the panel's component it sets `playSlot`, which the caller passes on to the
// human's seat.
TrickUI& BuildPlayPanel(GameObject& table, const RulesController& rules,
                        UICardDropArea*& playSlot) {
    GameObject& panel = Stretched(table, "Play Panel");
    playSlot = &AddSlot<UICardSelectionArea>(panel, "Play Slot", kCentre, kHumanSeat.trickSlot,
                                             kTrickSlotSize);
    TrickUI& trickUI = panel.AddComponent<TrickUI>();
    TrickUI::Parts parts;
    parts.playerCardSelectionArea = playSlot;
    parts.rules = &rules;
    trickUI.SetParts(parts);
    // Hidden only after its parts are set; the slot, being its child, is hidden along with it.
    panel.SetActive(false);
    return trickUI;
}

CardPassUI& BuildPassPanel(GameObject& table) {
    GameObject& panel = Stretched(table, "Pass Panel");
    CardPassUI::Parts parts;
    for (std::size_t slot = 0; slot < kPassSlots.size(); ++slot) {
        // The areas go in from left to right, and the names count from 1: slot 0 is "Pass Slot 1".
        parts.selectionAreas.push_back(
            &AddSlot<UICardSelectionArea>(panel, "Pass Slot " + std::to_string(slot + 1), kCentre,
                                          kPassSlots[slot], kPassSlotSize));
    }
    platform::Image& cancel = SceneUi::AddPanel(panel, "Cancel Zone", kCancelZone);
    Place(cancel.gameObject(), {0.5f, 0.0f}, kCancelZonePosition, kCancelZoneSize);
    parts.cancelButton = &cancel;
    CardPassUI& passUI = panel.AddComponent<CardPassUI>();
    // The button's click is the panel's: it is wired when the panel starts.
    platform::Button& button =
        SceneUi::AddButton(panel, kPassButtonName, "PASS LEFT", SceneUi::kButton, [] {});
    // This is the very spot of the human's trick slot, so the button would cover the play slot if
    // both panels were up at once.
    Place(button.gameObject(), kCentre, kPassButtonPosition, kPassButtonSize);
    parts.passCardButton = &button;
    // The label AddButton made is the button's only text. The panel gets it separately from the
    // button, and "PASS LEFT" is just what it starts with.
    parts.passCardButtonText = button.gameObject().GetComponentInChildren<platform::Text>();
    passUI.SetParts(parts);
    panel.SetActive(false);
    return passUI;
}

CardsToDealUI& BuildDeck(GameObject& table, const RulesController& rules) {
    GameObject& deck = platform::CreateUiObject(table, "Deck");
    Place(deck, kCentre, kDeckPosition, kDeckSize);
    CardsToDealUI& deal = deck.AddComponent<CardsToDealUI>();
    deal.SetRulesController(rules);
    // The deck's object is both the one that deals and the container it deals from.
    deal.SetDeckContainer(deck);
    return deal;
}

// A seat's `position`, measured from its anchor, from the table's centre instead.
Vector2 FromCentre(const Seat& place, Vector2 position) {
    // The anchor's distance from the middle, in canvas units, is added to the position. The left
    // bot's medal at (150, 60) from anchor (0, 0.5) becomes (-540, 0) + (150, 60) = (-390, 60).
    // This holds because the table covers the whole canvas.
    const Vector2 anchor{(place.anchor.x - 0.5f) * platform::kCanvasReferenceSize.x,
                         (place.anchor.y - 0.5f) * platform::kCanvasReferenceSize.y};
    return anchor + position;
}

// Each seat's medal sits beside its info panel: the flying heart has a short way to go.
Vector2 MedalPlace(const Seat& place) {
    return FromCentre(place, place.medalPosition);
}

// The summary's elements go to the seats in seat order: the human's, then the bots'.
RoundSummaryPanel& BuildRoundSummary(GameObject& table, const RulesController& rules,
                                     const std::vector<UIPlayer*>& seats) {
    // The places must be in the same order as `seats`, human first, because element i is handed to
    // seat i below.
    std::vector<Vector2> places{MedalPlace(kHumanSeat)};
    for (const Seat& place : kBotSeats)
        places.push_back(MedalPlace(place));
    const RoundSummaryPanelObjects summary =
        BuildRoundSummaryPanel(table, places, MedalSprites::kPlaces);
    // There must be no more seats than places, four here, since the elements are indexed by seat
    // without a check.
    for (std::size_t seat = 0; seat < seats.size(); ++seat)
        seats[seat]->SetSummaryElement(*summary.elements[seat]);
    summary.panel.SetRulesController(rules);
    return summary.panel;
}

// A three-player match keeps the left and top bots where they are and hides the right
// one: the layout's children stand for the seats that stay.
void AddThreePlayerLayout(GameObject& table, const RulesController& rules,
                          const std::vector<UIPlayer*>& bots) {
    GameObject& layout = Stretched(table, "Three Player Layout");
    BotPlayerLayout::Parts parts;
    parts.rules = &rules;
    parts.botSeats = bots;
    for (std::size_t seat = 0; seat < kThreePlayerSeats; ++seat)
        Stretched(layout, bots[seat]->gameObject().name());
    layout.AddComponent<BotPlayerLayout>().SetParts(parts);
}

// Over the seats and panels, under the cards in flight: a card on its way stays in view.
void BuildLastTrick(GameObject& table, const std::vector<UIPlayer*>& seats) {
    LastTrickLayout layout;
    // The layout wants everything from the table's centre, while the pile is stored from the
    // bottom edge: (420, 480) turns into (420, -480).
    layout.pilePosition = FromCentre(kHumanSeat, kHumanSeat.discardPilePosition);
    layout.pileSize = kDiscardPileSize;
    layout.panelPosition = kLastTrickPanelPosition;
    layout.panelSize = kLastTrickPanelSize;
    layout.cardSize = kLastTrickCardSize;
    layout.cardPositions = kLastTrickCards;
    BuildLastTrickView(table, layout, seats);
}

}  // namespace

TableScene::Parts TableScene::Build(GameObject& canvas, RulesController& rules) {
    GameObject& table = Stretched(canvas, "Table");
    GameObject& felt = BuildFelt(table);
    // Left empty here and returned to the caller. Its place in the order puts it over the felt and
    // under everything else.
    GameObject& locationBackground = Stretched(table, "Location Background");

    UIController::Parts parts;
    parts.rules = &rules;
    // Built before the seats so that they are drawn over the deck.
    parts.cardsToDealUI = &BuildDeck(table, rules);
    for (int botSeat = 0; botSeat < static_cast<int>(kBotSeats.size()); ++botSeat)
        parts.botPlayers.push_back(&BuildBotSeat(table, botSeat));
    AddThreePlayerLayout(table, rules, parts.botPlayers);
    // BuildPlayPanel fills this in, and it is dereferenced for the human's seat right after, so
    // those two calls cannot be swapped.
    UICardDropArea* playSlot = nullptr;
    parts.trickTurnUI = &BuildPlayPanel(table, rules, playSlot);
    parts.humanPlayer = &BuildHumanSeat(table, *playSlot);
    parts.cardPassingUI = &BuildPassPanel(table);
    // Seat order, the human first and then the bots, as the round summary expects.
    std::vector<UIPlayer*> seats{parts.humanPlayer};
    seats.insert(seats.end(), parts.botPlayers.begin(), parts.botPlayers.end());
    parts.roundSummaryPanel = &BuildRoundSummary(table, rules, seats);
    BuildLastTrick(table, seats);

    // Drawn above everything else of the table: the cards in flight.
    GameObject& layer = Stretched(table, "Animation Layer");
    layer.AddComponent<TableAnimationLayer>();
    auto& generator = layer.AddComponent<UICardGenerator>();
    generator.SetCardSprites(EveryFaceSprite());
    generator.SetCardSize(kCardSize);
    generator.SetCardBack(kDeckBack);
    layer.AddComponent<UIDragController>();
    // Over the cards in flight too.
    const EventPanels effects = EventPanels::Build(table, table);
    parts.heartBrokenPanel = effects.heartBrokenPanel;
    parts.shootingToTheMoonPanel = effects.shootingToTheMoonPanel;
    UIController& controller = layer.AddComponent<UIController>();
    // Called last, when each of the parts has been filled in.
    controller.SetParts(parts);
    // `felt` is the table edge with the felt inside it. The result holds plain pointers to things
    // that live in the scene, so they are good only as long as the table is.
    return {&controller, &felt, &locationBackground};
}
