/*
 * Checks how the campaign manager picks a campaign, shows its banner, counts views and falls back
 * to a stored list. The fixture stores one logo and then builds the manager with a replaced clock,
 * random source and banner layout, so each outcome follows from numbers the test sets. Tests move
 * the clock through now and queue random values in draws, which the manager reads through
 * callbacks at the moment it needs them. Opened links are recorded instead of leaving the process.
 */
#include "xpromo/xPromoManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"
#include "xpromo/CapaignDataLoader.h"
#include "xpromo/xPromoColor.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoFileNames.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {

// The clock counts in seconds. Adding exactly kDay reaches the same time on the next day, so the
// day changes once wherever the start falls within it.
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kFirstLaunch = 1'800'000'000;

// Three campaigns: "a" and "b" need a logo that is stored, "c" a picture that is not.
std::string Campaigns(int surfaceAfterDays = 0, int probA = 1) {
    // The weights 1, 3 and 100 add up to 104, so most draws hit "c", whose picture is missing. "a"
    // is limited by its total of 2 views and "b" by its 1 view a day, which lets one test reach
    // both kinds of limit.
    return R"({"assetsURL": "", "surfaceAfterDays": )" + std::to_string(surfaceAfterDays) +
           R"(, "games": [
        {"game": "ga", "campaignId": "a", "maxViews": 2, "maxViewsDay": 5, "prob": )" +
           std::to_string(probA) + R"(,
         "gameLogo": "logo.png", "buttonText": "play", "buttonTextColor": "FF000080",
         "linkSamsung": "https://store/a", "linkSkillz": "https://skillz/a"},
        {"game": "gb", "campaignId": "b", "maxViews": 9, "maxViewsDay": 1, "prob": 3,
         "gameLogo": "logo.png", "linkSamsung": "https://store/b"},
        {"game": "gc", "campaignId": "c", "maxViews": 9, "maxViewsDay": 9, "prob": 100,
         "gameLogo": "missing.png", "linkSamsung": "https://store/c"}],
      "localization": [{"id": "play", "textEN": "Play now", "textDE": "Jetzt spielen"}]})";
}

// A manager with its download manager, the logo already stored, a banner layout that
// keeps a text and a logo, a clock and draws the test sets.
class xPromoManagerTest : public testsupport::SceneTest {
protected:
    xPromoManagerTest() {
        PlayerPrefs::DeleteAll();
        // The folder must exist before the logo is written into it, and the list entry must match
        // the file: together they make "logo.png" count as stored.
        std::filesystem::create_directories(xPromoFileNames::StorageFolder());
        platform::Files::WriteAtomically(*xPromoDownloadManager::FilePath("logo.png"), "png");
        PlayerPrefs::SetString(xPromoDownloadManager::kStorageKey, "logo.png");
        // The callback records the URL and reports success, so a tap can be checked without
        // opening a browser.
        platform::AppHost::Install({[this](std::string_view url) {
                                        opened.emplace_back(url);
                                        return true;
                                    },
                                    {}});
    }
    ~xPromoManagerTest() override {
        // The installed callback holds a pointer to this fixture, so it is replaced before the
        // fixture goes away.
        platform::AppHost::Install({});
        PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(xPromoFileNames::StorageFolder());
    }

