#pragma once

#include <string>
#include <string_view>

// The one road every text shown on screen takes: callers pass the English text, which
// is also its key, and show what comes back. Translations will plug in here.
class ScreenTexts {
public:
    static std::string Get(std::string_view english);
};
