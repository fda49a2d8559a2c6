#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/RecordingAnalyticsEvents.h"
#include "analytics/TrackingVarManager.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "match/AbortController.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/OutroController.h"
#include "match/PauseAndAbortMerger.h"
#include "match/PauseConnector.h"
#include "match/PauseController.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/MatchRules.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "services/HapticsManager.h"
#include "services/ManagerRootObject.h"
#include "services/ServiceOverlays.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "support/SceneTest.h"
#include "table/flyouts/FlyoutObject.h"
#include "table/flyouts/TextFlyoutContainer.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TextFlyoutTemplates.h"

namespace matchtest {

using Lines = std::vector<std::string>;

// A tournament service in a match, with the given parameters (the defaults when none),
// that keeps the scores reported to it. Its draws are enough for one deal.
class ReportingTournamentService : public ScriptedTournamentService {
public:
    static constexpr std::size_t kDraws = 500;

    ReportingTournamentService() : ScriptedTournamentService(std::vector<float>(kDraws, 0.5f)) {}

    bool IsMatchInProgress() const override { return true; }
    std::optional<MatchRules> GetMatchRules() const override { return rules; }
    void ReportFinalScore(int score) override { reports.push_back(score); }

    std::optional<MatchRules> rules;
    std::vector<int> reports;
};

// Counts one event's announcements while alive.
class EventCounter {
public:
    explicit EventCounter(std::string_view eventName) : _name(eventName) {
        EventSystemHandler::Instance().SubscribeToEvent(_name, Callback());
    }
    ~EventCounter() { EventSystemHandler::Instance().UnsubscribeToEvent(_name, Callback()); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    EventCallback Callback() { return EventCallback::Bind<&EventCounter::Heard>(this); }
    void Heard(const void*, const IEventInfo*) { ++count; }

    std::string_view _name;
};

// The persistent managers (sound, haptics, tracking, flyouts with the table's templates,
// user data, input blocks, fades, back button) over recording backends, and a tournament
// service in a match. BuildMatch adds the match's scene object with its controllers and
// the pause-and-abort screens its pause controller takes over.
class MatchSceneTest : public testsupport::SceneTest {
protected:
    // Exact in binary, so sums of frames land on their marks.
    static constexpr float kFrame = 0.125f;

    MatchSceneTest() {
        platform::PlayerPrefs::DeleteAll();
        platform::AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        TextFlyoutContainer::flyoutcount = 0;
        platform::GameObject& root = scene.CreateGameObject("Managers");
        root.AddComponent<ManagerRootObject>();
        root.AddComponent<SoundManager>();
        root.AddComponent<HapticsManager>();
        root.AddComponent<TrackingVarManager>();
        root.AddComponent<TextFlyoutManager>();
        UserDataManager& userDataManager = root.AddComponent<UserDataManager>();
        BuildServiceOverlays(root);
        platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
        canvas.AddComponent<platform::Canvas>();
        flyoutContainer = &BuildTextFlyoutTemplates(canvas);
        Step(1);
        // Set whatever an earlier run saved.
        userData = &userDataManager.theUserData();
        userData->SetCompletedFTUI_Initial(true);
        userData->SetCompletedFTUI_FirstTimerHits30Seconds(true);
        Forget();
    }
    ~MatchSceneTest() override {
        EventSystemHandler::Instance().CleanAllEvents();
        GlobalSettings::RestoreShippingValues();
        platform::AudioPackage::Reset();
        platform::PlayerPrefs::DeleteAll();
    }

    void Step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            app.Tick(dt);
            CollectFlyouts();
        }
    }

    // Forgets the sounds, vibrations, analytics events and flyouts so far.
    void Forget() {
        audio.ClearRequests();
        haptics.Clear();
        analytics.events.clear();
        flyouts.clear();
    }

