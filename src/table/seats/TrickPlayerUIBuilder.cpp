/*
 * Assembles one seat's trick display from UI objects and hands it back ready for a hand. Place
 * gives an object its position and size, AddImage and AddCounter put a picture or a number on it,
 * and BuildLook combines them into a heart, once normal and once golden. The finished pieces are
 * then wired into the display component, which is reset last.
 */
#include "table/seats/TrickPlayerUIBuilder.h"

#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "table/seats/TrickHeartAnimator.h"

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Every layout number of the display, from the display's centre.
constexpr Vector2 kHeartPosition{-50.0f, 0.0f};
constexpr Vector2 kHeartSize{96.0f, 88.0f};
// Measured from their centres, the heart spans x -98 to -2 and the queen 26 to 90, which leaves a
// gap of 28 between them.
constexpr Vector2 kQueenPosition{58.0f, 0.0f};
constexpr Vector2 kQueenSize{64.0f, 88.0f};
constexpr float kCounterFontSize = 44.0f;

constexpr Color kCounterOnRed{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCounterOnGold{0.30f, 0.18f, 0.02f, 1.0f};

// What tells the two hearts apart; their size and structure are the same and come from BuildLook.
struct HeartLook {
    const char* name;
    std::string_view sprite;
    Color fontColor;
};

constexpr HeartLook kNormalLook{"NormalHeart", TrickDisplaySprites::kHeart, kCounterOnRed};
constexpr HeartLook kGoldenLook{"GoldenHeart", TrickDisplaySprites::kGoldenHeart, kCounterOnGold};

GameObject& Place(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchoredPosition(position);
    area.SetSizeDelta(size);
    return object;
}

// Untinted: the pictures carry their own colours.
platform::Image& AddImage(GameObject& parent, std::string name, std::string_view sprite,
                          Vector2 position, Vector2 size) {
    auto& image = Place(parent, std::move(name), position, size).AddComponent<platform::Image>();
    image.SetSprite(std::string(sprite));
    image.SetRaycastTarget(false);
    return image;
}

// The box is as large as the heart and centred on its parent, so the fixed and the flying counters
// cover the same area.
platform::Text& AddCounter(GameObject& parent, std::string name, Color color) {
    auto& text =
        Place(parent, std::move(name), {0.0f, 0.0f}, kHeartSize).AddComponent<platform::Text>();
    text.SetText("0");
    text.SetFontSize(kCounterFontSize);
    text.SetBold(true);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

AnimatedHeart BuildLook(GameObject& icon, const HeartLook& look) {
    GameObject& object = Place(icon, look.name, {0.0f, 0.0f}, kHeartSize);
    AnimatedHeart heart;
    heart.heartStill = &AddImage(object, "Still", look.sprite, {0.0f, 0.0f}, kHeartSize);
    // Same sprite, place and size as the still picture, but made after it and so drawn on top.
    heart.heartToAnimate = &AddImage(object, "Beat", look.sprite, {0.0f, 0.0f}, kHeartSize);
    heart.counterToAnimate = &AddCounter(object, "FlyingCounter", look.fontColor);
    heart.fontColor = look.fontColor;
    return heart;
}

}  // namespace

TrickPlayerUI& BuildTrickPlayerUI(GameObject& displayObject) {
    GameObject& icon = Place(displayObject, "HeartIcon", kHeartPosition, kHeartSize);
    auto& animator = icon.AddComponent<TrickHeartAnimator>();
    animator.normalHeart = BuildLook(icon, kNormalLook);
    animator.goldenHeart = BuildLook(icon, kGoldenLook);
    // Last, so the number is drawn on the heart.
    platform::Text& counter = AddCounter(icon, "Counter", kCounterOnRed);
    platform::Image& queen =
        AddImage(displayObject, "QueenOfSpades", TrickDisplaySprites::kQueenOfSpades,
                 kQueenPosition, kQueenSize);
    auto& display = displayObject.AddComponent<TrickPlayerUI>();
    display.SetParts({.queenOfSpade = &queen,
                      .heartsCounter = &counter,
                      .trickHeartAnimator = &animator,
                      .heartIcon = &icon});
    // Comes after SetParts because Reset works through those parts: it hides the heart and queen
    // icons and takes the counter's colour from the current look.
    display.Reset();
    return display;
}
