/*
 * Turns the open scenes' canvases into a flat list of sprites and texts in window pixels. For each
 * root canvas, VisitGraphics hands over the graphics back to front with their group alpha, and
 * each one goes through WorldPlacement to world space and then through Frame to the window. Items
 * are appended in visiting order, which is the drawing order, so nothing here may reorder them.
 */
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
        // World and screen points have y up while the window has y down: in a window 1920 high,
        // screen y 100 becomes 1820.
        return {screen.x, view.screenSize.y - screen.y};
    }
};

// Where a transform puts its local points: the sum Transform::TransformPoint makes, with
// the world position, scale and turn read once for all four corners rather than once a
// point (each reading climbs the whole tree).
class WorldPlacement {
public:
    // The caller passes the angles in because SpriteOf needs them too, and reading them again
    // would climb the tree again. Only the z angle turns points here.
    WorldPlacement(const Transform& transform, const Vector3& eulerAngles)
        : _position(transform.position()), _scale(transform.lossyScale()) {
        const float radians = eulerAngles.z * std::numbers::pi_v<float> / 180.0f;
        _cosine = std::cos(radians);
        _sine = std::sin(radians);
    }

    Vector3 Apply(const Vector3& local) const {
        // Scale comes before rotation, along the object's own axes. With scale 2 and a turn of 90
        // degrees, local (10, 0) becomes (20, 0) and then (0, 20) from the position.
        const Vector3 scaled{_scale.x * local.x, _scale.y * local.y, _scale.z * local.z};
        return _position + Vector3{scaled.x * _cosine - scaled.y * _sine,
                                   scaled.x * _sine + scaled.y * _cosine, scaled.z};
    }

private:
    Vector3 _position;
    Vector3 _scale;
    float _cosine = 1.0f;
    float _sine = 0.0f;
};

DrawSprite SpriteOf(const Image& image, const Color& tint, const Frame& frame) {
    const RectTransform& area = image.rectTransform();
    const Vector3 angles = area.eulerAngles();
    const WorldPlacement placement(area, angles);
    // A turn about y shows as a squash about the pivot; past 90 degrees it mirrors.
    const float turn = angles.y * std::numbers::pi_v<float> / 180.0f;
    // At 60 degrees the picture is half as wide. At 180 the factor is -1, which swaps left and
    // right.
    const float squash = std::cos(turn);
    DrawSprite sprite{image.sprite(), {}, tint};
    const std::array<Vector3, 4> corners = area.GetLocalCorners();
    // Corners are copied index by index, so DrawSprite's corner order rests on the order
    // GetLocalCorners returns.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 local{corners[i].x * squash, corners[i].y, corners[i].z};
        sprite.corners[i] = frame.ToWindow(placement.Apply(local));
    }
    return sprite;
}

DrawText TextOf(const Text& text, const Color& color, const Frame& frame) {
    const RectTransform& area = text.rectTransform();
    const WorldPlacement placement(area, area.eulerAngles());
    // An inverted infinite box, so the first corner sets both bounds. The result is the upright
    // box around the placed corners: a label turned by 90 degrees gets its width and height
    // swapped.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (const Vector3& corner : area.GetLocalCorners()) {
        const Vector2 point = frame.ToWindow(placement.Apply(corner));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // The font follows the vertical scale only. The absolute value keeps the size from going
    // negative when an object is flipped by a negative scale.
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
        // One view serves the whole canvas, so its items all share the same scale and offset.
        const Frame frame{canvas->view()};
        VisitGraphics(*canvas, [&list, &frame](const GraphicVisit& visit) {
            Color color = visit.graphic.color();
            color.a *= visit.groupAlpha;
            // Tested after the group alpha is multiplied in, so a graphic under a fully faded
            // group is dropped as well.
            if (color.a <= 0.0f)
                return;
            // A graphic that is neither an Image nor a Text adds nothing to the list.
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
