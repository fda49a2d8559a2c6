/*
 * Runs the remote configuration manager against a local HTTP server whose routes give a good
 * document, several kinds of bad answer, or no answer in time. The fixture puts the server's
 * address in an environment variable, creates the manager and steps frames until OnLoad fires; the
 * tests then look at the values, the saved preferences and the log. Two rules run through them:
 * OnLoad fires whatever the server does, and a failed fetch leaves the stored values, or else the
 * defaults, in force.
 */
#include "analytics/FirebaseRemoteConfigManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "services/GlobalSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"
#include "support/WebPolling.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {

// Covers three forms of value: a nested object, a string that itself contains JSON, and a plain
// string. The object is handed out as compact text, {"games":[]} without the space, and the string
// with its escapes resolved.
constexpr const char* kGoodDocument =
    R"({"xpromo": {"games": []}, "xpromoDebug": "{\"debug\":1}", "xpromoAssetsURL": "http://files"})";

// A configuration server with every answer the manager must survive, and a manager
// whose frames the test steps.
class RemoteConfigTest : public testsupport::SceneTest {
protected:
    RemoteConfigTest() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        // Preferences are shared by the whole process, so each test starts from none and the
        // destructor removes what it stored.
        PlayerPrefs::DeleteAll();
        auto& routes = server.Routes();
        routes.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kGoodDocument, "application/json");
        });
        routes.Get("/not-json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>maintenance</html>", "text/html");
        });
        routes.Get("/array", [](const httplib::Request&, httplib::Response& res) {
            // Valid JSON whose top level is not an object, so it passes the parser and has to be
            // refused by a separate check.
            res.set_content("[1, 2]", "application/json");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
        });
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            // Points back at itself, so only a redirect limit on the client's side can end the
            // request.
            res.set_redirect("/loop");
        });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit. Blanks are not JSON either, so a "too large" warning shows
            // that the size is judged before the content.
            res.set_content(std::string(FirebaseRemoteConfigManager::kMaxDocumentBytes + 1, ' '),
                            "application/json");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Keeps the answer back until the server shuts down, so no reply can arrive while the
            // test steps its frames.
            server.HoldUntilShutdown();
            res.set_content(kGoodDocument, "application/json");
        });
        // Comes after the routes, so each path is known before the first request.
        server.Start();
    }
    ~RemoteConfigTest() override {
        // The environment outlives the test; without this a later manager would find the address
        // of a server that is gone.
        unsetenv(FirebaseRemoteConfigManager::kUrlSetting);
        GlobalSettings::RestoreShippingValues();
        PlayerPrefs::DeleteAll();
    }

    // Made and stepped until OnLoad fires (at most the time-out's frames and a few more).
    FirebaseRemoteConfigManager& LoadedManager(const std::string& path) {
        // An empty path stands for "no address configured". The variable is settled before the
        // component is created, because the manager takes its address from there.
        if (path.empty())
            unsetenv(FirebaseRemoteConfigManager::kUrlSetting);
        else
            setenv(FirebaseRemoteConfigManager::kUrlSetting, server.Url(path).c_str(), 1);
        auto& manager =
            scene.CreateGameObject("Remote").AddComponent<FirebaseRemoteConfigManager>();
        // Added before the first frame is stepped, so the count includes a firing in that frame.
        manager.OnLoad()->AddListener([this] { ++loads; });
        EXPECT_TRUE(PollUntil([this] { app.Tick(0.1f); }, [this] { return loads > 0; }));
        return manager;
    }

    LoopbackHttpServer server;
    LogCapture capture;
    int loads = 0;
};

TEST_F(RemoteConfigTest, AFetchedDocumentServesAtOnceAndIsStoredForTheNextLaunch) {
    FirebaseRemoteConfigManager& manager = LoadedManager("/good");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromo), R"({"games":[]})");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromoDebug), R"({"debug":1})");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromoAssetsURL), "http://files");
    // The local read still answers with what was there before the fetch. The fixture emptied the
    // preferences, so that is the default "{}".
    EXPECT_EQ(manager.GetConfigValueOnLocal(RemoteConfigKey::xPromo), "{}");
    // Drops what was only set in memory and reads the saved state again, as the next launch would.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("xpromoAssetsURL"), "http://files") << "saved, not only set";
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info,
        "VANTOR :: FirebaseRemoteConfig :: Remote config manager intialization completed "
        "successfully!"));
    EXPECT_EQ(loads, 1);
}

