#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"

namespace platform {
class GameObject;
}

class PreSkillzSettingsMenu;

// The pre-lobby menu of "Menu - Pre-Skillz Menu": "PLAY" hands over to the tournament
// service's lobby, "SETTINGS" opens the settings, the back key quits the app.
// - On its first showing in a run it adds "Game - Temporary Audio" and shows "PLAY" only
//   1.8 s later; the advance to the lobby waits until that scene is in.
// - An advance fades to black (longer while the audio still loads); meanwhile both
//   buttons and the back key do nothing but report the back key handled.
class PreSkillzTopLevelMenu : public platform::Component {
public:
    static constexpr const char* kBackResponderId = "PreSkillzTopLevelMenu";
    static constexpr float kPlayButtonDelaySeconds = 1.8f;
    static constexpr float kAdvanceFadeSeconds = 0.3f;
    static constexpr float kAdvanceFadeWhileLoadingSeconds = 0.6f;

    // Until the first showing's audio load (or another place's) has begun.
    static inline bool firstTimeLoadAudioNeeded = true;
    // Another place has loaded the audio: no showing needs to.
    static void LoadingAudioExternally() { firstTimeLoadAudioNeeded = false; }

    void SetView(platform::GameObject& playButton, PreSkillzSettingsMenu& settings);

    void UserRequestsSettings();
    void AdvanceToSkillzLobby();

    bool advancing() const { return _advancing; }
    // Null until the view is set.
    platform::GameObject* playButton() const { return _playButton.Get(); }
    bool audioLoadFinished() const { return !_audioLoadRunning; }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Sequence FirstEntryAudioLoad();
    platform::Sequence Advance();
    bool OnBack();

    platform::ObjectRef<platform::GameObject> _playButton;
    platform::ObjectRef<PreSkillzSettingsMenu> _settings;
    bool _audioLoadRunning = false;
    bool _advancing = false;
};
