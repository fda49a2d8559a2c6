#pragma once

#include "support/SceneTest.h"

#include <string>

#include "debug/DebugMenuPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rules/RulesDefaults.h"
#include "services/GlobalSettings.h"

// A scene with one debug panel at a time; every switch and default goes back to its
// shipping value afterwards.
class DebugMenuFixture : public testsupport::SceneTest {
protected:
    ~DebugMenuFixture() override {
        GlobalSettings::RestoreShippingValues();
        RulesDefaults::RestoreShippingValues();
    }

    // The panel on a new object, started.
    template <class Panel, class... Args>
    Panel& Start(Args&&... args) {
        auto& panel =
            scene.CreateGameObject("Panel").AddComponent<Panel>(std::forward<Args>(args)...);
        Frame();
        return panel;
    }

    void Frame() { app.Tick(1.0f / 60.0f); }

    static platform::Slider& SliderOf(const DebugMenuPanel& panel, std::size_t index = 0) {
        return *panel.sliders().at(index).slider;
    }
    static const std::string& LabelOf(const DebugMenuPanel& panel, std::size_t index = 0) {
        return panel.sliders().at(index).valuetext->text();
    }
    static platform::Toggle& ToggleOf(const DebugMenuPanel& panel, std::size_t index = 0) {
        return *panel.toggles().at(index).toggle;
    }
};
