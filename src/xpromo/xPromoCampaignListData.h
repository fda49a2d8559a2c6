#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xpromo/xPromoCampaignData.h"
#include "xpromo/xPromoLocalizationItemData.h"

// The campaign list that remote configuration delivers as one JSON object, keys named
// after the fields. A key of the wrong type keeps its default; entries of "games" or
// "localization" that are not objects are skipped.
struct xPromoCampaignListData {
    std::string assetsURL;
    int surfaceAfterDays = 0;
    // Present when the document had a "games" array.
    std::optional<std::vector<xPromoCampaignData>> games;
    std::vector<xPromoLocalizationItemData> localization;

    // Nothing, with `error` set, for a text that is not a JSON object.
    static std::optional<xPromoCampaignListData> Parse(std::string_view json, std::string& error);

    const xPromoCampaignData* Find(std::string_view campaignId) const;
    const xPromoLocalizationItemData* FindText(std::string_view id) const;
};
