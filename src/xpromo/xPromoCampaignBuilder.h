#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "xpromo/xPromoCampaign.h"
#include "xpromo/xPromoCampaignData.h"
#include "xpromo/xPromoLocalizationItemData.h"

namespace platform {
class GameObject;
class VideoPlayer;
}  // namespace platform

class xPromoDownloadManager;

// Puts one campaign's banner on screen at a time, under the cross-promotion root: from
// the built-in layout the campaign names, or else from the basic layout filled with the
// campaign's downloaded pictures, video, colour and button text.
class xPromoCampaignBuilder {
public:
    // Makes a banner's objects under `parent` and returns its component.
    using Layout = std::function<xPromoCampaign&(platform::GameObject& parent)>;

    struct Setup {
        platform::GameObject* root = nullptr;
        Layout basicLayout;
        std::map<std::string, Layout> embeddedLayouts;
        platform::VideoPlayer* videoPlayer = nullptr;
        std::vector<xPromoLocalizationItemData> localization;
        std::string languageIsoCode;
    };

    explicit xPromoCampaignBuilder(Setup setup);

    // Null when there is no layout for the campaign (the old banner is gone all the same).
    xPromoCampaign* Build(const xPromoCampaignData& campaign, const xPromoDownloadManager& files);
    void DestroyCurrent();
    xPromoCampaign* Current() const { return _current.Get(); }

    // The sprite a downloaded picture becomes.
    static std::string SpriteName(const std::string& fileName);

private:
    void FillBasic(xPromoCampaign& banner, const xPromoCampaignData& campaign,
                   const xPromoDownloadManager& files);
    void PlayVideo(const std::string& path, xPromoCampaign& banner);
    void StopVideo();

    Setup _setup;
    platform::ObjectRef<platform::GameObject> _root;
    platform::ObjectRef<platform::VideoPlayer> _videoPlayer;
    platform::ObjectRef<xPromoCampaign> _current;
};
