#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/IPromoCampaignSource.h"
#include "platform/ui/UiEvent.h"
#include "services/SceneSingleton.h"
#include "xpromo/AppLifetimeTracker.h"
#include "xpromo/InstallerSource.h"
#include "xpromo/xPromoCampaignBuilder.h"
#include "xpromo/xPromoCampaignChooser.h"
#include "xpromo/xPromoCampaignListData.h"
#include "xpromo/xPromoCampaignTracking.h"

class xPromoDownloadManager;

// Ties the cross-promotion together: loads the campaign list, keeps each campaign's view
// counts, chooses and shows a banner, opens the store on a tap and announces show, hide
// and tap. Its scene object is the banners' root; a download manager and a video player
// sit beside it. While registered it tells analytics which campaign is shown.
class xPromoManager : public SceneSingleton<xPromoManager>, public IPromoCampaignSource {
public:
    platform::UiEvent<> OnShow;
    platform::UiEvent<> OnHide;
    platform::UiEvent<> OnTap;

    // The layouts, set by the scene before Init.
    xPromoCampaignBuilder::Layout basicLayout;
    std::map<std::string, xPromoCampaignBuilder::Layout> embeddedLayouts;
    InstallerSource installSource = InstallerSourceUtil::GetInstallSource();
    // Uniform in [0, 1): the engine's own generator, never the tournament's.
    std::function<float()> draw;
    // Unix seconds.
    std::function<std::int64_t()> now;

    void Init(std::string_view remoteJson, std::string languageIsoCode);
    bool IsInitialized() const { return _campaignListData.has_value(); }
    // "" when none may be shown now.
    std::string GetNextCampaign(bool rebuild);
    void ShowCampaign(std::string_view campaignId);
    void ShowCampaign(const xPromoCampaignData& campaign);
    void TapOnCampaign();
    bool AllRequiredAssetsAreDownloaded(std::string_view campaignId, bool logWarnings) const;
    bool AllRequiredAssetsAreDownloaded(const xPromoCampaignData& campaign, bool logWarnings) const;
    void IncrementViewsOnCampaign(std::string_view campaignId);
    void ResetViewsOnAllCampaigns();
    void ReBuildFileteredList();

    const std::optional<xPromoCampaignListData>& GetCampaignListData() const {
        return _campaignListData;
    }
    const xPromoCampaignTracking& trackingData() const { return _trackingData; }
    const std::vector<xPromoCampaignIdProb>& filteredCampaignIdProbList() const {
        return _filteredCampaignIdProbList;
    }
    // The banner on screen, or null.
    xPromoCampaign* CurrentBanner() const;

    std::string GetCurrentCampaignId() const override;
    std::string GetCurrentCampaignGameId() const override;

protected:
    void Initialize() override;
    void Destroy() override;

private:
    xPromoDownloadManager* DownloadManager() const;
    void LogTrackingData() const;

    std::optional<xPromoCampaignListData> _campaignListData;
    xPromoCampaignTracking _trackingData;
    std::vector<xPromoCampaignIdProb> _filteredCampaignIdProbList;
    std::optional<xPromoCampaignData> _activeCampaignItem;
    std::optional<AppLifetimeTracker> _appLifetime;
    std::optional<xPromoCampaignBuilder> _builder;
};
