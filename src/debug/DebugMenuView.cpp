/*
 * Rebuilds the menu's window from the panels' live controls on each call and keeps no state of its
 * own between calls. Values are read from the sliders and toggles into locals, ImGui edits the
 * locals, and an edit goes back through the control's setter only when ImGui reports one. Leaving
 * is noted while drawing and carried out after the window is finished.
 */
#include "debug/DebugMenuView.h"

#include <imgui.h>

#include <string>

#include "debug/DebugMenuPanel.h"
#include "debug/DebugMenuTop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

namespace DebugMenuLayout {
const ImVec2 kPosition{10.0f, 10.0f};
// Of the window: the lower part of the table stays in sight.
constexpr float kWidthShare = 0.96f;
constexpr float kHeightShare = 0.72f;
const ImVec4 kNoteColour{1.0f, 0.8f, 0.2f, 1.0f};
}  // namespace DebugMenuLayout

// ImGui shows a format without a conversion as it is; a '%' must be doubled.
std::string AsFormat(const std::string& label) {
    // "50%" becomes "50%%", which ImGui prints as "50%".
    std::string format;
    for (char c : label) {
        format += c;
        if (c == '%')
            format += '%';
    }
    return format;
}

void DrawSlider(const DebugMenuPanel::SliderControl& control) {
    platform::Slider& slider = *control.slider;
    // The text is copied before any edit is written back, so a label that changes with the value
    // is seen on the next call.
    const std::string format = AsFormat(control.valuetext->text());
    if (slider.wholeNumbers()) {
        int value = static_cast<int>(slider.value());
        if (ImGui::SliderInt(control.caption.c_str(), &value, static_cast<int>(slider.minValue()),
                             static_cast<int>(slider.maxValue()), format.c_str()))
            slider.SetValue(static_cast<float>(value));
        return;
    }
    float value = slider.value();
    if (ImGui::SliderFloat(control.caption.c_str(), &value, slider.minValue(), slider.maxValue(),
                           format.c_str()))
        slider.SetValue(value);
}

void DrawPanel(const DebugMenuPanel& panel) {
    // ImGui tells widgets apart by caption, so the panel's address on the ID stack keeps equal
    // captions in two panels separate. Within one panel the captions must differ.
    ImGui::PushID(&panel);
    ImGui::TextUnformatted(panel.title().c_str());
    for (const DebugMenuPanel::SliderControl& control : panel.sliders())
        DrawSlider(control);
    // A panel's toggles share one line.
    for (std::size_t i = 0; i < panel.toggles().size(); ++i) {
        const DebugMenuPanel::ToggleControl& control = panel.toggles()[i];
        if (i > 0)
            ImGui::SameLine();
        bool on = control.toggle->isOn();
        if (ImGui::Checkbox(control.caption.c_str(), &on))
            control.toggle->SetIsOn(on);
    }
    // The note's text goes in as an argument to "%s", so a '%' inside it needs no doubling.
    if (const platform::Text* note = panel.note();
        note != nullptr && note->gameObject().activeSelf())
        ImGui::TextColored(DebugMenuLayout::kNoteColour, "%s", note->text().c_str());
    ImGui::Separator();
    ImGui::PopID();
}

}  // namespace

namespace DebugMenuView {

void Draw(DebugMenuTop& menu) {
    using namespace DebugMenuLayout;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(kPosition, ImGuiCond_FirstUseEver);
    // On a 1000 by 500 display this gives 950 by 360: the left offset is taken off the width, so
    // the right edge lands at 960. Being first-use only, it leaves a window the user has resized
    // alone.
    ImGui::SetNextWindowSize({display.x * kWidthShare - kPosition.x, display.y * kHeightShare},
                             ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("Debug Menu", &open)) {
        for (const DebugMenuPanel* panel : menu.Panels())
            DrawPanel(*panel);
        if (ImGui::Button("Leave"))
            open = false;
    }
    // ImGui wants End for every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    // Runs after the panel loop and End, so leaving cannot disturb panels still being drawn.
    if (!open)
        menu.LeaveMenu();
}

}  // namespace DebugMenuView
