/*
 * Gives the tutorial tests their common ground: a scene with the persistent managers, a canvas,
 * and a listener that records tutorial state changes. The fixture starts from empty preferences,
 * adds the managers to one root object and runs a frame, and its destructor clears the shared
 * state again. Tests move time on with Wait and read the results from userData, howToPlay, audio
 * or FtueStates.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/FtueStateUpdate.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "services/GlobalSettings.h"
#include "services/ManagerRootObject.h"
#include "services/ServiceOverlays.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "support/SceneTest.h"
#include "table/tutorials/HowToPlayManager.h"

namespace tutorials {

// "OnFtueStateUpdate" as heard: "Active", "Disabled", in order.
class FtueStates {
public:
    FtueStates() { Subscribe(true); }
    ~FtueStates() { Subscribe(false); }
    // The subscription holds this object's address, so a copy would not be subscribed itself yet
    // would unsubscribe on its way out.
    FtueStates(const FtueStates&) = delete;
    FtueStates& operator=(const FtueStates&) = delete;

    std::vector<std::string> heard;

private:
    void Subscribe(bool subscribe) {
        EventSystemHandler::Instance().SetSubscribed(
            subscribe,
            {{EventsIDs::ON_FTUE_STATE_UPDATE, EventCallback::Bind<&FtueStates::OnUpdate>(this)}});
    }
    void OnUpdate(const void*, const IEventInfo* info) {
        // The cast is to a reference, so an event carrying another type throws std::bad_cast
        // instead of being passed over.
        heard.push_back(dynamic_cast<const FtueStateUpdate&>(*info).State);
    }
};

// The persistent managers the tutorials use (sound over a recording backend, the user
// data, input blocking and the back key, how-to-play) and a canvas; frames of 1/60 s.
class TutorialsTest : public testsupport::SceneTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TutorialsTest() {
        // Preferences outlive a single test, so they are wiped before UserDataManager is created
        // and again in the destructor.
        platform::PlayerPrefs::DeleteAll();
        platform::AudioPackage::Reset();
        // The sound names go into the audio package before SoundManager is added.
        SoundNames::RegisterWithAudioPackage();
        platform::GameObject& root = scene.CreateGameObject("Managers");
        root.AddComponent<ManagerRootObject>();
        root.AddComponent<SoundManager>();
        userData = &root.AddComponent<UserDataManager>().theUserData();
        BuildServiceOverlays(root);
        howToPlay = &root.AddComponent<HowToPlayManager>();
        canvas.AddComponent<platform::Canvas>();
        app.Tick(kFrame);
    }
    ~TutorialsTest() override {
        EventSystemHandler::Instance().CleanAllEvents();
        GlobalSettings::RestoreShippingValues();
        platform::AudioPackage::Reset();
        platform::PlayerPrefs::DeleteAll();
    }

    // Adds up rounded floats, so 0.1 s takes six frames, or seven if the sum falls just short. Do
    // not count on an exact number of frames.
    void Wait(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame)
            app.Tick(kFrame);
    }

    platform::NullAudioBackend audio;
    // Refers to audio and so must be declared after it; on destruction the scope ends while the
    // backend still exists.
    platform::AudioPackage::BackendScope audioScope{audio};
    platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
    // This and howToPlay point into components on the "Managers" object and are set in the
    // constructor body, so they are not owned here.
    UserData* userData = nullptr;
    HowToPlayManager* howToPlay = nullptr;
};

}  // namespace tutorials
