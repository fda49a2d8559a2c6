/*
 * Turns the campaign list's JSON text into typed records and looks entries up by id. Parse reports
 * only two failures, text that does not parse and a top level that is not an object. Below that
 * level the Read overloads leave a field at its default when its key is absent or its value does
 * not fit, so one bad value costs neither its campaign nor the list. Find and FindText scan in
 * list order and return pointers into the list's own vectors, which hold only while the list lives
 * and those vectors are not changed.
 */
#include "xpromo/xPromoCampaignListData.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

void Read(const Json& object, const char* key, std::string& field) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_string())
        field = found->get<std::string>();
}

// The plain overload above wins for std::string fields, so this one serves the integer fields.
// Only whole JSON numbers count: 3.0 or "3" leaves the default in place.
template <class Number>
void Read(const Json& object, const char* key, Number& field) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return;
    // Out-of-range numbers keep the default rather than wrap.
    if (found->is_number_unsigned()) {
        // The parser marks non-negative integers as unsigned, so ordinary counts and dates come
        // this way. For an int field, 3000000000 exceeds 2147483647 and the field keeps its
        // default.
        const auto value = found->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<Number>::max()))
            field = static_cast<Number>(value);
        return;
    }
    // Parsed numbers that get here are negative, which is why the lower bound is tested as well.
    const auto value = found->get<std::int64_t>();
    if (value >= std::numeric_limits<Number>::min() && value <= std::numeric_limits<Number>::max())
        field = static_cast<Number>(value);
}

xPromoCampaignData ReadCampaign(const Json& object) {
    xPromoCampaignData campaign;
    Read(object, "game", campaign.game);
    Read(object, "campaignId", campaign.campaignId);
    Read(object, "maxViews", campaign.maxViews);
    Read(object, "maxViewsDay", campaign.maxViewsDay);
    Read(object, "prob", campaign.prob);
    Read(object, "startDate", campaign.startDate);
    Read(object, "endDate", campaign.endDate);
    Read(object, "video", campaign.video);
    Read(object, "gameScreenshot", campaign.gameScreenshot);
    Read(object, "gameLogo", campaign.gameLogo);
    Read(object, "backgroundImage", campaign.backgroundImage);
    Read(object, "buttonImage", campaign.buttonImage);
    Read(object, "buttonText", campaign.buttonText);
    Read(object, "buttonTextColor", campaign.buttonTextColor);
    Read(object, "buttonTextGlowColor", campaign.buttonTextGlowColor);
    Read(object, "embeddedPrefab", campaign.embeddedPrefab);
    Read(object, "linkiOS", campaign.linkiOS);
    Read(object, "linkSkillz", campaign.linkSkillz);
    Read(object, "linkSamsung", campaign.linkSamsung);
    return campaign;
}

xPromoLocalizationItemData ReadText(const Json& object) {
    xPromoLocalizationItemData item;
    Read(object, "id", item.id);
    Read(object, "textEN", item.textEN);
    Read(object, "textES", item.textES);
    Read(object, "textDE", item.textDE);
    Read(object, "textFR", item.textFR);
    Read(object, "textIT", item.textIT);
    Read(object, "textPT", item.textPT);
    Read(object, "textZH", item.textZH);
    Read(object, "textJA", item.textJA);
    Read(object, "textRU", item.textRU);
    return item;
}

}  // namespace

std::optional<xPromoCampaignListData> xPromoCampaignListData::Parse(std::string_view json,
                                                                    std::string& error) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& parseError) {
        // Not only syntax: a number too large for a double is an out_of_range error.
        error = parseError.what();
        return std::nullopt;
    }
    // Parsing accepts any JSON value, so a text such as [] or 5 gets this far without an
    // exception.
    if (!document.is_object()) {
        error = "the campaign list is not a JSON object";
        return std::nullopt;
    }
    xPromoCampaignListData list;
    Read(document, "assetsURL", list.assetsURL);
    Read(document, "surfaceAfterDays", list.surfaceAfterDays);
    if (const auto games = document.find("games"); games != document.end() && games->is_array()) {
        // Created before the loop so that an empty array gives a present but empty list, while a
        // missing key leaves `games` unset.
        list.games.emplace();
        for (const Json& entry : *games) {
            if (entry.is_object())
                list.games->push_back(ReadCampaign(entry));
        }
    }
    if (const auto texts = document.find("localization");
        texts != document.end() && texts->is_array()) {
        for (const Json& entry : *texts) {
            if (entry.is_object())
                list.localization.push_back(ReadText(entry));
        }
    }
    return list;
}

const xPromoCampaignData* xPromoCampaignListData::Find(std::string_view campaignId) const {
    if (!games)
        return nullptr;
    // With duplicate ids the first entry in the list wins.
    for (const xPromoCampaignData& campaign : *games) {
        if (campaign.campaignId == campaignId)
            return &campaign;
    }
    return nullptr;
}

const xPromoLocalizationItemData* xPromoCampaignListData::FindText(std::string_view id) const {
    for (const xPromoLocalizationItemData& item : localization) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}