    xPromoManager& Manager(const std::string& json, std::string language = "en") {
        platform::GameObject& root = platform::CreateUiObject(scene.CreateGameObject("Canvas"), "xPromo");
        // The download manager is added to the same object before the campaign manager and stays
        // there through Init().
        root.AddComponent<xPromoDownloadManager>();
        auto& manager = root.AddComponent<xPromoManager>();
        // The three callbacks are set before Init(), so whatever it asks for already comes from
        // the test. They capture the fixture, so later changes to now and draws take effect
        // without another call.
        manager.now = [this] { return now; };
        manager.draw = [this] {
            // Values are used up from the front. Once the queue is empty, 0.99 lands in the share
            // of "c" (0.99 * 104 is about 103), so a test that wants another campaign must queue a
            // draw.
            const float value = draws.empty() ? 0.99f : draws.front();
            if (!draws.empty())
                draws.erase(draws.begin());
            return value;
        };
        manager.basicLayout = [](platform::GameObject& parent) -> xPromoCampaign& {
            platform::GameObject& banner = platform::CreateUiObject(parent, "Banner");
            auto& campaign = banner.AddComponent<xPromoCampaign>();
            // The parts go by position: the third is the logo and the sixth the button text. The
            // null entries are parts this banner does not have.
            campaign.SetParts({nullptr, nullptr,
                               &platform::CreateUiObject(banner, "Logo").AddComponent<platform::Image>(),
                               nullptr, nullptr,
                               &platform::CreateUiObject(banner, "Text").AddComponent<platform::Text>()});
            return campaign;
        };
        manager.Init(json, std::move(language));
        return manager;
    }

    std::int64_t now = kFirstLaunch;
    std::vector<float> draws;
    std::vector<std::string> opened;
    LogCapture capture;
};

// A draw is scaled by the total weight: 0.005 * 104 = 0.52 falls below 1 and gives "a", 2.08 falls
// between 1 and 4 and gives "b", and 52 gives "c". After five picks without files the draw is
// given up, and the first campaign in list order that has its files is taken.
TEST_F(xPromoManagerTest, ChoosesByWeightAmongCampaignsWithAllTheirFiles) {
    xPromoManager& manager = Manager(Campaigns());
    // Shares: a 1/104, b 4/104, c (files missing) 104/104.
    draws = {0.005f};
    EXPECT_EQ(manager.GetNextCampaign(true), "a");
    draws = {0.02f};
    EXPECT_EQ(manager.GetNextCampaign(true), "b");
    draws = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(manager.GetNextCampaign(true), "a") << "five draws of c, then the first with files";
}

// With weights 0, 3 and 100 the share of "a" has no width, so even a draw of 0.0 passes over it to
// "b". The fallback looks at files and not at weights, so it can still return "a".
TEST_F(xPromoManagerTest, AWeightOfZeroIsChosenOnlyByTheFallback) {
    xPromoManager& manager = Manager(Campaigns(0, 0));
    draws = {0.0f};
    EXPECT_EQ(manager.GetNextCampaign(true), "b");
    draws = {0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
    EXPECT_EQ(manager.GetNextCampaign(true), "a");
}

// The button text "play" is an id that is looked up in the localization list, where "de" selects
// textDE.
TEST_F(xPromoManagerTest, ShowingCountsViewsAndReportsTheCampaign) {
    xPromoManager& manager = Manager(Campaigns(), "de");
    int shows = 0;
    manager.OnShow.AddListener([&] { ++shows; });
    manager.ShowCampaign("a");
    ASSERT_NE(manager.CurrentBanner(), nullptr);
    EXPECT_TRUE(manager.CurrentBanner()->IsShown());
    EXPECT_EQ(manager.CurrentBanner()->buttonText()->text(), "Jetzt spielen");
    EXPECT_EQ(manager.CurrentBanner()->buttonText()->color(), *ParseCampaignColor("FF000080"));
    EXPECT_EQ(manager.CurrentBanner()->gameLogo()->sprite(), "xpromo/logo.png");
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(manager.GetCurrentCampaignId(), "a");
    EXPECT_EQ(manager.GetCurrentCampaignGameId(), "ga");
    EXPECT_EQ(manager.trackingData().Find("a")->views, 1);

    manager.TapOnCampaign();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store/a"}) << "the Samsung link here";
}

// ShowCampaign() checks the files itself, so naming a campaign directly does not get round the
// check. Listeners receive OnHide, and the log names first the file and then the campaign.
TEST_F(xPromoManagerTest, ACampaignWithMissingFilesHidesInsteadOfShowing) {
    xPromoManager& manager = Manager(Campaigns());
    int hides = 0;
    manager.OnHide.AddListener([&] { ++hides; });
    manager.ShowCampaign("c");
    EXPECT_EQ(manager.CurrentBanner(), nullptr);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[xPromo] Asset missing.png was not still downloaded."));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[xPromo] Warning: Not all assets are yet "
                                                    "downloaded for the new campaign: c"));
}

