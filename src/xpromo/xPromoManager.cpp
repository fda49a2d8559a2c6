/*
 * Turns the remote campaign list into a banner on screen. Initialize supplies the clock and
 * generator, Init then loads the list, the builder and the stored view counts, and the filtered
 * list made from these feeds the choice of the next campaign. Showing a campaign makes it the
 * active one, which taps and the analytics getters then refer to. Choosing and showing share one
 * check that the campaign's files are present.
 */
#include "xpromo/xPromoManager.h"

#include "platform/core/AppHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/video/VideoPlayer.h"
#include "xpromo/CapaignDataLoader.h"
#include "xpromo/CampaignFileScanner.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoLog.h"

// Fills only hooks that are still empty, so a generator or clock set beforehand stays in use.
void xPromoManager::Initialize() {
    if (!draw)
        draw = [] { return platform::Random::Value(); };
    if (!now)
        now = [] { return AppLifetimeTracker::NowUnixSeconds(); };
    IPromoCampaignSource::SetCurrent(this);
}

// Clears the registration only while it still points here; a manager destroyed late must not
// unhook one registered after it.
void xPromoManager::Destroy() {
    if (IPromoCampaignSource::Current() == this)
        IPromoCampaignSource::SetCurrent(nullptr);
}

xPromoDownloadManager* xPromoManager::DownloadManager() const {
    return gameObject().GetComponent<xPromoDownloadManager>();
}

void xPromoManager::Init(std::string_view remoteJson, std::string languageIsoCode) {
    xPromoLog::Manager("Init");
    // Set before the list is loaded, so it needs the clock from Initialize but not a valid list.
    _appLifetime.emplace(now());
    _campaignListData = CapaignDataLoader::Load(remoteJson);
    // A list that fails to load leaves the optional empty, which keeps IsInitialized false.
    if (!_campaignListData)
        return;

    _builder.emplace(xPromoCampaignBuilder::Setup{&gameObject(), basicLayout, embeddedLayouts,
                                                   gameObject().GetComponent<platform::VideoPlayer>(),
                                                   _campaignListData->localization,
                                                   std::move(languageIsoCode)});
    // The counts are purged against the new list before the filter is rebuilt, because the filter
    // takes them as input.
    _trackingData = xPromoCampaignTracking::Read(now());
    _trackingData.Purge(*_campaignListData);
    _trackingData.Store();
    ReBuildFileteredList();
    LogTrackingData();
    // The list names its file server; the remote setting serves a list that names none.
    if (xPromoDownloadManager* files = DownloadManager()) {
        std::string server = _campaignListData->assetsURL.empty() ? files->baseUrl
                                                                  : _campaignListData->assetsURL;
        files->StartDownload(std::move(server),
                             CampaignFileScanner(*_campaignListData->games).RequiredAssets());
    }
}

void xPromoManager::ReBuildFileteredList() {
    if (!_campaignListData)
        return;
    // Replaces the whole list from the counts and the time of this call. Counting a view does not
    // refresh it, so GetNextCampaign(false) still chooses from the older list.
    _filteredCampaignIdProbList = xPromoCampaignChooser::ReBuildFileteredList(
        *_campaignListData, _trackingData, now(), installSource);
    if (Utility::IsDebugLogOn(xPromoLog::DEBUG_XPROMO)) {
        std::string text = "Filtered campaigns:";
        for (const auto& entry : _filteredCampaignIdProbList)
            text += "\n" + entry.campaignId + "\t" + std::to_string(entry.accumProb);
        xPromoLog::Manager(_filteredCampaignIdProbList.empty() ? "Filtered campaigns: Empty" : text);
    }
}

std::string xPromoManager::GetNextCampaign(bool rebuild) {
    if (!_campaignListData || !_appLifetime)
        return "";
    const std::int64_t days = _appLifetime->DaysSinceFirstInit(now());
    // The limit itself is enough: with surfaceAfterDays at 3, day 2 returns "" and day 3 goes on
    // to choose.
    if (days < _campaignListData->surfaceAfterDays) {
        xPromoLog::Manager("Days since first init (" + std::to_string(days) +
                           ") is still minor than surface after days remote config value (" +
                           std::to_string(_campaignListData->surfaceAfterDays) + ")");
        return "";
    }
    if (rebuild)
        ReBuildFileteredList();
    // Candidates are checked with warnings off, so looking for one that is ready does not log each
    // missing file.
    const std::string chosen = xPromoCampaignChooser::Choose(
        _filteredCampaignIdProbList,
        [this](const std::string& id) { return AllRequiredAssetsAreDownloaded(id, false); }, draw);
    xPromoLog::Manager("Next Campaign: " + (chosen.empty() ? std::string("None") : chosen));
    return chosen;
}

