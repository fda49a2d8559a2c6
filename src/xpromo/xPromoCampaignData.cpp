/*
 * Answers when a campaign runs, which link it uses and which files it needs.
 */
#include "xpromo/xPromoCampaignData.h"

bool xPromoCampaignData::IsActiveAt(std::int64_t unixSeconds) const {
    // A date of 0 or less means no limit on that side, and both ends are inclusive: with 100 and
    // 200 it is active at 200 but not at 201.
    const bool started = startDate <= 0 || unixSeconds >= startDate;
    const bool ended = endDate > 0 && unixSeconds > endDate;
    return started && !ended;
}

const std::string& xPromoCampaignData::LinkFor(InstallerSource source) const {
    switch (source) {
    case InstallerSource::eAppleAppStore: return linkiOS;
    case InstallerSource::eSamsungGalaxyStore: return linkSamsung;
    // Covers eUnknown as well as eSkillzStore.
    default: return linkSkillz;
    }
}

std::vector<std::string> xPromoCampaignData::FileNames() const {
    std::vector<std::string> names;
    if (IsEmbedded())
        return names;
    for (const std::string* name : {&video, &gameLogo, &gameScreenshot, &buttonImage, &backgroundImage}) {
        if (!name->empty())
            names.push_back(*name);
    }
    return names;
}
