/*
 * Checks how the analytics manager passes events to its backends, mostly by reading what a
 * recording backend wrote into the fixture's list. Adding the manager to the scene already sends
 * the install event, so that list is not empty when a test starts its own sends; tests that look
 * at later events clear it or count it in. Other tests cover a backend that throws, a second
 * manager, the file written by the engine service and the text of the log line.
 */
#include "analytics/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "ExpectedAnalyticsEvents.h"
#include "RecordingAnalyticsBackend.h"
#include "analytics/AnalyticEvn.h"
#include "analytics/AnalyticsEngineService.h"
#include "analytics/TrackingVarManager.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// Throws on each send, so a test can see whether the manager contains the error.
class ThrowingBackend : public AnalyticsBackend {
public:
    void SendCustomEvent(std::string_view, const std::vector<AnalyticsVar>&) override {
        throw std::runtime_error("disk on fire");
    }
};

// A started manager with no authored backends but a recording one; a fresh run's
// install event not yet sent.
class AnalyticsManagerTest : public testsupport::SceneTest {
protected:
    AnalyticsManagerTest() {
        // The flag is static: left set by an earlier test, it would keep the install event from
        // going out as the manager wakes.
        AnalyticEvn::reported = false;
        platform::PlayerPrefs::DeleteAll();
    }
    ~AnalyticsManagerTest() override { platform::PlayerPrefs::DeleteAll(); }

    AnalyticsManager& StartedManager(std::vector<AnalyticsBackendType> backends = {}) {
        // Filled with push_back because an initializer list would have to copy the unique_ptrs.
        std::vector<std::unique_ptr<AnalyticsBackend>> extra;
        extra.push_back(std::make_unique<RecordingAnalyticsBackend>(sent));
        return scene.CreateGameObject("Analytics").AddComponent<AnalyticsManager>(
            std::move(backends), std::move(extra));
    }

    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : sent)
            names.push_back(event.name);
        return names;
    }

    LogCapture capture;
    std::vector<RecordingAnalyticsBackend::Event> sent;
};

TEST_F(AnalyticsManagerTest, TheInstallEventOpensTheRunAndIsSentOnlyOnce) {
    // Sent as the manager wakes, before its first frame: a match scene built in the
    // same frame is heard.
    AnalyticsManager& manager = StartedManager();
    ASSERT_EQ(SentNames(), std::vector<std::string>{"InstallDAU"});
    // The send on waking has set the shared flag, so this once event now gives no data and is
    // dropped. The card move is an everytime event and passes.
    manager.SendEvent(AnalyticEvnType::EvnInstallDAU);
    manager.SendEvent(AnalyticEvnType::EvnCardMove);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"InstallDAU", "CardMove"}));
}

TEST_F(AnalyticsManagerTest, TheTrackingManagersReportReachesTheBackendsInOrder) {
    StartedManager();
    auto& tracking = scene.CreateGameObject("Tracking").AddComponent<TrackingVarManager>();
    app.Tick(0.1f);
    // Drops the install event, so the names compared below are those of the report alone.
    sent.clear();
    tracking.SendEndGameReport();
    EXPECT_EQ(SentNames(), expected_analytics::kEndGameReport);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().variables.size(), 12u);
}

TEST_F(AnalyticsManagerTest, UnknownNamesAndTheThirdHandsEndSendNothing) {
    AnalyticsManager& manager = StartedManager();
    sent.clear();
    // The first name belongs to a type without an event, the second to no type at all. Both end in
    // the same warning, with the name as it was given.
    manager.SendEvent("EvnThirdRoundEnd");
    manager.SendEvent("EvnNoSuchThing");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[Analytics] Event EvnThirdRoundEnd is not yet implemented"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[Analytics] Event EvnNoSuchThing is not yet implemented"));
}

TEST_F(AnalyticsManagerTest, AFailingBackendCostsNeitherTheOthersNorTheGame) {
    std::vector<std::unique_ptr<AnalyticsBackend>> backends;
    // The throwing backend comes first, so the event reaching the recorder shows that sending goes
    // on past a failure.
    backends.push_back(std::make_unique<ThrowingBackend>());
    backends.push_back(std::make_unique<RecordingAnalyticsBackend>(sent));
    scene.CreateGameObject("Analytics").AddComponent<AnalyticsManager>(
        std::vector<AnalyticsBackendType>{}, std::move(backends));
    EXPECT_EQ(SentNames(), std::vector<std::string>{"InstallDAU"});
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[Analytics] Backend failed to send InstallDAU: disk on fire"));
}

TEST_F(AnalyticsManagerTest, ASecondManagerWarnsAndStaysUnregistered) {
    AnalyticsManager& first = StartedManager();
    auto& second = scene.CreateGameObject("Other").AddComponent<AnalyticsManager>(
        std::vector<AnalyticsBackendType>{});
    app.Tick(0.1f);
    EXPECT_EQ(AnalyticsManager::Instance(), &first);
    EXPECT_NE(AnalyticsManager::Instance(), &second);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "AnalyticsManager recreation attempt"));
    // The cast gives the address of the manager's interface part, which is what Current refers to
    // and may differ from the object's own address.
    EXPECT_EQ(&IAnalyticsEvents::Current(), static_cast<IAnalyticsEvents*>(&first));
}

TEST_F(AnalyticsManagerTest, TheEngineServiceAppendsOneJsonLinePerEvent) {
    const auto file = platform::DataFolder() / AnalyticsEngineService::kFileName;
    // The service appends, so lines left by an earlier run would upset the count of two below.
    std::filesystem::remove(file);
    AnalyticsManager& manager = StartedManager({AnalyticsBackendType::EngineAnalytics});
    manager.SendEvent(AnalyticEvnType::EvnGameSkill);

    const auto text = platform::Files::ReadAll(file);
    ASSERT_TRUE(text);
    // ordered_json keeps the keys as they were written. Plain json would sort them and put
    // elapsed_time_count first, which would hide the real order.
    std::vector<nlohmann::ordered_json> lines;
    std::size_t start = 0;
    // end is the newline closing the current line and start moves just past it. A last line
    // without its newline is not parsed, so the count below would fall short.
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::ordered_json::parse(text->substr(start, end - start)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "InstallDAU");
    EXPECT_EQ(lines[1]["event"], "CardSkill");
    std::vector<std::string> ids;
    for (const auto& [id, value] : lines[1]["vars"].items())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"session_id", "match_id", "elapsed_time_count"}));
    EXPECT_TRUE(lines[1]["vars"]["elapsed_time_count"].is_number_integer());
}

TEST(AnalyticsBackend, LogLineListsEveryVariableInOrder) {
    // Pins the text form: a boolean is written True with a capital, and a string goes in without
    // quotes, spaces included.
    EXPECT_EQ(AnalyticsBackend::LogLine("CardSkill", {{"a", AnalyticsVarDataType::Int, 3},
                                                      {"b", AnalyticsVarDataType::Boolean, true},
                                                      {"c", AnalyticsVarDataType::String,
                                                       std::string("x y")}}),
              "[Analytics Extended] CardSkill vars: [a=3, b=True, c=x y]");
    EXPECT_EQ(AnalyticsBackend::LogLine("Empty", {}), "[Analytics Extended] Empty vars: []");
}

}  // namespace
