#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

// The building blocks the match's screens are made of. Positions are canvas units on the
// 1080 × 1920 reference canvas, measured from the point of the parent an object is
// anchored to; every text passes through ScreenTexts on its way in.
namespace SceneUi {

inline constexpr platform::Color kFelt{0.05f, 0.36f, 0.20f, 1.0f};
inline constexpr platform::Color kFeltEdge{0.03f, 0.24f, 0.13f, 1.0f};
inline constexpr platform::Color kCream{1.0f, 0.96f, 0.86f, 1.0f};
inline constexpr platform::Color kPaper{0.99f, 0.97f, 0.92f, 1.0f};
inline constexpr platform::Color kInk{0.12f, 0.10f, 0.10f, 1.0f};
inline constexpr platform::Color kSoftInk{0.42f, 0.38f, 0.36f, 1.0f};
inline constexpr platform::Color kLossInk{0.74f, 0.10f, 0.14f, 1.0f};
inline constexpr platform::Color kButton{0.74f, 0.10f, 0.14f, 1.0f};
inline constexpr platform::Color kQuietButton{0.20f, 0.32f, 0.26f, 1.0f};
// Over the table while a menu is up: it dims and catches every touch.
inline constexpr platform::Color kDim{0.0f, 0.0f, 0.0f, 0.62f};
// The anchor at the middle of the parent, where most placed objects hang.
inline constexpr platform::Vector2 kCentre{0.5f, 0.5f};

struct TextStyle {
    float fontSize;
    platform::Color color;
    platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter;
    bool bold = false;
};

// Anchors the object at `anchor` of its parent (pivot in its middle) and sizes it.
platform::RectTransform& Place(platform::GameObject& object, platform::Vector2 anchor,
                               platform::Vector2 position, platform::Vector2 size);
// Stretches the object over its parent, `inset` units inside every edge.
void Stretch(platform::GameObject& object, float inset = 0.0f);

// A child drawn as a plain rectangle of `color`; it catches touches only when asked.
platform::Image& AddPanel(platform::GameObject& parent, std::string name, platform::Color color,
                          bool catchesTouches = false);
// A label over the whole of a new child placed by the caller; `english` is shown as
// ScreenTexts gives it.
platform::Text& AddLabel(platform::GameObject& parent, std::string name, std::string_view english,
                         const TextStyle& style);
// A text that shows values set later (numbers): nothing to translate.
platform::Text& AddValueText(platform::GameObject& parent, std::string name,
                             const TextStyle& style);
// A coloured button with its label; `onClick` runs on each click.
platform::Button& AddButton(platform::GameObject& parent, std::string name,
                            std::string_view english, platform::Color color,
                            std::function<void()> onClick);

}  // namespace SceneUi
