/*
 * Checks how the cross-promotion campaign list is read from JSON and how a single campaign answers
 * questions about links, files, texts and dates. Parse yields either a list or nothing plus an
 * error text; wrongly typed fields inside a good document fall back to defaults instead of failing
 * the whole list.
 */
#include "xpromo/xPromoCampaignListData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(xPromoCampaignListData, ReadsEveryFieldOfACampaignAndItsTexts) {
    std::string error;
    const auto list = xPromoCampaignListData::Parse(R"({
        "assetsURL": "http://files", "surfaceAfterDays": 3,
        "games": [{"game": "g", "campaignId": "c1", "maxViews": 9, "maxViewsDay": 2, "prob": 5,
                   "startDate": 100, "endDate": 200, "video": "v.mp4", "gameScreenshot": "s.png",
                   "gameLogo": "l.png", "backgroundImage": "b.png", "buttonImage": "k.png",
                   "buttonText": "play", "buttonTextColor": "FFFFFF", "buttonTextGlowColor": "000000FF",
                   "embeddedPrefab": "", "linkiOS": "i", "linkSkillz": "z", "linkSamsung": "s"},
                  "not a campaign"],
        "localization": [{"id": "play", "textEN": "Play", "textFR": "Jouer"}]})",
                                                    error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->assetsURL, "http://files");
    EXPECT_EQ(list->surfaceAfterDays, 3);
    ASSERT_TRUE(list->games);
    // The array has two entries, but the second is a plain string and is skipped without spoiling
    // the first.
    ASSERT_EQ(list->games->size(), 1u);
    const xPromoCampaignData& c = list->games->front();
    EXPECT_EQ(c.campaignId, "c1");
    EXPECT_EQ(c.maxViews, 9);
    EXPECT_EQ(c.endDate, 200);
    EXPECT_EQ(c.LinkFor(InstallerSource::eSamsungGalaxyStore), "s");
    EXPECT_EQ(c.LinkFor(InstallerSource::eAppleAppStore), "i");
    EXPECT_EQ(c.LinkFor(InstallerSource::eSkillzStore), "z");
    // The order is fixed by the code, not by the JSON, where the screenshot comes before the logo.
    EXPECT_EQ(c.FileNames(), (std::vector<std::string>{"v.mp4", "l.png", "s.png", "k.png", "b.png"}));
    ASSERT_TRUE(list->FindText("play"));
    EXPECT_EQ(list->FindText("play")->TextFor("fr"), "Jouer");
    // There is no Dutch text in the entry, so the English one is used.
    EXPECT_EQ(list->FindText("play")->TextFor("nl"), "Play");
}

TEST(xPromoCampaignListData, WrongTypesKeepTheirDefaultsAndNonObjectsAreRefused) {
    std::string error;
    // A string for a number, a number for a string, and two numbers out of range: 99999999999 is
    // far above the 2147483647 a 32-bit int holds.
    const auto list = xPromoCampaignListData::Parse(
        R"({"surfaceAfterDays": "3", "games": [{"prob": 1e99, "maxViews": 99999999999, "campaignId": 7}]})",
        error);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->surfaceAfterDays, 0);
    EXPECT_EQ(list->games->front().prob, 0);
    EXPECT_EQ(list->games->front().maxViews, 0);
    EXPECT_EQ(list->games->front().campaignId, "");
    // Refused outright: empty text, valid JSON that is not an object, cut-off or misspelt JSON,
    // and 1e800, which no double can hold.
    for (const char* text : {"", "[]", "\"games\"", "{\"games\": [", "nul", "{\"games\": [], \"n\": 1e800}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(xPromoCampaignListData::Parse(text, error));
        EXPECT_FALSE(error.empty());
    }
    // An empty object is still a valid list, so the missing games show up as an unset member and
    // not as an error.
    EXPECT_FALSE(xPromoCampaignListData::Parse("{}", error)->games) << "no games: no campaigns";
}

TEST(xPromoCampaignData, TheWindowIsOpenOnASideOfZeroOrLess) {
    xPromoCampaignData campaign;
    campaign.startDate = 100;
    campaign.endDate = 200;
    // Both ends belong to the window: 100 and 200 are active, 99 and 201 are not.
    EXPECT_FALSE(campaign.IsActiveAt(99));
    EXPECT_TRUE(campaign.IsActiveAt(100));
    EXPECT_TRUE(campaign.IsActiveAt(200));
    EXPECT_FALSE(campaign.IsActiveAt(201));
    campaign.endDate = 0;
    EXPECT_TRUE(campaign.IsActiveAt(1'000'000'000'000));
    // With the start still at 100, time 0 would be too early; a negative start removes that limit.
    campaign.startDate = -5;
    EXPECT_TRUE(campaign.IsActiveAt(0));
    campaign.embeddedPrefab = "Built-in";
    // Set on purpose beside the embedded prefab, to show that the video is then left out of the
    // files to fetch.
    campaign.video = "v.mp4";
    EXPECT_TRUE(campaign.FileNames().empty()) << "an embedded banner needs no files";
}

}  // namespace
