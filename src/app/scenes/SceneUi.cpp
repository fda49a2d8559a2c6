/*
 * These helpers create UI objects under a parent and give them their looks, while the caller
 * places most of them. They build on one another: a button is a touch-catching panel with a label
 * stretched over it, and a label is a value text whose words pass through ScreenTexts. Each adder
 * returns the component it made, through which the caller reaches the object to place it.
 */
#include "app/scenes/SceneUi.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "services/ScreenTexts.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

// A button's label, large enough for a thumb to find.
constexpr float kButtonFontSize = 60.0f;

}  // namespace

namespace SceneUi {

RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& area = RectTransform::Of(object);
    // With both anchors on one point the size delta is the object's whole size, whatever the size
    // of the parent.
    area.SetAnchorMin(anchor);
    area.SetAnchorMax(anchor);
    area.SetPivot({0.5f, 0.5f});
    area.SetSizeDelta(size);
    area.SetAnchoredPosition(position);
    return area;
}

void Stretch(GameObject& object, float inset) {
    RectTransform& area = RectTransform::Of(object);
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetOffsetMin({inset, inset});
    // The far corner's offset counts outwards, so it is negated to move the edge in: an inset of
    // 14 in a box 84 wide leaves 56.
    area.SetOffsetMax({-inset, -inset});
}

platform::Image& AddPanel(GameObject& parent, std::string name, platform::Color color,
                          bool catchesTouches) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

platform::Text& AddValueText(GameObject& parent, std::string name, const TextStyle& style) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    auto& text = object.AddComponent<platform::Text>();
    text.SetFontSize(style.fontSize);
    text.SetColor(style.color);
    text.SetAlignment(style.alignment);
    text.SetBold(style.bold);
    text.SetRaycastTarget(false);
    return text;
}

platform::Text& AddLabel(GameObject& parent, std::string name, std::string_view english,
                         const TextStyle& style) {
    platform::Text& text = AddValueText(parent, std::move(name), style);
    ScreenTexts::Show(text, english);
    return text;
}

platform::Button& AddButton(GameObject& parent, std::string name, std::string_view english,
                            platform::Color color, std::function<void()> onClick) {
    // The face has to catch touches itself, because the label on top of it lets them through.
    platform::Image& face = AddPanel(parent, std::move(name), color, true);
    GameObject& object = face.gameObject();
    platform::Text& label =
        AddLabel(object, "Label", english,
                 {kButtonFontSize, kCream, platform::TextAnchor::MiddleCenter, true});
    Stretch(label.gameObject());
    auto& button = object.AddComponent<platform::Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace SceneUi
