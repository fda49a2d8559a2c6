#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/LaunchFlowManager.h"
#include "app/launch/LaunchScenes.h"
#include "app/launch/PreSkillzTopLevelMenu.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/AppHost.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "services/SoundNames.h"

// The launch's scenes registered over a recording audio backend and a local tournament
// service whose lobby only counts its openings; quits are counted too. Frames are stepped
// at 60 a second, with the launch's log lines written and kept.
class LaunchTest : public testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // Far more than the launch and a transition take.
    static constexpr int kMaxFrames = 600;

    LaunchTest() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        platform::PlayerPrefs::DeleteAll();
        platform::AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        PreSkillzTopLevelMenu::firstTimeLoadAudioNeeded = true;
        platform::AppHost::Install({{}, [this] { ++quits; }});
        service.SetLobbyScreen([this] { ++lobbies; });
        LaunchScenes::Register();
    }
    ~LaunchTest() override {
        platform::AppHost::Install({});
        GlobalSettings::RestoreShippingValues();
        platform::AudioPackage::Reset();
    }

    void Open() { launch = &LaunchScenes::Open(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Tick(kDt);
    }
    // Steps until `done` holds; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = kMaxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Step();
        return done();
    }
    // Opens the launch and steps until the pre-lobby menu is in and the screen clear.
    void LaunchToThePreLobbyMenu();

    static float Now() { return platform::Time::realtimeSinceStartup(); }
    static bool IsOpen(std::string_view scene) {
        const platform::Scene* found = platform::SceneManager::GetSceneByName(scene);
        return found != nullptr && found->isLoaded();
    }
    static void PressBack() { platform::EventSystem::Current().input().backKeyWentDown = true; }
    // The step names of the launch's timing lines, in order.
    std::vector<std::string> TimingSteps() const;
    // The seconds of the timing line of `step`, or -1.
    float TimingOf(std::string_view step) const;

    // First, so that it outlives the application, whose teardown still logs.
    platform::LogCapture log;
    platform::NullAudioBackend audio;
    platform::AudioPackage::BackendScope audioScope{audio};
    LocalTournamentService service{1};
    TournamentServiceScope serviceScope{service};
    platform::Application app;
    LaunchFlowManager* launch = nullptr;
    int quits = 0;
    int lobbies = 0;
};
