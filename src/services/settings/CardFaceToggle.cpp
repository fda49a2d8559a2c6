/*
 * Builds a settings row in code and ties its toggle to one stored option. Add creates the row
 * inactive, puts in the label, the toggle and the box, sets the option and only then activates the
 * row, so Awake and OnEnable find it finished. From then on OnEnable copies the stored value into
 * the toggle, and a change of the toggle goes through Store to CardFaceSettings.
 */
#include "services/settings/CardFaceToggle.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiObject.h"
#include "services/ScreenTexts.h"
#include "services/settings/CardFaceSettings.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr float kBoxSize = 84.0f;
// The box's fill, inside its frame.
constexpr float kFillInset = 14.0f;
constexpr float kFontSize = 48.0f;
// Between the name and the box.
constexpr float kGap = 24.0f;
// The frame is the ink; inside it a darker field shows while the option is off.
constexpr platform::Color kField{0.10f, 0.12f, 0.11f, 1.0f};

// Offsets are measured from the anchored corners, so a positive offsetMin and a negative offsetMax
// shrink the area: {4, 4} with {-4, -4} leaves a border of 4 on every side.
void Anchor(RectTransform& area, Vector2 min, Vector2 max, Vector2 offsetMin, Vector2 offsetMax) {
    area.SetAnchorMin(min);
    area.SetAnchorMax(max);
    area.SetPivot({0.5f, 0.5f});
    area.SetOffsetMin(offsetMin);
    area.SetOffsetMax(offsetMax);
}

// These images take no raycasts, which leaves the taps to the clear image on the row.
platform::Image& AddImage(GameObject& parent, std::string name, platform::Color color) {
    auto& image = platform::CreateUiObject(parent, std::move(name)).AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

void AddName(GameObject& row, const char* english) {
    GameObject& object = platform::CreateUiObject(row, "Label");
    // Stops 84 + 24 = 108 units short of the row's right edge, which leaves room for the box and
    // the gap.
    Anchor(RectTransform::Of(object), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},
           {-(kBoxSize + kGap), 0.0f});
    auto& text = object.AddComponent<platform::Text>();
    text.SetFontSize(kFontSize);
    text.SetColor(CardFaceToggle::kInk);
    text.SetAlignment(platform::TextAnchor::MiddleLeft);
    text.SetBold(true);
    text.SetRaycastTarget(false);
    ScreenTexts::Show(text, english);
}

// The frame, its field and the fill the toggle shows while on.
platform::Image& AddBox(GameObject& row) {
    platform::Image& frame = AddImage(row, "Box", CardFaceToggle::kInk);
    RectTransform& area = RectTransform::Of(frame.gameObject());
    // Anchors and pivot all sit at the middle of the right edge, so the box keeps its size and
    // place there however wide the row is.
    area.SetAnchorMin({1.0f, 0.5f});
    area.SetAnchorMax({1.0f, 0.5f});
    area.SetPivot({1.0f, 0.5f});
    area.SetSizeDelta({kBoxSize, kBoxSize});
    area.SetAnchoredPosition(Vector2::Zero());
    platform::Image& field = AddImage(frame.gameObject(), "Field", kField);
    Anchor(RectTransform::Of(field.gameObject()), {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f},
           {-4.0f, -4.0f});
    platform::Image& fill = AddImage(frame.gameObject(), "Fill", CardFaceToggle::kFill);
    // An inset of 14 in a box of 84 leaves a fill of 84 - 2 * 14 = 56 units, with the field
    // showing around it.
    Anchor(RectTransform::Of(fill.gameObject()), {0.0f, 0.0f}, {1.0f, 1.0f},
           {kFillInset, kFillInset}, {-kFillInset, -kFillInset});
    // Only the fill becomes the toggle's graphic, so the frame and the field stay visible while
    // the option is off.
    return fill;
}

}  // namespace

platform::Toggle& CardFaceToggle::Add(GameObject& parent, Option option) {
    const bool fourColour = option == Option::FourColourDeck;
    GameObject& row = platform::CreateUiObject(
        parent, fourColour ? "Four Colour Deck Toggle" : "Large Index Toggle");
    // The option is known before the row wakes and reads it.
    row.SetActive(false);
    Anchor(RectTransform::Of(row), {0.0f, 0.0f}, {1.0f, 1.0f}, Vector2::Zero(), Vector2::Zero());
    // Clear, but it catches the taps on the whole row.
    auto& catcher = row.AddComponent<platform::Image>();
    catcher.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    AddName(row, fourColour ? kFourColourDeckText : kLargeIndexText);
    auto& toggle = row.AddComponent<platform::Toggle>();
    toggle.SetGraphic(&AddBox(row));
    // The row must still be inactive here: OnEnable reads _option to choose the value it shows,
    // and until this assignment it is the default, FourColourDeck.
    row.AddComponent<CardFaceToggle>()._option = option;
    row.SetActive(true);
    return toggle;
}

void CardFaceToggle::Awake() {
    // The Toggle has to be on the same object before this component wakes, as Add arranges.
    _toggle = gameObject().GetComponent<platform::Toggle>();
    _toggle->onValueChanged.AddListener([this](bool on) { Store(on); });
}

void CardFaceToggle::OnEnable() {
    // Without notifying, so that showing the stored value does not run Store.
    _toggle->SetIsOnWithoutNotify(StoredValue());
}

bool CardFaceToggle::StoredValue() const {
    // Whatever is not FourColourDeck is taken as the large index, here and in Store; a third
    // option needs a branch in both.
    return _option == Option::FourColourDeck ? CardFaceSettings::IsFourColourDeck()
                                             : CardFaceSettings::IsLargeIndex();
}

void CardFaceToggle::Store(bool on) const {
    if (_option == Option::FourColourDeck)
        CardFaceSettings::SetFourColourDeck(on);
    else
        CardFaceSettings::SetLargeIndex(on);
}
