#pragma once

#include <string>
#include <vector>

#include "debug/DebugMenuPanel.h"

// The language switch: the slider picks one of the offered languages, a note asks for a
// restart while the pick differs from the language the menu was opened with, and the
// pick is applied once, when the menu is left.
class DebugMenuTop_Language : public DebugMenuPanel {
public:
    static constexpr const char* kRestartNote = "Restart to see every text in the new language";

    explicit DebugMenuTop_Language(std::vector<std::string> languages);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int IndexOf(const std::string& code) const;
    void Choose(int index);

    std::vector<std::string> _languages;
    std::string _startingLanguage;
    int _chosen = -1;
};
