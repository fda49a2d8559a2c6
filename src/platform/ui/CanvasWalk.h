#pragma once

#include <functional>
#include <vector>

namespace platform {

class Canvas;
class Graphic;

// A graphic met while walking a canvas, with what the canvas groups above it say.
struct GraphicVisit {
    Graphic& graphic;
    float groupAlpha;
    bool blocksRaycasts;
};

// The active, enabled root canvases of the open scenes, in drawing order: ascending
// sorting order, then creation order.
std::vector<Canvas*> RootCanvasesInDrawOrder();
// Every enabled graphic in the canvas's active subtree, in drawing order: an object's
// graphics in component order, then its children in sibling order. Drawing and
// hit-testing both walk this way, so the topmost target is the last one drawn.
void VisitGraphics(const Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit);

}  // namespace platform
