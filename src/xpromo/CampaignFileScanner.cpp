/*
 * Merges the file names of one or more campaigns into one list without repeats, in order of first
 * appearance, and checks that list against the download storage on each call.
 */
#include "xpromo/CampaignFileScanner.h"

#include <algorithm>

#include "xpromo/xPromoDownloadManager.h"

CampaignFileScanner::CampaignFileScanner(const xPromoCampaignData& campaign) {
    Add(campaign);
}

CampaignFileScanner::CampaignFileScanner(const std::vector<xPromoCampaignData>& campaigns) {
    for (const xPromoCampaignData& campaign : campaigns)
        Add(campaign);
}

void CampaignFileScanner::Add(const xPromoCampaignData& campaign) {
    // FileNames returns a fresh vector, so its strings can be moved from without touching the
    // campaign.
    for (std::string& name : campaign.FileNames()) {
        if (std::find(_required.begin(), _required.end(), name) == _required.end())
            _required.push_back(std::move(name));
    }
}

std::vector<std::string> CampaignFileScanner::MissingAssets(const xPromoDownloadManager& files) const {
    std::vector<std::string> missing;
    for (const std::string& name : _required) {
        if (!files.ExistsInStorage(name))
            missing.push_back(name);
    }
    return missing;
}
