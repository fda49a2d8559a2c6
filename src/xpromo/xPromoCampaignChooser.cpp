/*
 * Builds a list of eligible campaigns with cumulative shares, then draws from it. The two steps
 * are separate, so file checks and random numbers come in as functions.
 */
#include "xpromo/xPromoCampaignChooser.h"

std::vector<xPromoCampaignIdProb> xPromoCampaignChooser::ReBuildFileteredList(
    const xPromoCampaignListData& list, const xPromoCampaignTracking& tracking, std::int64_t now,
    InstallerSource source) {
    std::vector<xPromoCampaignIdProb> filtered;
    if (!list.games)
        return filtered;
    // The sum covers every active campaign, so filtered-out ones still take their share.
    std::int64_t sum = 0;
    // With weights 50, 30 and 20 and the second used up, the shares are 0.5 and 0.7. A draw of 0.6
    // takes the third campaign; 0.8 takes none and leads to another draw.
    for (const xPromoCampaignData& campaign : *list.games) {
        if (campaign.IsActiveAt(now))
            sum += campaign.prob;
    }
    std::int64_t running = 0;
    for (const xPromoCampaignData& campaign : *list.games) {
        if (campaign.LinkFor(source).empty() || !campaign.IsActiveAt(now))
            continue;
        const xPromoCampaignTrackingData* counts = tracking.Find(campaign.campaignId);
        // A campaign with no tracking entry has no views to compare and passes.
        if (counts != nullptr &&
            (counts->todayViews >= campaign.maxViewsDay || counts->views >= campaign.maxViews))
            continue;
        running += campaign.prob;
        // When the weights sum to 0 each share is 0, which no draw can be below, so Choose falls
        // through to list order.
        filtered.push_back({campaign.campaignId,
                            sum > 0 ? static_cast<float>(running) / static_cast<float>(sum) : 0.0f});
    }
    return filtered;
}

std::string xPromoCampaignChooser::Choose(const std::vector<xPromoCampaignIdProb>& filtered,
                                          const std::function<bool(const std::string&)>& hasAllFiles,
                                          const std::function<float()>& draw) {
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        const float r = draw();
        for (const xPromoCampaignIdProb& entry : filtered) {
            // If the drawn campaign lacks files, the scan goes on to the next entry, whose share
            // is normally larger, so that one inherits the draw.
            if (r < entry.accumProb && hasAllFiles(entry.campaignId))
                return entry.campaignId;
        }
    }
    for (const xPromoCampaignIdProb& entry : filtered) {
        if (hasAllFiles(entry.campaignId))
            return entry.campaignId;
    }
    return "";
}