struct FailureCase {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits or underscores.
    const char* name;
    const char* path;
    const char* warning;
};

class RemoteConfigFailureTest : public RemoteConfigTest,
                                public testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteConfigFailureTest, KeepsTheStoredValuesAndSaysWhy) {
    // Only this key is stored. The checks below can then tell a kept value from the defaults of
    // the other two, "{}" and an empty address.
    PlayerPrefs::SetString("xpromo", R"({"stored":true})");
    FirebaseRemoteConfigManager& manager = LoadedManager(GetParam().path);
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromo), R"({"stored":true})");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromoDebug), "{}");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromoAssetsURL), "");
    const auto warnings = capture.Texts(LogLevel::Warning);
    // ASSERT rather than EXPECT: the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(capture.AllTexts());
    // rfind with position 0 matches only at the start, so a row may leave out the variable end of
    // a message, such as the details after "too large: ".
    EXPECT_EQ(warnings[0].rfind(GetParam().warning, 0), 0u) << warnings[0];
    EXPECT_EQ(loads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RemoteConfigFailureTest,
    testing::Values(
        FailureCase{"NotJson", "/not-json",
                    "[RemoteConfig] Fetch failed (the document is not JSON): the stored values serve"},
        FailureCase{"NotAnObject", "/array",
                    "[RemoteConfig] Fetch failed (the document is not a JSON object)"},
        FailureCase{"NotFound", "/missing", "[RemoteConfig] Fetch failed (HTTP error: HTTP status 404)"},
        FailureCase{"RedirectLoop", "/loop", "[RemoteConfig] Fetch failed (too many redirects: "},
        FailureCase{"TooLarge", "/huge", "[RemoteConfig] Fetch failed (too large: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ASlowServerTimesOutAfterSixSecondsOfFramesAndChangesNothing) {
    setenv(FirebaseRemoteConfigManager::kUrlSetting, server.Url("/slow").c_str(), 1);
    auto& manager = scene.CreateGameObject("Remote").AddComponent<FirebaseRemoteConfigManager>();
    manager.OnLoad()->AddListener([this] { ++loads; });
    // 59 frames of 0.1 make 5.9 seconds, just short of six; the next frame reaches the limit.
    // LoadedManager is not used because it steps until OnLoad fires and would hide the number of
    // frames.
    for (int frame = 0; frame < 59; ++frame)
        app.Tick(0.1f);
    EXPECT_EQ(loads, 0);
    app.Tick(0.1f);
    EXPECT_EQ(loads, 1) << "the launch never waits longer than the time-out";
    EXPECT_TRUE(manager.OnLoad()->HasTimedOut());
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromo), "{}");
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info,
        "VANTOR :: FirebaseRemoteConfig :: Remote config manager intialization timed out!"));
}

TEST_F(RemoteConfigTest, WithNoAddressTheDefaultsServeFromTheFirstFrame) {
    FirebaseRemoteConfigManager& manager = LoadedManager("");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromo), "{}");
    EXPECT_EQ(manager.GetConfigValue(RemoteConfigKey::xPromoDebug), "{}");
    EXPECT_FALSE(manager.OnLoad()->HasTimedOut());
}

TEST(FirebaseRemoteConfigManager, ParseDocumentTakesTextsAndStructuresAndSkipsTheRest) {
    std::string error;
    const auto values = FirebaseRemoteConfigManager::ParseDocument(
        R"({"xpromo": 5, "xpromoDebug": [1], "xpromoAssetsURL": "u", "other": "x"})", error);
    ASSERT_TRUE(values);
    // The number 5 is neither text nor structure, so its slot stays empty, while the array in the
    // next slot is turned into its JSON text. The unknown key "other" is ignored without failing
    // the document.
    EXPECT_FALSE((*values)[0]);
    EXPECT_EQ((*values)[1], "[1]");
    EXPECT_EQ((*values)[2], "u");
    EXPECT_FALSE(FirebaseRemoteConfigManager::ParseDocument("", error));
    EXPECT_EQ(error, "the document is not JSON");
}

}  // namespace
