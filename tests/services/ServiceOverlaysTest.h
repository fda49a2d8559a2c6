#pragma once

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "services/GlobalSettings.h"
#include "services/ManagerRootObject.h"
#include "services/ServiceOverlays.h"
#include "support/SceneTest.h"

namespace servicestest {

// Gated log lines on for the length of a test.
struct DebugLogsOn {
    DebugLogsOn() { GlobalSettings::ALLOW_DEBUG_LOGS = true; }
    ~DebugLogsOn() { GlobalSettings::RestoreShippingValues(); }
};

// The services' overlays built on a managers' root, one frame stepped so every
// component has started.
class ServiceOverlaysTest : public testsupport::SceneTest {
protected:
    // Exact in binary, so frame-time sums land on their targets.
    static constexpr float kFrame = 0.125f;

    ServiceOverlaysTest() { app.Tick(kFrame); }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            app.Tick(dt);
    }

    // One frame in which the back key went down.
    void PressBack() {
        platform::EventSystem::Current().input().backKeyWentDown = true;
        app.Tick(kFrame);
    }

    static platform::GameObject& MakeRoot(platform::Scene& scene) {
        platform::GameObject& root = scene.CreateGameObject("Managers");
        root.AddComponent<ManagerRootObject>();
        return root;
    }

    DebugLogsOn logsOn;
    platform::LogCapture capture;
    platform::GameObject& root = MakeRoot(scene);
    platform::GameObject& overlay = BuildServiceOverlays(root);
};

}  // namespace servicestest
