#include "services/screen/ScreenSafeArea.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/screen/DrivenPanel.h"

void ScreenSafeArea::Refresh() {
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    platform::Rect area = platform::Screen::safeArea();
    if (area == platform::Rect{})
        area = {0.0f, 0.0f, screen.x, screen.y};
    // The anchors are shares of the screen, so a resize with the same area counts too.
    if (area == _lastSafeArea && screen == _lastScreenSize)
        return;
    _lastSafeArea = area;
    _lastScreenSize = screen;
    DrivePanelToAnchors(platform::RectTransform::Of(gameObject()), {0.0f, area.yMin() / screen.y},
                        {1.0f, area.yMax() / screen.y});
    Utility::ConditionalDebugLog(DEBUG_SCREENSAFE, gameObject().name() + " fitted to safe area y " +
                                                       std::to_string(area.yMin()) + " height " +
                                                       std::to_string(area.height) + " of " +
                                                       std::to_string(screen.y));
}

void ScreenSafeArea::OnDisable() {
    _lastSafeArea = {};
    _lastScreenSize = {};
}
