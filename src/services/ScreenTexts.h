#pragma once

#include <string>
#include <string_view>

namespace platform {
class Text;
}

// The one road every text shown on screen takes: callers pass the English text, which is
// also its id in the translation file "ScreenTexts", and show what comes back in the
// current language. The English text as the id keeps every caller as it was, and is
// also the text shown when no language has it.
class ScreenTexts {
public:
    static constexpr const char* kFile = "ScreenTexts";

    static std::string Get(std::string_view english);
    // Puts the text on the label and keeps the label following the language.
    static void Show(platform::Text& label, std::string_view english);
};
