#pragma once

#include <string>
#include <vector>

#include "services/localization/ZellUITranslation.h"

// What one translation file holds: its own name and its texts, in the file's order.
struct ZellUITranslations {
    std::string Xml;
    std::vector<ZellUITranslation> Translations;
};
