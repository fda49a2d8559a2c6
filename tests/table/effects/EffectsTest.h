/*
 * Gives the effect tests their clock and their ear: Wait drives the app frame by frame, and
 * TimesPlayed counts what the recording backend has noted so far. The audio package is static
 * state, so it is reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiObject.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "support/SceneTest.h"

namespace effects {

// A scene with a canvas and the sound manager over a recording backend; frames of 1/60 s.
class EffectsTest : public testsupport::SceneTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EffectsTest() {
        platform::AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        scene.CreateGameObject("Sound").AddComponent<SoundManager>();
    }
    ~EffectsTest() override { platform::AudioPackage::Reset(); }

    // Runs whole frames until the time is reached, so it can overshoot by about a frame.
    void Wait(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame)
            app.Tick(kFrame);
    }

    int TimesPlayed(std::string_view sound) const {
        const std::vector<std::string> played = audio.PlayedGroups();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    platform::NullAudioBackend audio;
    // Declared after audio, so it is destroyed before the backend it refers to.
    platform::AudioPackage::BackendScope audioScope{audio};
    platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
};

}  // namespace effects
