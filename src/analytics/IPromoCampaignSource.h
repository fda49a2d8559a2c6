#pragma once

#include <string>

// What the analytics variables read from the cross-promotion, which registers itself
// here (it sits above analytics, so analytics cannot reach it directly).
class IPromoCampaignSource {
public:
    virtual ~IPromoCampaignSource() = default;

    // Empty when no campaign is shown.
    virtual std::string GetCurrentCampaignId() const = 0;
    virtual std::string GetCurrentCampaignGameId() const = 0;

    // The registered source, or null.
    static const IPromoCampaignSource* Current();
    // Null unregisters. Not owned.
    static void SetCurrent(const IPromoCampaignSource* source);

protected:
    IPromoCampaignSource() = default;
    IPromoCampaignSource(const IPromoCampaignSource&) = default;
    IPromoCampaignSource& operator=(const IPromoCampaignSource&) = default;
};
