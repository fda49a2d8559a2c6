#pragma once

#include <string_view>

class LobbyModel;
class LobbyScreen;
class LocalTournamentService;

namespace platform {
class Scene;
}

// The scene "Tournament Lobby", the local tournament service's own screen: under the
// title, a row per tournament (its name, its rules in a line, the player's best and last
// score with the last match's seed, and "Start"), then "Leave". Built afresh each time
// the lobby opens, so the results of the match just played show.
class LobbyScene {
public:
    static constexpr std::string_view kSceneName = "Tournament Lobby";

    // The lobby of `model`'s tournaments and results; its buttons go to `service`.
    static LobbyScreen& Build(platform::Scene& scene, LocalTournamentService& service,
                              const LobbyModel& model);
    // Registers the scene (with the shipped tournaments and the data folder's results)
    // and makes it the screen `service` opens as its lobby.
    static void Install(LocalTournamentService& service);
};
