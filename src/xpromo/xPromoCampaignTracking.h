#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xpromo/xPromoCampaignListData.h"

// How often each campaign was shown, in all and today; JSON in the stored preference
// kTrackingKey: {"campaigns": [{"campaignId", "views", "todayViews"}]}. The day the
// daily counts belong to is stored under kTrackingDayKey as the Unix seconds of that
// local day's start; it is set when a showing is counted, and a stored day other than
// today's zeroes the daily counts when the data is read.
struct xPromoCampaignTrackingData {
    std::string campaignId;
    int views = 0;
    int todayViews = 0;
};

class xPromoCampaignTracking {
public:
    static constexpr const char* kTrackingKey = "xPromoTracking";
    static constexpr const char* kTrackingDayKey = "xPromoTrackingDay";

    std::vector<xPromoCampaignTrackingData> campaigns;

    // The stored data for the local day holding `now`; empty when none is stored.
    static xPromoCampaignTracking Read(std::int64_t nowUnixSeconds);
    void Store() const;

    // One entry per listed campaign, in list order: its old counts or zeros.
    void Purge(const xPromoCampaignListData& list);
    // Counts one showing today (the day marker moves to today).
    void IncrementViews(std::string_view campaignId, std::int64_t nowUnixSeconds);
    void ResetViews();
    const xPromoCampaignTrackingData* Find(std::string_view campaignId) const;

    // The Unix seconds at which the local day holding `unixSeconds` began.
    static std::int64_t LocalDayStart(std::int64_t unixSeconds);
};
