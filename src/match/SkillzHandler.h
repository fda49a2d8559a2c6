#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "sdk/ITournamentMatchDelegate.h"
#include "services/UtilityLogging.h"

// The game's one point of contact for handing control to and from the tournament
// service: it opens the service's lobby, reports the final score or aborts the match,
// and, as the lobby's match delegate, opens the match when the service starts one.
// - One hand-off runs at a time: a request made while one runs is dropped, so a double
//   tap on "done" submits once.
// - One registered instance; it keeps its object out of every scene unload, since the
//   match scenes it opens replace all others.
class SkillzHandler : public platform::Component, public ITournamentMatchDelegate {
public:
    static inline Utility::ConditionalDebug DEBUG_SKILLZ_HANDLER{true, "SkillzHandler"};

    // The kind of hand-off.
    enum class SkillzEntry {
        PreSkillz = 0,
        Abort = 1,
        Submit = 2,
    };

    static constexpr std::string_view kLobbyMusic = "SkillzLobbyBGMusic.mp3";
    // The fade to black, and the wait before the service takes over.
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr std::string_view kPauseAndAbortScene = "Menu - Pause And Abort";
    static constexpr std::string_view kBaseMatchScene = "Game - Base Match";
    static constexpr std::string_view kTopLevelMenuScene = "Menu - Placeholder Top Level";
    static constexpr std::string_view kPreSkillzMenuScene = "Menu - Pre-Skillz Menu";

    // The registered handler, or null.
    static SkillzHandler* Instance();

    // Opens the service's lobby (the start menu's "play").
    void LaunchIntoSkillzFromStart();
    // Forfeits the current match.
    void LaunchIntoSkillzFromAbort();
    // Reports the match's final score (the outro's "done").
    void LaunchIntoSkillzFromSubmit(int finalsc);

    // Adopts the service's volumes (once the lobby has been opened), opens the match's
    // scenes and starts tracking a new match.
    void OnMatchWillBegin(const TournamentMatchInfo& matchInfo) override;
    // Back to the top-level menu under the lobby bypass, else to the pre-lobby menu.
    void OnSkillzWillExit() override;

    // Opens MatchScenes() in place of every other scene.
    static void LaunchIntoMatch();
    // The match's scenes in load order: its location, the pause and abort menu and the
    // base match. The location is asked of the location selection (which takes its
    // tournament draw) and left out when none is set or its scene is not registered.
    static std::vector<std::string> MatchScenes();
    // Set by the location manager while it lives; null for none.
    using LocationSelection = std::function<std::string()>;
    static void SetLocationSelection(LocationSelection selection);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartLaunch(SkillzEntry launchMode, int finalsc);
    platform::Sequence LaunchIntoSkillzSequence(SkillzEntry launchMode, int finalsc);

    platform::SequenceHandle launchIntoSkillzSequence;
    static inline LocationSelection _locationSelection;
};
