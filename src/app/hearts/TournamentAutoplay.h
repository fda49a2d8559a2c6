#pragma once

#include <string>

class ITournamentService;
class LobbyScreen;

namespace platform {
class GameObject;
}

// Plays the matches of one tournament through the pointer, as a player would: the
// pre-lobby menu's "PLAY" once the launch shows it, then the lobby's "Start" for the
// tournament, the match (played by the match's PointerAutoplay), the outro's "Done", and
// so back to the lobby, as many times as asked.
// Each tap is a press on one frame and its release on the next, at a point where the
// pointer really reaches its button (TablePointer::ReachablePoint): a button not yet
// shown, or under a screen still fading, is tried again on a later frame.
class TournamentAutoplay {
public:
    // `service` outlives this.
    TournamentAutoplay(std::string tournament, int matches, const ITournamentService& service);

    // After each frame: the press or release the next frame's input brings.
    void AfterFrame();
    // Every match has been handed in, and the lobby is in view again.
    bool Finished() const;

private:
    // What to tap now, or null.
    platform::GameObject* NextTarget() const;
    // The lobby once it is in view (no fade over it), or null: a player taps only what
    // they see.
    static const LobbyScreen* ShownLobby();
    // No fade is running or holds the screen dark.
    static bool ScreenIsClear();

    std::string _tournament;
    int _matches;
    const ITournamentService& _service;
    // Matches handed in so far.
    int _played = 0;
    bool _matchInProgress = false;
    // A press was made last frame and is released this frame.
    bool _pressed = false;
};
