/*
 * Creates the summary's scene objects under the canvas and connects them to the components that
 * drive them. A full-size panel holds a box with the title, time bar and button, and beside that
 * box one element for each position given. Small helpers place, colour and stretch the objects,
 * and the finished pieces go to the components through SetParts. The panel and its elements are
 * left inactive, and both are returned, the elements in the order of their positions.
 */
#include "table/summary/RoundSummaryPanelBuilder.h"

#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "services/ScreenTexts.h"

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Every layout number of the summary, from the middle of its parent.
constexpr Vector2 kBoxPosition{0.0f, 110.0f};
constexpr Vector2 kBoxSize{640.0f, 460.0f};
// Inside the box, which reaches 230 up and down from its middle, the title spans 100 to 200, the
// bar 18 to 42 and the button -180 to -80. Changing one size means checking these gaps.
constexpr Vector2 kTitlePosition{0.0f, 150.0f};
constexpr Vector2 kTitleSize{600.0f, 100.0f};
constexpr float kTitleFontSize = 56.0f;
constexpr Vector2 kBarPosition{0.0f, 30.0f};
constexpr Vector2 kBarSize{520.0f, 24.0f};
constexpr Vector2 kButtonPosition{0.0f, -130.0f};
constexpr Vector2 kButtonSize{400.0f, 100.0f};
constexpr float kButtonFontSize = 46.0f;
constexpr Vector2 kElementSize{220.0f, 100.0f};
// The element reaches 110 to each side. The medal spans -99 to -11 and the total -5 to 105, which
// leaves 6 between them.
constexpr Vector2 kMedalPosition{-55.0f, 0.0f};
constexpr Vector2 kMedalSize{88.0f, 88.0f};
constexpr Vector2 kTotalPosition{50.0f, 0.0f};
constexpr Vector2 kTotalSize{110.0f, 88.0f};
constexpr float kTotalFontSize = 52.0f;

constexpr Color kBox{0.03f, 0.16f, 0.09f, 0.88f};
constexpr Color kCream{1.0f, 0.96f, 0.86f, 1.0f};
constexpr Color kBarTrack{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kBarFill{1.0f, 0.80f, 0.22f, 1.0f};
constexpr Color kButton{0.74f, 0.10f, 0.14f, 1.0f};
constexpr Color kElementPlate{0.0f, 0.0f, 0.0f, 0.55f};

constexpr const char* kNextRound = "NEXT ROUND";

// The size delta is the real size only while the object's anchors meet in one point. Objects that
// fill their parent go through Stretch instead.
GameObject& Place(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchoredPosition(position);
    area.SetSizeDelta(size);
    return object;
}

// Images let touches through unless asked otherwise. The box asks, to keep touches on it from what
// lies behind, and so does the button, which needs a touchable image to be pressed.
platform::Image& AddImage(GameObject& object, Color color, bool catchesTouches = false) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

platform::Text& AddText(GameObject& object, float fontSize, Color color) {
    auto& text = object.AddComponent<platform::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    return text;
}

// Anchors in the parent's corners with no offsets make the object follow the parent's size.
// Offsets are measured from the anchors, so the anchors are set first.
void Stretch(GameObject& object) {
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetOffsetMin({0.0f, 0.0f});
    area.SetOffsetMax({0.0f, 0.0f});
}

SummaryUIElement& BuildElement(GameObject& panel, int index, Vector2 position,
                               std::span<const std::string_view> medalSprites) {
    GameObject& object =
        Place(panel, "SummaryElement " + std::to_string(index), position, kElementSize);
    AddImage(object, kElementPlate);
    // Covers the element's children as well, so no part of it takes a touch.
    object.AddComponent<platform::CanvasGroup>().SetBlocksRaycasts(false);
    platform::Image& medal = AddImage(Place(object, "Medal", kMedalPosition, kMedalSize), Color{});
    platform::Text& total =
        AddText(Place(object, "Total", kTotalPosition, kTotalSize), kTotalFontSize, kCream);
    total.SetText("0");
    auto& element = object.AddComponent<SummaryUIElement>();
    element.SetParts({.medalImage = &medal,
                      .heartsGameTotal = &total,
                      .medalsRank = {medalSprites.begin(), medalSprites.end()}});
    // Shown by the summary when its seat's line is filled in.
    object.SetActive(false);
    return element;
}

}  // namespace

RoundSummaryPanelObjects BuildRoundSummaryPanel(GameObject& canvas,
                                                std::span<const Vector2> elementPositions,
                                                std::span<const std::string_view> medalSprites,
                                                platform::RectTransform* humanPlayerContainer) {
    GameObject& object = platform::CreateUiObject(canvas, "RoundSummaryPanel");
    Stretch(object);
    // Opened by the table controller at the end of a hand.
    object.SetActive(false);

    GameObject& box = Place(object, "Box", kBoxPosition, kBoxSize);
    AddImage(box, kBox, true);
    platform::Text& title =
        AddText(Place(box, "RoundName", kTitlePosition, kTitleSize), kTitleFontSize, kCream);
    GameObject& track = Place(box, "TimeBar", kBarPosition, kBarSize);
    AddImage(track, kBarTrack);
    // The fill is a child of the track and is the only part scaled, so the dark track stays at
    // full width as the time runs out.
    GameObject& fillObject = platform::CreateUiObject(track, "Fill");
    Stretch(fillObject);
    // Pivoted on its left end: the bar empties towards it.
    platform::RectTransform::Of(fillObject).SetPivot({0.0f, 0.5f});
    platform::Image& fill = AddImage(fillObject, kBarFill);

    GameObject& buttonObject = Place(box, "NextRoundButton", kButtonPosition, kButtonSize);
    AddImage(buttonObject, kButton, true);
    auto& button = buttonObject.AddComponent<platform::Button>();
    GameObject& labelObject = platform::CreateUiObject(buttonObject, "Label");
    Stretch(labelObject);
    platform::Text& label = AddText(labelObject, kButtonFontSize, kCream);
    label.SetText(ScreenTexts::Get(kNextRound));

    // The elements belong to the panel, not the box, so their positions count from the middle of
    // the whole panel. Element i stands at position i, which lets the caller match them to seats;
    // no positions give an empty list.
    std::vector<SummaryUIElement*> elements;
    for (std::size_t seat = 0; seat < elementPositions.size(); ++seat)
        elements.push_back(
            &BuildElement(object, static_cast<int>(seat), elementPositions[seat], medalSprites));

    // Comes after the title is in place, because SetParts records where the title rests and adds
    // the button's listener.
    auto& panel = object.AddComponent<RoundSummaryPanel>();
    panel.SetParts({.nextRoundButton = &button,
                    .roundName = &title,
                    .fillTime = &fill,
                    .humanPlayerContainer = humanPlayerContainer,
                    .buttonText = &label});
    return {panel, std::move(elements)};
}
