/*
 * Builds the object tree of the last-trick view and hands its parts to the component. The root
 * stays inactive while the pile button, the dismiss area and the panel are created; then the
 * component is added, given its parts and woken by activating the root. Small helpers place,
 * stretch and paint the objects, and each image states whether it catches touches.
 */
#include "table/seats/LastTrickViewBuilder.h"

#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "services/ScreenTexts.h"
#include "table/cards/UICardGenerator.h"
#include "table/seats/UIPlayer.h"

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr const char* kTitle = "LAST TRICK";
constexpr Color kPileMark{1.0f, 1.0f, 1.0f, 0.10f};
constexpr Color kCaption{0.90f, 0.96f, 0.92f, 0.85f};
constexpr float kCaptionFontSize = 26.0f;
// Dark enough for the small faces to stand out, light enough to keep the felt.
constexpr Color kPanel{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kTitleInk{1.0f, 0.96f, 0.86f, 1.0f};
constexpr float kTitleFontSize = 30.0f;
constexpr float kTitleHeight = 40.0f;
// Invisible, but an image in this colour can still be a raycast target and so catch taps.
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
// Tinting with white changes nothing, so sprites keep their own colours.
constexpr Color kUntinted{1.0f, 1.0f, 1.0f, 1.0f};

// Centred on `position` from the parent's centre.
GameObject& Placed(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    platform::RectTransform& area = platform::RectTransform::Of(object);
    // Both anchors on one point make the size delta the actual size, and the centred pivot makes
    // the position refer to the object's middle.
    area.SetAnchorMin({0.5f, 0.5f});
    area.SetAnchorMax({0.5f, 0.5f});
    area.SetPivot({0.5f, 0.5f});
    area.SetSizeDelta(size);
    area.SetAnchoredPosition(position);
    return object;
}

void Stretch(GameObject& object) {
    platform::RectTransform& area = platform::RectTransform::Of(object);
    // Anchors in opposite corners with zero offsets keep the object exactly as large as its
    // parent, even when that is resized.
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetOffsetMin(Vector2::Zero());
    area.SetOffsetMax(Vector2::Zero());
}

platform::Image& AddImage(GameObject& object, Color color, bool catchesTouches) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

void AddTitleText(GameObject& object, float fontSize, Color color) {
    auto& text = object.AddComponent<platform::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    ScreenTexts::Show(text, kTitle);
}

platform::Button& BuildPileButton(GameObject& view, const LastTrickLayout& layout) {
    GameObject& pile = Placed(view, "Pile Button", layout.pilePosition, layout.pileSize);
    AddImage(pile, kPileMark, true);
    GameObject& caption = platform::CreateUiObject(pile, "Caption");
    Stretch(caption);
    AddTitleText(caption, kCaptionFontSize, kCaption);
    return pile.AddComponent<platform::Button>();
}

LastTrickView::Spot BuildSpot(GameObject& panel, UIPlayer& seat, Vector2 position, Vector2 size) {
    GameObject& card = Placed(panel, "Card - " + seat.gameObject().name(), position, size);
    LastTrickView::Spot spot;
    spot.seat = &seat;
    spot.card = &AddImage(card, kUntinted, false);
    GameObject& glow = platform::CreateUiObject(card, "Highlight");
    Stretch(glow);
    // The glow is a child of the card, so hiding the card hides it too.
    spot.highlight = &AddImage(glow, kUntinted, false);
    spot.highlight->SetSprite(std::string(UICardGenerator::kHighlightSprite));
    return spot;
}

}  // namespace

LastTrickView& BuildLastTrickView(GameObject& table, const LastTrickLayout& layout,
                                  const std::vector<UIPlayer*>& seats) {
    GameObject& view = platform::CreateUiObject(table, "Last Trick");
    Stretch(view);
    // The parts are in place before the view wakes.
    view.SetActive(false);
    LastTrickView::Parts parts;
    parts.pileButton = &BuildPileButton(view, layout);
    // Created after the pile button, so that while shown it lies above the button and takes the
    // press there.
    GameObject& dismiss = platform::CreateUiObject(view, "Dismiss Area");
    Stretch(dismiss);
    AddImage(dismiss, kClear, true);
    parts.dismissArea = &dismiss;
    GameObject& panel = Placed(view, "Panel", layout.panelPosition, layout.panelSize);
    // The panel lets touches through, so a press on it reaches the dismiss area and closes the
    // view too.
    AddImage(panel, kPanel, false);
    // Sets the title against the panel's top edge: with a height of 300 its centre is (300 - 40) /
    // 2 = 130 up, and its top is at 150.
    GameObject& title = Placed(panel, "Title", {0.0f, (layout.panelSize.y - kTitleHeight) / 2.0f},
                               {layout.panelSize.x, kTitleHeight});
    AddTitleText(title, kTitleFontSize, kTitleInk);
    // The shorter list decides: four seats with three positions give three spots.
    for (std::size_t seat = 0; seat < seats.size() && seat < layout.cardPositions.size(); ++seat)
        parts.spots.push_back(
            BuildSpot(panel, *seats[seat], layout.cardPositions[seat], layout.cardSize));
    parts.panel = &panel;
    LastTrickView& lastTrick = view.AddComponent<LastTrickView>();
    lastTrick.SetParts(parts);
    // Awake needs the parts set above; it hides the panel, the dismiss area and the pile button,
    // so nothing is visible at first.
    view.SetActive(true);
    return lastTrick;
}