    // `beforeStart` runs once the controllers exist, before their first frame.
    void BuildMatch(const std::function<void()>& beforeStart = {}) {
        BuildPauseAndAbort();
        matchObject = &scene.CreateGameObject("Match");
        rules = &matchObject->AddComponent<RulesController>();
        score = &matchObject->AddComponent<ScoreController>();
        clock = &matchObject->AddComponent<MatchTimeController>();
        pause = &matchObject->AddComponent<PauseController>();
        outro = &matchObject->AddComponent<OutroController>();
        // Last: it finds its siblings when it is created.
        match = &matchObject->AddComponent<MatchController>();
        if (beforeStart)
            beforeStart();
        Step(1);
        abort = pause->abortController();
        Forget();
    }

    // The first deal has been shown: the clock runs and the back button pauses.
    static void DealShown() {
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
                                                     nullptr);
    }

    int Played(std::string_view group) const {
        const Lines played = audio.PlayedGroups();
        return static_cast<int>(std::count(played.begin(), played.end(), group));
    }
    int Sent(std::string_view event) const {
        return static_cast<int>(
            std::count(analytics.events.begin(), analytics.events.end(), event));
    }

    platform::NullAudioBackend audio;
    platform::AudioPackage::BackendScope audioScope{audio};
    platform::NullHapticsBackend haptics;
    platform::HapticsPackage::BackendScope hapticsScope{haptics};
    RecordingAnalyticsEvents analytics;
    ReportingTournamentService service;
    TournamentServiceScope serviceScope{service};
    platform::LogCapture log;
    // "style text" of every flyout shown since the last Forget, in order.
    Lines flyouts;

    TextFlyoutContainer* flyoutContainer = nullptr;
    UserData* userData = nullptr;
    platform::GameObject* matchObject = nullptr;
    RulesController* rules = nullptr;
    ScoreController* score = nullptr;
    MatchTimeController* clock = nullptr;
    PauseController* pause = nullptr;
    OutroController* outro = nullptr;
    MatchController* match = nullptr;
    AbortController* abort = nullptr;
    platform::Text* abortScore = nullptr;
    platform::Text* abortBaseValue = nullptr;
    platform::Text* abortTimeBonus = nullptr;
    platform::GameObject* pauseScreen = nullptr;

private:
    // As the pause-and-abort scene holds them: both screens under the merger.
    void BuildPauseAndAbort() {
        platform::GameObject& root = platform::CreateUiRoot(scene, "Pause And Abort");
        PauseAndAbortMerger& merger = root.AddComponent<PauseAndAbortMerger>();
        pauseScreen = &platform::CreateUiObject(root, "Pause Screen");
        platform::GameObject& dialog = platform::CreateUiObject(root, "Abort Dialog");
        platform::GameObject& body = platform::CreateUiObject(dialog, "Body");
        const auto field = [&body](const char* name) {
            return &platform::CreateUiObject(body, name).AddComponent<platform::Text>();
        };
        abortScore = field("Score");
        abortBaseValue = field("Base Value");
        abortTimeBonus = field("Time Bonus");
        AbortController& abortDialog = dialog.AddComponent<AbortController>();
        abortDialog.SetView({&body, abortScore, abortBaseValue, abortTimeBonus});
        merger.Set(&pauseScreen->AddComponent<PauseConnector>(), &abortDialog);
        // The merger hides both screens when the scene starts.
        body.SetActive(false);
    }

    // The flyouts made since the last look; each lives for more than the frame that made it.
    void CollectFlyouts() {
        const platform::Transform& parent = flyoutContainer->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            platform::GameObject& child = parent.GetChild(i).gameObject();
            const FlyoutObject* flyout = child.GetComponent<FlyoutObject>();
            if (&child == flyoutContainer->supportedFlyoutTemplateHolder.Get() ||
                flyout == nullptr || !child.name().starts_with("OneTextFlyout ") ||
                std::stoi(child.name().substr(14)) <= _flyoutsSeen)
                continue;
            flyouts.push_back(flyout->styleName + " " + flyout->myText->text());
        }
        _flyoutsSeen = TextFlyoutContainer::flyoutcount;
    }

    int _flyoutsSeen = 0;
};

}  // namespace matchtest
