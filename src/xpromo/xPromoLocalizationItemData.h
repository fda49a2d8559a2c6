#pragma once

#include <string>
#include <string_view>

// A button text in every language a banner can show.
struct xPromoLocalizationItemData {
    std::string id;
    std::string textEN;
    std::string textES;
    std::string textDE;
    std::string textFR;
    std::string textIT;
    std::string textPT;
    std::string textZH;
    std::string textJA;
    std::string textRU;

    // The text for a two-letter language code; English for any code without a column.
    const std::string& TextFor(std::string_view languageCode) const;
};
