#pragma once

#include <string>
#include <vector>

#include "xpromo/xPromoCampaignData.h"

class xPromoDownloadManager;

// The files a set of campaigns needs: each non-embedded campaign's pictures and video,
// each name once.
class CampaignFileScanner {
public:
    explicit CampaignFileScanner(const xPromoCampaignData& campaign);
    explicit CampaignFileScanner(const std::vector<xPromoCampaignData>& campaigns);

    const std::vector<std::string>& RequiredAssets() const { return _required; }
    std::vector<std::string> MissingAssets(const xPromoDownloadManager& files) const;
    bool AllRequiredAssetsDownloaded(const xPromoDownloadManager& files) const {
        return MissingAssets(files).empty();
    }

private:
    void Add(const xPromoCampaignData& campaign);

    std::vector<std::string> _required;
};
