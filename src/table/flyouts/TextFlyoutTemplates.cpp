/*
 * Builds the flyout container and its templates from one constant table of layouts. Each row gives
 * a style's kind, place, texts and colours; the same build function makes both the parked template
 * and its later copies, because each flyout built carries a builder bound to its own row. The
 * container is assembled while inactive and switched on last, so its wake-up sees the full list of
 * templates.
 */
#include "table/flyouts/TextFlyoutTemplates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "table/flyouts/OneTextFlyout.h"
#include "table/flyouts/ShowAndScoreFlyout.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TwoTextFlyout.h"

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

// Chooses the component class in AddFlyout; the last two kinds carry a second text.
enum class FlyoutKind { OneText = 0, TwoText = 1, ShowAndScore = 2 };

struct TextLayout {
    float fontSize;
    Color color;
    // Inside the flyout, from its centre.
    Vector2 position;
    Vector2 size;
};

// One row of the table. Positions add up: the roundInfo title sits 160 + 50 = 210 above the canvas
// centre, its second line at 160 - 65 = 95.
struct FlyoutLayout {
    std::string_view style;
    FlyoutKind kind;
    // From the canvas's centre, on the 1080 × 1920 reference canvas.
    Vector2 position;
    TextLayout text;
    // Two-text kinds only.
    std::optional<TextLayout> text2;
};

