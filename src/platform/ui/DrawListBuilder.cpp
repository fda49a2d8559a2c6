#include "platform/ui/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// The canvas's view, turned into the renderer's top-down window pixels.
struct Frame {
    CameraView view;

    Vector2 ToWindow(Vector3 world) const {
        const Vector3 screen = view.WorldToScreenPoint(world);
        return {screen.x, view.screenSize.y - screen.y};
    }
};

DrawSprite SpriteOf(const Image& image, const Color& tint, const Frame& frame) {
    const RectTransform& area = image.rectTransform();
    // A turn about y shows as a squash about the pivot; past 90 degrees it mirrors.
    const float turn = area.eulerAngles().y * std::numbers::pi_v<float> / 180.0f;
    const float squash = std::cos(turn);
    DrawSprite sprite{image.sprite(), {}, tint};
    const std::array<Vector3, 4> corners = area.GetLocalCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 local{corners[i].x * squash, corners[i].y, corners[i].z};
        sprite.corners[i] = frame.ToWindow(area.TransformPoint(local));
    }
    return sprite;
}

DrawText TextOf(const Text& text, const Color& color, const Frame& frame) {
    const RectTransform& area = text.rectTransform();
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (const Vector3& corner : area.GetWorldCorners()) {
        const Vector2 point = frame.ToWindow(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const float size = text.fontSize() * std::abs(area.lossyScale().y) * frame.view.scale;
    return DrawText{
        text.text(), {low.x, low.y, high.x - low.x, high.y - low.y}, size, color, text.alignment(),
        text.bold()};
}

}  // namespace

DrawList BuildDrawList() {
    DrawList list;
    list.screenWidth = Screen::width();
    list.screenHeight = Screen::height();
    for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
        const Frame frame{canvas->view()};
        VisitGraphics(*canvas, [&list, &frame](const GraphicVisit& visit) {
            Color color = visit.graphic.color();
            color.a *= visit.groupAlpha;
            if (color.a <= 0.0f)
                return;
            if (const auto* image = dynamic_cast<const Image*>(&visit.graphic))
                list.items.emplace_back(SpriteOf(*image, color, frame));
            else if (const auto* text = dynamic_cast<const Text*>(&visit.graphic);
                     text != nullptr && !text->text().empty())
                list.items.emplace_back(TextOf(*text, color, frame));
        });
    }
    return list;
}

}  // namespace platform
