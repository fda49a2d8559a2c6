#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xpromo/InstallerSource.h"

// One banner that advertises another of the maker's games, as the campaign list gives it.
struct xPromoCampaignData {
    std::string game;
    std::string campaignId;
    int maxViews = 0;
    int maxViewsDay = 0;
    int prob = 0;
    // Unix seconds; 0 or less leaves that side of the window open.
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    std::string video;
    std::string gameScreenshot;
    std::string gameLogo;
    std::string backgroundImage;
    std::string buttonImage;
    std::string buttonText;
    std::string buttonTextColor;
    std::string buttonTextGlowColor;
    std::string embeddedPrefab;
    std::string linkiOS;
    std::string linkSkillz;
    std::string linkSamsung;

    bool IsEmbedded() const { return !embeddedPrefab.empty(); }
    // Whether the window holds `unixSeconds`.
    bool IsActiveAt(std::int64_t unixSeconds) const;
    const std::string& LinkFor(InstallerSource source) const;
    // The non-empty file names a banner of this campaign shows (none when embedded).
    std::vector<std::string> FileNames() const;
};
