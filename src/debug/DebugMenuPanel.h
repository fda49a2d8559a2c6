#pragma once

#include <string>
#include <vector>

#include "debug/DebugMenuRows.h"
#include "platform/core/Component.h"

namespace platform {
class Slider;
class Text;
class Toggle;
}  // namespace platform

// One panel of the debug menu, bound to tuning values. It makes its controls when it
// wakes (the menu's view draws them), shows the current values when it starts, and
// writes every later change through.
class DebugMenuPanel : public platform::Component {
public:
    struct SliderControl {
        std::string caption;
        platform::Slider* slider = nullptr;
        platform::Text* valuetext = nullptr;
    };
    struct ToggleControl {
        std::string caption;
        platform::Toggle* toggle = nullptr;
    };

    const std::string& title() const { return _title; }
    const std::vector<SliderControl>& sliders() const { return _sliderControls; }
    const std::vector<ToggleControl>& toggles() const { return _toggleControls; }
    // A line under the controls, shown while its object is active; null for none.
    platform::Text* note() const { return _note; }

protected:
    DebugMenuPanel(std::string title, std::vector<DebugSliderRow> sliders,
                   std::vector<DebugToggleRow> toggles = {});

    void Awake() override;
    void Start() override;
    // Adds the note line (hidden) for a panel that has one; call from Awake.
    platform::Text& AddNote(std::string text);
    // Puts the slider at its row's current value, without writing it back.
    void ShowSlider(std::size_t index);

private:
    void ChangeSlider(std::size_t index, float value);

    std::string _title;
    std::vector<DebugSliderRow> _sliderRows;
    std::vector<DebugToggleRow> _toggleRows;
    std::vector<SliderControl> _sliderControls;
    std::vector<ToggleControl> _toggleControls;
    platform::Text* _note = nullptr;
};
