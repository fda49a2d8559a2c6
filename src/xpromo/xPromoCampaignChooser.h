#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "xpromo/InstallerSource.h"
#include "xpromo/xPromoCampaignListData.h"
#include "xpromo/xPromoCampaignTracking.h"

// A campaign that may be shown, with the running share of the weights up to it.
struct xPromoCampaignIdProb {
    std::string campaignId;
    float accumProb = 0.0f;
};

// Which campaign a banner shows: among the active ones with a link for the install
// source and views left (today and in all), drawn by weight.
class xPromoCampaignChooser {
public:
    static constexpr int kDraws = 5;

    static std::vector<xPromoCampaignIdProb> ReBuildFileteredList(
        const xPromoCampaignListData& list, const xPromoCampaignTracking& tracking,
        std::int64_t nowUnixSeconds, InstallerSource source);

    // Up to kDraws draws from `draw` (uniform in [0, 1)): the first entry whose share
    // exceeds the draw and whose files are all present. Failing that, the first entry
    // with all its files; failing that, "".
    static std::string Choose(const std::vector<xPromoCampaignIdProb>& filtered,
                              const std::function<bool(const std::string&)>& hasAllFiles,
                              const std::function<float()>& draw);
};