TEST_F(xPromoManagerTest, ViewLimitsFilterCampaignsUntilTheCountsAreReset) {
    xPromoManager& manager = Manager(Campaigns());
    manager.ShowCampaign("b");  // b: one a day
    manager.ShowCampaign("a");
    manager.ShowCampaign("a");  // a: two in all
    // An empty id is the answer when no campaign can be shown. The queue is empty here, so each
    // draw is 0.99.
    EXPECT_EQ(manager.GetNextCampaign(true), "") << "only c is left, and its file is missing";

    now += kDay;
    xPromoManager& tomorrow = manager;
    // The second Init() on the same manager keeps the saved totals. Only the count for the day
    // starts afresh, so "b" is free again while "a" stays at its total of 2.
    tomorrow.Init(Campaigns(), "en");
    // This draw gives "b" whether or not the weight of "a" is still counted: 2.06 of 103 or 2.08
    // of 104.
    draws = {0.02f};
    EXPECT_EQ(tomorrow.GetNextCampaign(true), "b") << "a new day, a new daily allowance";
    EXPECT_EQ(tomorrow.trackingData().Find("a")->views, 2) << "the total stays";

    tomorrow.ResetViewsOnAllCampaigns();
    draws = {0.005f};
    EXPECT_EQ(tomorrow.GetNextCampaign(true), "a");
}

// With surfaceAfterDays at 3, two days after the first launch still give no campaign, and exactly
// three days are enough.
TEST_F(xPromoManagerTest, NoBannerBeforeTheSurfaceDaysHavePassed) {
    xPromoManager& manager = Manager(Campaigns(3));
    draws = {0.005f};
    now += 2 * kDay;
    EXPECT_EQ(manager.GetNextCampaign(true), "");
    now += kDay;
    // Refilled so that the second request has its draw whether or not the first one used the
    // queue.
    draws = {0.005f};
    EXPECT_EQ(manager.GetNextCampaign(true), "a");
}

TEST_F(xPromoManagerTest, ABrokenRemoteListFallsBackToTheStoredOne) {
    // A successful Load() also stores the list, which is what the manager finds when its own JSON
    // is cut off.
    ASSERT_TRUE(CapaignDataLoader::Load(Campaigns()));
    xPromoManager& manager = Manager("{\"games\": [");
    // An ASSERT, because the next line follows the list pointer, which needs a loaded list.
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.GetCampaignListData()->games->size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[xPromo] Remote campaign data is not valid"));
}

TEST_F(xPromoManagerTest, NothingStoredAndNothingValidMeansNoCampaigns) {
    xPromoManager& manager = Manager("not json");
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.GetNextCampaign(true), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[xPromo] Remote campaign data is not valid"));

    // Now something is stored, but it cannot be parsed either, so the fallback fails as well and
    // Load() returns false.
    PlayerPrefs::SetString(CapaignDataLoader::kStoredListKey, "[broken");
    EXPECT_FALSE(CapaignDataLoader::Load("not json"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[xPromo] There are no campaigns stored locally. Exit from xPromo."));
}

// Six digits give an opaque colour, and eight take the last pair as alpha: 80 is 128, so 128/255.
// With ten digits only the first six count, so "AA" is not read as alpha. One bad digit rejects
// the whole text, even in the alpha pair.
TEST(xPromoColor, ReadsSixOrEightHexDigits) {
    const struct {
        const char* text;
        std::optional<platform::Color> color;
    } rows[] = {{"FF0000", platform::Color{1, 0, 0, 1}},
                {"00ff0080", platform::Color{0, 1, 0, 128.0f / 255.0f}},
                {"0000FFAA00", platform::Color{0, 0, 1, 1}},
                {"FFF", std::nullopt},
                {"GG0000", std::nullopt},
                {"FF00zz80", std::nullopt}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseCampaignColor(row.text), row.color);
    }
}

}  // namespace
