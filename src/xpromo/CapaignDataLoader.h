#pragma once

#include <optional>
#include <string_view>

#include "xpromo/xPromoCampaignListData.h"

// Reads the campaign list from remote configuration. A valid list is stored (under
// kStoredListKey) for the launches whose remote copy is missing or broken; those read
// the stored copy instead. Nothing when neither holds a list with campaigns.
class CapaignDataLoader {
public:
    static constexpr const char* kStoredListKey = "xPromoCampaingData";

    static std::optional<xPromoCampaignListData> Load(std::string_view remoteJson);
};
