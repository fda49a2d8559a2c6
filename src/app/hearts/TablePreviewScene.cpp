/*
 * Builds a table from a seeded deal, without any match behind it. Register stores a builder that
 * carries the seed; when it runs, Build creates the canvas, attaches the deal to it, and adds the
 * table, captions and four hands in that order, from the back of the picture to the front. Every
 * card goes through AddCard, which sets where it starts and where it comes to rest; the hand
 * builders differ only in the geometry they work out.
 */
#include "app/hearts/TablePreviewScene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "app/hearts/CardArt.h"
#include "app/hearts/PreviewCard.h"
#include "app/hearts/PreviewDeal.h"
#include "app/scenes/SceneUi.h"
#include "cards/Card.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using SceneUi::Place;

namespace {

constexpr Color kFelt{0.05f, 0.36f, 0.20f, 1.0f};
constexpr Color kFeltEdge{0.03f, 0.24f, 0.13f, 1.0f};
constexpr Color kCaption{0.85f, 0.95f, 0.88f, 1.0f};

// The human's fan: cards on an arc of a large circle; the middle card's centre is
// kFanBottom above the bottom edge.
constexpr float kFanRadius = 1300.0f;
// Degrees between neighbours: 13 cards span 12 steps, 31.2 degrees in all, so the outer cards lean
// 15.6 degrees to either side.
constexpr float kFanStep = 2.6f;
constexpr float kFanBottom = 240.0f;
// Opponents' backs, one step apart along their edge.
constexpr float kBackStep = 34.0f;

// Keeps the deal's cards alive as long as the scene.
class PreviewDealHolder : public platform::Component {
public:
    explicit PreviewDealHolder(std::uint32_t seed) : deal(seed) {}
    PreviewDeal deal;
};

GameObject& Stretch(GameObject& parent, const std::string& name, float inset) {
    GameObject& object = platform::CreateUiObject(parent, name);
    SceneUi::Stretch(object, inset);
    return object;
}

// The card starts at `start` and glides to `home`.
void AddCard(GameObject& hand, const std::string& name, const std::string& sprite, Vector2 start,
             Vector2 home, float rotation, bool interactive) {
    GameObject& object = platform::CreateUiObject(hand, name);
    // The start position must be in place before the card gets its home. Opponents' backs pass the
    // same point for both, so they have no way to travel.
    RectTransform& area = Place(object, {0.5f, 0.5f}, start, TablePreviewScene::kCardSize);
    area.SetLocalEulerAngles({0.0f, 0.0f, rotation});
    object.AddComponent<platform::Image>().SetSprite(sprite);
    PreviewCard& card = object.AddComponent<PreviewCard>();
    card.SetHome(home, rotation);
    card.SetInteractive(interactive);
}

void BuildHumanHand(GameObject& canvas, const CardList& hand) {
    GameObject& fan = platform::CreateUiObject(canvas, "Human hand");
    // The fan has no size, so it is a single point and its cards' positions are offsets from
    // there.
    Place(fan, {0.5f, 0.0f}, {0.0f, kFanBottom}, Vector2::Zero());
    // The middle may fall between two cards: 13 cards give 6, while 4 give 1.5, which keeps either
    // hand symmetrical.
    const float middle = (static_cast<float>(hand.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Positive on the left, where a card leans counterclockwise, and negative on the right.
        const float degrees = kFanStep * (middle - static_cast<float>(i));
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // The arc's top is the fan's own origin, so the middle card rests at (0, 0). The first of
        // 13 cards, at 15.6 degrees, comes to about (-350, -48): left and a little lower.
        const Vector2 home{-kFanRadius * std::sin(radians),
                           kFanRadius * (std::cos(radians) - 1.0f)};
        // Dealt from the middle of the table.
        const Vector2 deck{0.0f, platform::kCanvasReferenceSize.y / 2.0f - kFanBottom};
        AddCard(fan, hand[i]->ToString(), CardArt::FaceSpriteName(hand[i]->suit, hand[i]->rank),
                deck, home, degrees, true);
    }
}

// A row of backs along one edge; `rotation` turns the whole hand to face the table.
void BuildOpponentHand(GameObject& canvas, const std::string& name, std::size_t cards,
                       const std::string& back, Vector2 anchor, Vector2 position, float rotation) {
    GameObject& row = platform::CreateUiObject(canvas, name);
    RectTransform& area = Place(row, anchor, position, Vector2::Zero());
    area.SetLocalEulerAngles({0.0f, 0.0f, rotation});
    const float scale = TablePreviewScene::kOpponentScale;
    area.SetLocalScale({scale, scale, 1.0f});
    const float middle = (static_cast<float>(cards) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < cards; ++i) {
        // The row is scaled as a whole, spacing included, so the step is divided by the scale
        // first: 34 / 0.55 is about 61.8 units in the row, which shows as 34 on the canvas.
        const Vector2 home{kBackStep / scale * (static_cast<float>(i) - middle), 0.0f};
        AddCard(row, name + " " + std::to_string(i + 1), back, home, home, 0.0f, false);
    }
}

void AddCaption(GameObject& canvas, const std::string& text, Vector2 position, float size) {
    GameObject& object = platform::CreateUiObject(canvas, "Caption");
    Place(object, {0.5f, 0.5f}, position, {900.0f, 80.0f});
    platform::Text& label = object.AddComponent<platform::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kCaption);
    // Kept out of raycasts, so a caption never takes the pointer from what lies under it.
    label.SetRaycastTarget(false);
}

void Build(platform::Scene& scene, std::uint32_t seed) {
    GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
    canvas.AddComponent<platform::Canvas>();
    // The reference points into the component on the canvas, so it stays good for the rest of the
    // build.
    const PreviewDeal& deal = canvas.AddComponent<PreviewDealHolder>(seed).deal;

    platform::Image& edge = Stretch(canvas, "Table edge", 0.0f).AddComponent<platform::Image>();
    edge.SetColor(kFeltEdge);
    edge.SetRaycastTarget(false);
    // Added after the edge so that it covers it, and inset by 24 units so that a border of the
    // darker green remains.
    platform::Image& felt = Stretch(canvas, "Felt", 24.0f).AddComponent<platform::Image>();
    felt.SetColor(kFelt);
    felt.SetRaycastTarget(false);

    AddCaption(canvas, "Hearts", {0.0f, 90.0f}, 72.0f);
    AddCaption(canvas,
               "\u2663 \u2666 \u2660 \u2665   seed " + std::to_string(seed) +
                   "   \u2665 \u2660 \u2666 \u2663",
               {0.0f, 0.0f}, 40.0f);

    const std::string back = CardArt::BackSpriteName(TablePreviewScene::DeckForSeed(seed));
    const float side = 100.0f;
    // Hand 0 is the human's; 1, 2 and 3 go round the table from the left by way of the top.
    // Offsets point inward from the anchored edge, hence the negative ones for the top and right
    // hands.
    BuildOpponentHand(canvas, "Left hand", deal.Hand(1).size(), back, {0.0f, 0.5f}, {side, 80.0f},
                      -90.0f);
    BuildOpponentHand(canvas, "Top hand", deal.Hand(2).size(), back, {0.5f, 1.0f},
                      {0.0f, -side - 40.0f}, 180.0f);
    BuildOpponentHand(canvas, "Right hand", deal.Hand(3).size(), back, {1.0f, 0.5f}, {-side, 80.0f},
                      90.0f);
    BuildHumanHand(canvas, deal.Hand(0));
}

}  // namespace

void TablePreviewScene::Register(std::uint32_t seed) {
    // The seed is captured by value, because the builder can run after this call has returned.
    platform::SceneManager::Register(kSceneName,
                                     [seed](platform::Scene& scene) { Build(scene, seed); });
}

int TablePreviewScene::DeckForSeed(std::uint32_t seed) {
    // The remainder starts at 0 but the decks are numbered from 1: with seven backs, seed 13 gives
    // 7 and seed 14 gives 1.
    return static_cast<int>(seed % CardArt::kBackCount) + 1;
}
