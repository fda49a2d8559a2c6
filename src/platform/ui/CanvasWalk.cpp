#include "platform/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

void VisitObject(const GameObject& object, float parentAlpha, bool parentBlocks,
                 const std::function<void(const GraphicVisit&)>& visit) {
    if (!object.activeInHierarchy())
        return;
    float alpha = parentAlpha;
    bool blocks = parentBlocks;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled())
            continue;
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts();
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled())
            visit(GraphicVisit{*graphic, alpha, blocks});
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        VisitObject(transform.GetChild(i).gameObject(), alpha, blocks, visit);
}

}  // namespace

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->isRootCanvas())
            canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return canvases;
}

void VisitGraphics(const Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
    // Groups above the canvas still count.
    const GameObject& root = canvas.gameObject();
    const Transform* up = root.transform().parent();
    const float alpha = up != nullptr ? CanvasGroup::GroupAlphaOf(up->gameObject()) : 1.0f;
    const bool blocks = up == nullptr || CanvasGroup::BlocksRaycastsAt(up->gameObject());
    VisitObject(root, alpha, blocks, visit);
}

}  // namespace platform
