/*
 * Builds a panel's sliders and toggles from row descriptions and ties each to its row's read and
 * write functions. Awake makes the controls in row order, so one index names a row and its
 * control. Start then shows the current values and adds the listeners that carry later changes. A
 * derived panel that overrides Awake or Start has to call the base version to keep this order.
 */
#include "debug/DebugMenuPanel.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiObject.h"

namespace {

// The menu's controls are drawn by its own view, never by a canvas: nothing of them may
// catch the game's pointer.
platform::Text& AddText(platform::GameObject& parent, std::string name) {
    auto& text = platform::CreateUiObject(parent, std::move(name)).AddComponent<platform::Text>();
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

DebugMenuPanel::DebugMenuPanel(std::string title, std::vector<DebugSliderRow> sliders,
                               std::vector<DebugToggleRow> toggles)
    : _title(std::move(title)), _sliderRows(std::move(sliders)), _toggleRows(std::move(toggles)) {}

void DebugMenuPanel::Awake() {
    for (std::size_t i = 0; i < _sliderRows.size(); ++i) {
        const DebugSliderRow& row = _sliderRows[i];
        platform::GameObject& object = platform::CreateUiObject(gameObject(), row.caption);
        auto& slider = object.AddComponent<platform::Slider>();
        // With the maximum first, a minimum of 30 is never applied ahead of its own maximum of
        // 600.
        slider.SetMaxValue(row.maxValue);
        slider.SetMinValue(row.minValue);
        slider.SetWholeNumbers(row.wholeNumbers);
        _sliderControls.push_back({row.caption, &slider, &AddText(object, "Value")});
    }
    for (const DebugToggleRow& row : _toggleRows) {
        platform::GameObject& object = platform::CreateUiObject(gameObject(), row.caption);
        _toggleControls.push_back({row.caption, &object.AddComponent<platform::Toggle>()});
    }
}

void DebugMenuPanel::Start() {
    for (std::size_t i = 0; i < _sliderRows.size(); ++i) {
        ShowSlider(i);
        // Added after ShowSlider, and holding the index by value because the loop variable is gone
        // when the slider moves.
        _sliderControls[i].slider->onValueChanged.AddListener(
            [this, i](float value) { ChangeSlider(i, value); });
    }
    for (std::size_t i = 0; i < _toggleRows.size(); ++i) {
        platform::Toggle& toggle = *_toggleControls[i].toggle;
        toggle.SetIsOnWithoutNotify(_toggleRows[i].read());
        toggle.onValueChanged.AddListener([this, i](bool on) { _toggleRows[i].write(on); });
    }
}

platform::Text& DebugMenuPanel::AddNote(std::string text) {
    _note = &AddText(gameObject(), "Note");
    _note->SetText(std::move(text));
    _note->gameObject().SetActive(false);
    return *_note;
}

void DebugMenuPanel::ShowSlider(std::size_t index) {
    const DebugSliderRow& row = _sliderRows[index];
    platform::Slider& slider = *_sliderControls[index].slider;
    // A row without a read function starts at its minimum.
    const float value = row.read ? row.read() : row.minValue;
    // With a range up to 600 and a current value of 900, the maximum becomes 900, so the value
    // lies within the range before it is set.
    if (row.raiseMaximumToStart && value > slider.maxValue())
        slider.SetMaxValue(value);
    // Starting shows the value; it writes nothing back.
    slider.SetValueWithoutNotify(value);
    // Labels what the slider holds after the set, which its range or whole-number rule may have
    // altered.
    _sliderControls[index].valuetext->SetText(row.label(slider.value()));
}

void DebugMenuPanel::ChangeSlider(std::size_t index, float value) {
    const DebugSliderRow& row = _sliderRows[index];
    if (row.write)
        row.write(value);
    // Read only after the write above, or the label would show the setting from before the change.
    const float shown = row.labelShowsSetting && row.read ? row.read() : value;
    _sliderControls[index].valuetext->SetText(row.label(shown));
}