void xPromoManager::ShowCampaign(std::string_view campaignId) {
    if (!_campaignListData)
        return;
    // An unknown id ends here without firing an event.
    if (const xPromoCampaignData* campaign = _campaignListData->Find(campaignId))
        ShowCampaign(*campaign);
}

void xPromoManager::ShowCampaign(const xPromoCampaignData& campaign) {
    if (!AllRequiredAssetsAreDownloaded(campaign, true)) {
        // Fires without a matching OnShow, so listeners must accept a hide for a banner that never
        // appeared.
        OnHide.Invoke();
        Utility::DebugWarning(
            "[xPromo] Warning: Not all assets are yet downloaded for the new campaign: " +
            campaign.campaignId);
        return;
    }
    const xPromoDownloadManager* files = DownloadManager();
    // A null download manager gets this far only for a campaign that requires no files, as the
    // check above counts every required file as missing without one.
    if (!_builder || files == nullptr)
        return;
    xPromoCampaign* banner = _builder->Build(campaign, *files);
    if (banner == nullptr)
        return;
    // Copied before OnShow fires, so a listener that asks for the current campaign id already gets
    // the new one.
    _activeCampaignItem = campaign;
    OnShow.Invoke();
    IncrementViewsOnCampaign(campaign.campaignId);
    banner->Show();
}

void xPromoManager::TapOnCampaign() {
    // Fires even when no campaign is active; only the store link depends on one.
    OnTap.Invoke();
    if (_activeCampaignItem)
        platform::AppHost::OpenURL(_activeCampaignItem->LinkFor(installSource));
}

bool xPromoManager::AllRequiredAssetsAreDownloaded(std::string_view campaignId,
                                                   bool logWarnings) const {
    const xPromoCampaignData* campaign =
        _campaignListData ? _campaignListData->Find(campaignId) : nullptr;
    // An unknown id, or no list at all, counts as not downloaded.
    return campaign != nullptr && AllRequiredAssetsAreDownloaded(*campaign, logWarnings);
}

bool xPromoManager::AllRequiredAssetsAreDownloaded(const xPromoCampaignData& campaign,
                                                   bool logWarnings) const {
    const xPromoDownloadManager* files = DownloadManager();
    // Without a download manager there is nothing to ask, so all required files are reported
    // missing.
    const std::vector<std::string> missing =
        files != nullptr ? CampaignFileScanner(campaign).MissingAssets(*files)
                         : CampaignFileScanner(campaign).RequiredAssets();
    if (logWarnings) {
        for (const std::string& file : missing)
            Utility::DebugWarning("[xPromo] Asset " + file + " was not still downloaded.");
    }
    return missing.empty();
}

void xPromoManager::IncrementViewsOnCampaign(std::string_view campaignId) {
    _trackingData.IncrementViews(campaignId, now());
    LogTrackingData();
}

void xPromoManager::ResetViewsOnAllCampaigns() {
    _trackingData.ResetViews();
    // The filter depends on the view counts, so it must be rebuilt once they are reset.
    ReBuildFileteredList();
    LogTrackingData();
}

xPromoCampaign* xPromoManager::CurrentBanner() const {
    return _builder ? _builder->Current() : nullptr;
}

// Empty until a first banner has been shown.
std::string xPromoManager::GetCurrentCampaignId() const {
    return _activeCampaignItem ? _activeCampaignItem->campaignId : "";
}

std::string xPromoManager::GetCurrentCampaignGameId() const {
    return _activeCampaignItem ? _activeCampaignItem->game : "";
}

void xPromoManager::LogTrackingData() const {
    if (!Utility::IsDebugLogOn(xPromoLog::DEBUG_XPROMO))
        return;
    std::string text = "Tracking data:";
    for (const auto& data : _trackingData.campaigns)
        text += "\n" + data.campaignId + "\t" + std::to_string(data.views) + "\t" +
                std::to_string(data.todayViews);
    xPromoLog::Manager(_trackingData.campaigns.empty() ? "Tracking data: Empty" : text);
}
