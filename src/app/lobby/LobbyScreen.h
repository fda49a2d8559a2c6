#pragma once

#include <string_view>

#include "platform/core/Component.h"

class LocalTournamentService;
struct Tournament;

namespace platform {
class GameObject;
}

// The local tournament service's lobby on screen (the scene LobbyScene builds): it
// clears the black the hand-off left as it opens, and answers its buttons.
// - A row's "Start" begins a match of its tournament; "Leave" and the back key leave the
//   service's screens.
// - Only the first of those taps counts: the scene is on its way out after it, and a
//   double tap must not start a second match.
class LobbyScreen : public platform::Component {
public:
    static constexpr std::string_view kBackResponderId = "TournamentLobby";
    static constexpr float kFadeSeconds = 0.3f;
    // The child holding one row per tournament, each named after its tournament.
    static constexpr std::string_view kRowsName = "Rows";
    static constexpr std::string_view kStartButtonName = "Start";

    // `service` outlives the scene.
    explicit LobbyScreen(LocalTournamentService& service);

    void StartMatch(const Tournament& tournament);
    void Leave();
    // The "Start" button of the tournament's row, or null.
    platform::GameObject* StartButtonOf(std::string_view tournament) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // False, once a tap has handed the lobby over.
    bool HandOver();

    LocalTournamentService& _service;
    bool _handedOver = false;
};
