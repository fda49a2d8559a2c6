// The whole road of a banner: remote configuration names the campaign list and its file
// server, the controller hands them to the manager, the files download, the root shows
// the first banner and analytics hears of the showing and of a tap.
#include "xpromo/xPromoController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../analytics/RecordingAnalyticsEvents.h"
#include "analytics/AnalyticsVarFactory.h"
#include "analytics/FirebaseRemoteConfigManager.h"
#include "platform/core/AppHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneTest.h"
#include "support/WebPolling.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoFileNames.h"
#include "xpromo/xPromoManager.h"
#include "xpromo/xPromoRoot.h"

using platform::PlayerPrefs;

namespace {

// Runs against a real HTTP server on the local machine, with URL opening and analytics replaced by
// recorders the test can read.
class xPromoControllerTest : public testsupport::SceneTest {
protected:
    xPromoControllerTest() {
        PlayerPrefs::DeleteAll();
        // Files from an earlier run would let the banner appear without a download, so the storage
        // folder goes first.
        std::filesystem::remove_all(xPromoFileNames::StorageFolder());
        const std::string files = server.Url("/files");
        // In these nested braces, a list made up of name and value pairs becomes a JSON object,
        // and other lists become arrays. The extra pair of braces around the single campaign is
        // what makes "games" an array of one.
        const nlohmann::json campaigns = {
            {"assetsURL", files},
            {"games",
             {{{"game", "spades"}, {"campaignId", "s1"}, {"maxViews", 5}, {"maxViewsDay", 5},
               {"prob", 1}, {"gameLogo", "logo.png"}, {"buttonText", "go"},
               {"linkSamsung", "https://store/spades"}}}},
            {"localization", {{{"id", "go"}, {"textEN", "GO"}}}}};
        // The campaign list is dumped to text and placed as a string inside the outer object, so
        // it is JSON within JSON and has to be parsed a second time by its reader.
        const std::string config =
            nlohmann::json{{"xpromo", campaigns.dump()}, {"xpromoAssetsURL", files}}.dump();
        // The handler answers long after this constructor has returned, so it holds its own copy
        // of the text.
        server.Routes().Get("/config", [config](const httplib::Request&, httplib::Response& res) {
            res.set_content(config, "application/json");
        });
        server.Routes().Get("/files/logo.png", [](const httplib::Request&, httplib::Response& res) {
            // The body cannot be decoded as a picture, yet the test expects the banner to show:
            // arrival of the file is what counts here.
            res.set_content("not really a png", "image/png");
        });
        server.Start();
        // Has to be set before the test adds FirebaseRemoteConfigManager, and the final 1 replaces
        // any value already in the environment.
        setenv(FirebaseRemoteConfigManager::kUrlSetting, server.Url("/config").c_str(), 1);
        // Records the address and reports success instead of opening it. The lambda refers to this
        // fixture, so the destructor installs an empty host in its place.
        platform::AppHost::Install({[this](std::string_view url) {
                                        opened.emplace_back(url);
                                        return true;
                                    },
                                    {}});
    }
    ~xPromoControllerTest() override {
        unsetenv(FirebaseRemoteConfigManager::kUrlSetting);
        platform::AppHost::Install({});
        PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(xPromoFileNames::StorageFolder());
    }

    LoopbackHttpServer server;
    RecordingAnalyticsEvents analytics;
    platform::LogCapture capture;
    std::vector<std::string> opened;
};

TEST_F(xPromoControllerTest, AConfiguredCampaignIsShownOnceItsFilesArriveAndReported) {
    scene.CreateGameObject("Remote").AddComponent<FirebaseRemoteConfigManager>();
    platform::GameObject& root = platform::CreateUiObject(scene.CreateGameObject("Canvas"), "xPromo");
    root.AddComponent<xPromoDownloadManager>();
    auto& manager = root.AddComponent<xPromoManager>();
    // The layout is given to the manager before the root and controller are added, so it is ready
    // when the first banner is built.
    manager.basicLayout = [](platform::GameObject& parent) -> xPromoCampaign& {
        platform::GameObject& banner = platform::CreateUiObject(parent, "Banner");
        auto& campaign = banner.AddComponent<xPromoCampaign>();
        // Only the last part, the button's text, is supplied. The other five stay null, so this
        // banner has to show without them.
        campaign.SetParts({nullptr, nullptr, nullptr, nullptr, nullptr,
                           &platform::CreateUiObject(banner, "Text").AddComponent<platform::Text>()});
        return campaign;
    };
    root.AddComponent<xPromoRoot>();
    root.AddComponent<xPromoController>();

    // Downloads take real time, so the app is ticked until a banner appears instead of for a fixed
    // number of frames.
    ASSERT_TRUE(PollUntil([this] { app.Tick(0.1f); },
                          [&] { return manager.CurrentBanner() != nullptr; }));
    EXPECT_TRUE(manager.CurrentBanner()->IsShown());
    // The campaign names its text "go", which the localization entry turns into "GO".
    EXPECT_EQ(manager.CurrentBanner()->buttonText()->text(), "GO");
    EXPECT_EQ(analytics.events, std::vector<std::string>{"EvnxPromoShow"});
    EXPECT_EQ(manager.GetCurrentCampaignId(), "s1");
    EXPECT_EQ(AnalyticsVarFactory::GetAnalyticsVar(AnalyticsVarType::xPromoGameId)->value,
              AnalyticsValue(std::string("spades")))
        << "the show event's variables name the campaign shown";

    // The tap adds one event after the show and opens the campaign's Samsung link, the only link
    // it was given.
    manager.CurrentBanner()->ButtonClick();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"EvnxPromoShow", "EvnxPromoTap"}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store/spades"});
}

}  // namespace
