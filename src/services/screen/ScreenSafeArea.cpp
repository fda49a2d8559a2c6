#include "services/screen/ScreenSafeArea.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/screen/DrivenPanel.h"

namespace {

// The canvas sits letterboxed inside the window: only the part of the safe area over the
// canvas matters, measured as shares of the canvas's height.
platform::Vector2 HeightShares(const platform::Rect& area, const platform::Rect& viewport) {
    if (viewport.height <= 0.0f)
        return {0.0f, 1.0f};
    const auto share = [&viewport](float y) {
        return std::clamp((y - viewport.yMin()) / viewport.height, 0.0f, 1.0f);
    };
    return {share(area.yMin()), share(area.yMax())};
}

}  // namespace

void ScreenSafeArea::Refresh() {
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    platform::Rect area = platform::Screen::safeArea();
    if (area == platform::Rect{})
        area = {0.0f, 0.0f, screen.x, screen.y};
    // The shares depend on the window too, so a resize with the same area counts.
    if (area == _lastSafeArea && screen == _lastScreenSize)
        return;
    _lastSafeArea = area;
    _lastScreenSize = screen;
    const platform::Canvas* canvas = gameObject().GetComponentInParent<platform::Canvas>();
    const platform::CameraView view =
        canvas != nullptr ? canvas->view() : platform::CameraView::ForScreen();
    const platform::Vector2 shares = HeightShares(area, view.viewport());
    DrivePanelToAnchors(platform::RectTransform::Of(gameObject()), {0.0f, shares.x},
                        {1.0f, shares.y});
    Utility::ConditionalDebugLog(DEBUG_SCREENSAFE, gameObject().name() + " fitted to anchors y " +
                                                       std::to_string(shares.x) + " to " +
                                                       std::to_string(shares.y));
}

void ScreenSafeArea::OnDisable() {
    _lastSafeArea = {};
    _lastScreenSize = {};
}
