/*
 * Offers the languages on a slider and applies the pick only when the panel is disabled. OnEnable
 * records the language in use, Choose follows the slider and shows the restart note while the pick
 * differs, and OnDisable sets the new language. They share _chosen, an index into _languages, and
 * _startingLanguage.
 */
#include "debug/DebugMenuTop_Language.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/localization/ZellUILocalization.h"

namespace {

std::string CurrentLanguage() {
    return ZellUILocalization::Instance().GetCurrentLanguage();
}

}  // namespace

DebugMenuTop_Language::DebugMenuTop_Language(std::vector<std::string> languages)
    : DebugMenuPanel(
          "Language", {[this, count = languages.size()] {
              DebugSliderRow row;
              row.caption = "Language";
              // Five languages give the stops 0 to 4. The test for an empty list is needed because
              // count is unsigned and 0 - 1 would wrap to a huge value.
              row.maxValue = count > 0 ? static_cast<float>(count - 1) : 0.0f;
              row.wholeNumbers = true;
              row.read = [this] { return static_cast<float>(IndexOf(CurrentLanguage())); };
              row.write = [this](float value) { Choose(static_cast<int>(std::floor(value))); };
              row.label = [this](float value) {
                  const auto index = static_cast<std::size_t>(std::floor(value));
                  return index < _languages.size() ? _languages[index] : std::string();
              };
              return row;
          }()}),
      _languages(std::move(languages)) {}

void DebugMenuTop_Language::Awake() {
    // The slider and the note both have to exist before OnEnable, which uses them without a null
    // test.
    DebugMenuPanel::Awake();
    AddNote(kRestartNote);
}

void DebugMenuTop_Language::OnEnable() {
    // Every showing starts from the language in use: leaving again without a new pick
    // applies nothing.
    _startingLanguage = CurrentLanguage();
    _chosen = IndexOf(_startingLanguage);
    // Row 0 is the panel's only slider. Showing it does not notify, so Choose is not called from
    // here.
    ShowSlider(0);
    note()->gameObject().SetActive(false);
}

void DebugMenuTop_Language::OnDisable() {
    // Also covers an empty list, where IndexOf gives 0 but there is no entry 0.
    if (_chosen < 0 || static_cast<std::size_t>(_chosen) >= _languages.size())
        return;
    const std::string& chosen = _languages[static_cast<std::size_t>(_chosen)];
    if (chosen != _startingLanguage)
        ZellUILocalization::Instance().SetCurrentLanguage(chosen);
}

int DebugMenuTop_Language::IndexOf(const std::string& code) const {
    const auto found = std::find(_languages.begin(), _languages.end(), code);
    return found == _languages.end() ? 0 : static_cast<int>(found - _languages.begin());
}

void DebugMenuTop_Language::Choose(int index) {
    _chosen = index;
    // A negative index turns into a huge std::size_t and fails this comparison, so one test covers
    // both ends.
    const bool differs = static_cast<std::size_t>(index) < _languages.size() &&
                         _languages[static_cast<std::size_t>(index)] != _startingLanguage;
    note()->gameObject().SetActive(differs);
}
