#pragma once

#include <string>

// One text of a translation file: the id callers look it up by and the text shown.
struct ZellUITranslation {
    std::string Id;
    std::string Text;

    bool operator==(const ZellUITranslation&) const = default;
};
