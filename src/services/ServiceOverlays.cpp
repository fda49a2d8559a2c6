#include "services/ServiceOverlays.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "services/AndroidBackManager.h"
#include "services/FullscreenFade.h"
#include "services/FullscreenFadeManager.h"
#include "services/InputBlockManager.h"

using platform::GameObject;

namespace {

platform::Image& FullScreenImage(GameObject& parent, std::string name, platform::Color color) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetOffsetMin({-ServiceOverlayLayout::kBleed, -ServiceOverlayLayout::kBleed});
    area.SetOffsetMax({ServiceOverlayLayout::kBleed, ServiceOverlayLayout::kBleed});
    platform::Image& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    return image;
}

void AddFade(GameObject& overlay, const char* name, platform::Color color) {
    // The fade's own object stays active so its sequence runs while the panel is off.
    GameObject& holder = platform::CreateUiObject(overlay, name);
    // Clear, as a fade starts.
    holder.AddComponent<platform::CanvasGroup>().SetAlpha(0.0f);
    auto& fade = holder.AddComponent<FullscreenFade>();
    fade.fadeName = name;
    fade.fadePanel = &FullScreenImage(holder, "Panel", color).gameObject();
}

GameObject& BuildOverlays(GameObject& managersRoot) {
    GameObject& overlay = platform::CreateUiObject(managersRoot, "Service overlays");
    overlay.AddComponent<platform::Canvas>().SetSortingOrder(ServiceOverlayLayout::kSortingOrder);
    GameObject& blocker =
        FullScreenImage(overlay, "Input blocker", ServiceOverlayLayout::kBlockerColor).gameObject();
    // In this order: the blocker updates before the back key reads it in the same frame,
    // and the fade manager is registered before the fades start.
    overlay.AddComponent<InputBlockManager>().blockingObject = &blocker;
    overlay.AddComponent<FullscreenFadeManager>();
    overlay.AddComponent<AndroidBackManager>();
    AddFade(overlay, FullscreenFadeManager::kFullWhiteFadeName,
            ServiceOverlayLayout::kWhiteFadeColor);
    AddFade(overlay, FullscreenFadeManager::kFullBlackFadeName,
            ServiceOverlayLayout::kBlackFadeColor);
    return overlay;
}

}  // namespace

GameObject& BuildServiceOverlays(GameObject& managersRoot) {
    // As a template, so the components wake after their references are wired.
    return platform::Instantiate(BuildOverlays, managersRoot);
}
