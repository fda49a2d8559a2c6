/*
 * Keeps the view counts of campaigns in the player preferences. Read loads them and starts a new
 * day's counts when the stored day has passed. Purge then matches the entries to the current list,
 * in memory only, and IncrementViews and ResetViews write their changes back through Store.
 * IncrementViews adds no entries, so a newly listed campaign is counted only once Purge has given
 * it one.
 */
#include "xpromo/xPromoCampaignTracking.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/PlayerPrefs.h"

using platform::PlayerPrefs;

std::int64_t xPromoCampaignTracking::LocalDayStart(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving holds at midnight. On a changeover day the flag
    // for the given time can differ from midnight's and would shift the result by an hour.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

xPromoCampaignTracking xPromoCampaignTracking::Read(std::int64_t now) {
    xPromoCampaignTracking tracking;
    // With exceptions turned off, text that does not parse gives a discarded value, which fails
    // is_object below and yields empty tracking.
    const nlohmann::json stored =
        nlohmann::json::parse(PlayerPrefs::GetString(kTrackingKey), nullptr, false);
    if (!stored.is_object() || !stored.contains("campaigns") || !stored["campaigns"].is_array())
        return tracking;
    for (const auto& entry : stored["campaigns"]) {
        if (!entry.is_object())
            continue;
        xPromoCampaignTrackingData data;
        data.campaignId = entry.value("campaignId", "");
        data.views = entry.value("views", 0);
        data.todayViews = entry.value("todayViews", 0);
        tracking.campaigns.push_back(std::move(data));
    }
    const std::string day = PlayerPrefs::GetString(kTrackingDayKey);
    // Counts stored yesterday as 5 views, 2 of them that day, are read as 5 and 0. The new marker
    // goes in with them, so later reads today leave the daily counts alone.
    if (!day.empty() && std::to_string(LocalDayStart(now)) != day) {
        for (auto& data : tracking.campaigns)
            data.todayViews = 0;
        PlayerPrefs::SetString(kTrackingDayKey, std::to_string(LocalDayStart(now)));
        tracking.Store();
    }
    return tracking;
}

void xPromoCampaignTracking::Store() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& data : campaigns)
        entries.push_back(
            {{"campaignId", data.campaignId}, {"views", data.views}, {"todayViews", data.todayViews}});
    PlayerPrefs::SetString(kTrackingKey, nlohmann::json{{"campaigns", entries}}.dump());
    PlayerPrefs::Save();
}

void xPromoCampaignTracking::Purge(const xPromoCampaignListData& list) {
    std::vector<xPromoCampaignTrackingData> kept;
    if (list.games) {
        for (const xPromoCampaignData& campaign : *list.games) {
            // Points into `campaigns`, so the old entries must stay untouched until the move at
            // the end.
            const xPromoCampaignTrackingData* old = Find(campaign.campaignId);
            kept.push_back(old != nullptr ? *old : xPromoCampaignTrackingData{campaign.campaignId});
        }
    }
    campaigns = std::move(kept);
}

void xPromoCampaignTracking::IncrementViews(std::string_view campaignId, std::int64_t now) {
    for (auto& data : campaigns) {
        if (data.campaignId != campaignId)
            continue;
        ++data.views;
        ++data.todayViews;
    }
    PlayerPrefs::SetString(kTrackingDayKey, std::to_string(LocalDayStart(now)));
    Store();
}

void xPromoCampaignTracking::ResetViews() {
    for (auto& data : campaigns) {
        data.views = 0;
        data.todayViews = 0;
    }
    Store();
}

const xPromoCampaignTrackingData* xPromoCampaignTracking::Find(std::string_view campaignId) const {
    for (const auto& data : campaigns) {
        if (data.campaignId == campaignId)
            return &data;
    }
    return nullptr;
}
