#include "platform/ui/CanvasWalk.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// An object's canvas groups and graphics, in component order.
struct ObjectParts {
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
};

// Objects' parts as last listed, kept until a component comes or goes: a walk of a still
// scene then looks up instead of searching every component of every object.
class PartsCache {
public:
    void Refresh() {
        if (_generation == Application::componentsGeneration())
            return;
        _parts.clear();
        _generation = Application::componentsGeneration();
    }

    // Stays valid through the walk: map nodes do not move as others are added.
    const ObjectParts& Of(const GameObject& object) {
        auto [entry, added] = _parts.try_emplace(&object);
        if (added)
            entry->second = {object.GetComponents<CanvasGroup>(), object.GetComponents<Graphic>()};
        return entry->second;
    }

private:
    std::uint64_t _generation = 0;
    std::unordered_map<const GameObject*, ObjectParts> _parts;
};

PartsCache& Parts() {
    static PartsCache cache;
    return cache;
}

void VisitObject(const GameObject& object, float parentAlpha, bool parentBlocks,
                 const std::function<void(const GraphicVisit&)>& visit) {
    if (!object.activeInHierarchy())
        return;
    const ObjectParts& parts = Parts().Of(object);
    float alpha = parentAlpha;
    bool blocks = parentBlocks;
    for (const CanvasGroup* group : parts.groups) {
        if (!group->enabled())
            continue;
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts();
    }
    for (Graphic* graphic : parts.graphics) {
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
    Parts().Refresh();
    VisitObject(root, alpha, blocks, visit);
}

}  // namespace platform