constexpr Color kCream{1.0f, 0.96f, 0.82f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGain{0.55f, 1.0f, 0.45f, 1.0f};
constexpr Color kLoss{1.0f, 0.48f, 0.44f, 1.0f};
constexpr Color kGold{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Color kAlarm{1.0f, 0.3f, 0.25f, 1.0f};

// The flyout's own box has this size for every style; only the text boxes inside it differ.
constexpr Vector2 kFlyoutSize{1040.0f, 240.0f};
constexpr Vector2 kLineSize{1040.0f, 110.0f};
constexpr Vector2 kTitleSize{1040.0f, 150.0f};
constexpr Vector2 kScoreSize{600.0f, 110.0f};

// Every layout number of the flyouts.
constexpr std::array kFlyoutLayouts{
    FlyoutLayout{TextFlyoutManager::baseStyle,
                 FlyoutKind::OneText,
                 {0.0f, 420.0f},
                 {64.0f, kCream, {0.0f, 0.0f}, kLineSize},
                 std::nullopt},
    FlyoutLayout{TextFlyoutManager::scoreIncrement,
                 FlyoutKind::OneText,
                 {0.0f, 0.0f},
                 {72.0f, kGain, {0.0f, 0.0f}, kScoreSize},
                 std::nullopt},
    FlyoutLayout{TextFlyoutManager::scoreDecrement,
                 FlyoutKind::OneText,
                 {0.0f, 0.0f},
                 {72.0f, kLoss, {0.0f, 0.0f}, kScoreSize},
                 std::nullopt},
    FlyoutLayout{TextFlyoutManager::scoreIncrementGolden,
                 FlyoutKind::OneText,
                 {0.0f, 0.0f},
                 {84.0f, kGold, {0.0f, 0.0f}, kScoreSize},
                 std::nullopt},
    FlyoutLayout{TextFlyoutManager::roundInfo,
                 FlyoutKind::TwoText,
                 {0.0f, 160.0f},
                 {110.0f, kWhite, {0.0f, 50.0f}, kTitleSize},
                 TextLayout{56.0f, kCream, {0.0f, -65.0f}, kLineSize}},
    FlyoutLayout{TextFlyoutManager::outOfTime,
                 FlyoutKind::OneText,
                 {0.0f, 0.0f},
                 {120.0f, kAlarm, {0.0f, 0.0f}, kTitleSize},
                 std::nullopt},
    FlyoutLayout{TextFlyoutManager::scoreIncrementRank,
                 FlyoutKind::ShowAndScore,
                 {0.0f, -120.0f},
                 {56.0f, kCream, {0.0f, 45.0f}, kLineSize},
                 TextLayout{76.0f, kGain, {0.0f, -45.0f}, kScoreSize}},
};

// Sets a fixed size and an offset from the anchors, which stay as CreateUiObject made them.
void Place(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& area = RectTransform::Of(object);
    area.SetSizeDelta(size);
    area.SetAnchoredPosition(position);
}

// Anchors on the parent's corners with zero offsets make the object follow the parent's size.
void Stretch(GameObject& object) {
    RectTransform& area = RectTransform::Of(object);
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetOffsetMin({0.0f, 0.0f});
    area.SetOffsetMax({0.0f, 0.0f});
}

platform::Text& AddText(GameObject& flyout, std::string name, const TextLayout& layout) {
    GameObject& object = platform::CreateUiObject(flyout, std::move(name));
    Place(object, layout.position, layout.size);
    auto& text = object.AddComponent<platform::Text>();
    text.SetFontSize(layout.fontSize);
    text.SetColor(layout.color);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    return text;
}

// A one-text flyout is returned straight from the switch. The two-text kinds go on to the shared
// code that attaches the second text, which works for both because ShowAndScoreFlyout is a
// TwoTextFlyout.
FlyoutObject& AddFlyout(GameObject& object, const FlyoutLayout& layout) {
    TwoTextFlyout* twoTexts = nullptr;
    switch (layout.kind) {
        case FlyoutKind::OneText:
            return object.AddComponent<OneTextFlyout>();
        case FlyoutKind::TwoText:
            twoTexts = &object.AddComponent<TwoTextFlyout>();
            break;
        case FlyoutKind::ShowAndScore:
            twoTexts = &object.AddComponent<ShowAndScoreFlyout>();
            break;
    }
    if (layout.text2)
        twoTexts->myText2 = &AddText(object, "Text2", *layout.text2);
    return *twoTexts;
}

// Declared ahead because it and BuildFlyout refer to each other.
platform::ObjectTemplate FlyoutTemplate(const FlyoutLayout& layout);

GameObject& BuildFlyout(GameObject& parent, const FlyoutLayout& layout) {
    GameObject& object = platform::CreateUiObject(parent, std::string(layout.style));
    Place(object, layout.position, kFlyoutSize);
    // Added before the flyout component, whose Awake then finds this group and keeps its raycast
    // setting instead of adding a new one. With raycasts off, a flyout does not block touches on
    // what lies beneath it.
    object.AddComponent<platform::CanvasGroup>().SetBlocksRaycasts(false);
    platform::Text& text = AddText(object, "Text", layout.text);
    FlyoutObject& flyout = AddFlyout(object, layout);
    flyout.styleName = layout.style;
    flyout.myText = &text;
    // Does not recurse here: it only stores a builder, which calls BuildFlyout when a copy is
    // requested. That copy then gets a builder of its own.
    flyout.objectTemplate = FlyoutTemplate(layout);
    return object;
}

// The layouts live as long as the program, so the builders may refer to them.
platform::ObjectTemplate FlyoutTemplate(const FlyoutLayout& layout) {
    return [&layout](GameObject& parent) -> GameObject& { return BuildFlyout(parent, layout); };
}

}  // namespace

TextFlyoutContainer& BuildTextFlyoutTemplates(GameObject& canvasObject) {
    GameObject& object = platform::CreateUiObject(canvasObject, "TextFlyoutContainer");
    // Covers the canvas, so copies made directly under it take their positions from the canvas's
    // centre.
    Stretch(object);
    // Woken once its templates are in place: the container registers their styles then.
    object.SetActive(false);
    // Only stretched here; the container moves it off-screen when it wakes.
    GameObject& holder = platform::CreateUiObject(object, "FlyoutTemplateHolder");
    Stretch(holder);
    auto& container = object.AddComponent<TextFlyoutContainer>();
    container.supportedFlyoutTemplateHolder = &holder;
    for (const FlyoutLayout& layout : kFlyoutLayouts) {
        GameObject& flyoutTemplate = BuildFlyout(holder, layout);
        container.supportedFlyoutTemplates.emplace_back(
            flyoutTemplate.GetComponent<FlyoutObject>());
    }
    // Wakes the container, whose Awake parks the holder, registers the seven styles if a manager
    // exists by then, and activates the templates.
    object.SetActive(true);
    return container;
}
