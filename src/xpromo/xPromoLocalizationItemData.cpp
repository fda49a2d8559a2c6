/*
 * Matches lower-case codes exactly, so "ES" gets English; the result refers into the item and must
 * not outlive it.
 */
#include "xpromo/xPromoLocalizationItemData.h"

const std::string& xPromoLocalizationItemData::TextFor(std::string_view code) const {
    if (code == "es") return textES;
    if (code == "de") return textDE;
    if (code == "fr") return textFR;
    if (code == "it") return textIT;
    if (code == "pt") return textPT;
    if (code == "zh") return textZH;
    if (code == "ja") return textJA;
    if (code == "ru") return textRU;
    return textEN;
}
