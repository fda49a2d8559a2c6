#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "sdk/ITournamentService.h"
#include "sdk/Tournament.h"

// The embedded service for builds without the real one: a Mersenne Twister
// seeded with the match seed, so one seed gives one match on every machine.
//
// Matches come from the local tournaments (TournamentCatalog): StartMatch begins
// one, a score report or an abort ends it and appends it, with its attached report, to
// the results log (TournamentResultLog). The lobby is a screen the app provides
// (SetLobbyScreen): LaunchLobby opens it, and so does the end of every match once the
// lobby has been launched. Volumes are kept in the stored preferences; the player is
// this install.
class LocalTournamentService : public ITournamentService {
public:
    static constexpr const char* kMusicVolumeKey = "tournament_music_volume";
    static constexpr const char* kSfxVolumeKey = "tournament_sfx_volume";
    // Volumes are kept strictly inside (0, 1).
    static constexpr float kMinVolume = 0.001f;
    static constexpr float kMaxVolume = 0.999f;

    // Draws come from matchSeed until a match starts with its own seed.
    explicit LocalTournamentService(std::uint32_t matchSeed);

    float RandomValue() override;

    void LaunchLobby(ITournamentMatchDelegate* matchDelegate) override;
    void ReportFinalScore(int score) override;
    void AbortMatch() override;
    void SetLobbyMusic(std::string_view fileName) override;

    float GetMusicVolume() const override;
    void SetMusicVolume(float volume) override;
    float GetSfxVolume() const override;
    void SetSfxVolume(float volume) override;

    bool IsMatchInProgress() const override { return _match.has_value(); }
    std::optional<MatchRules> GetMatchRules() const override;
    std::optional<TournamentMatchInfo> GetMatchInfo() const override;
    std::optional<std::uint64_t> GetCurrentPlayerId() const override;
    // The seed of the match in progress, so a match can be replayed.
    std::optional<std::uint32_t> GetMatchSeed() const override;
    // Kept for the match's line in the results log; a line that is not a JSON object
    // on one line, or one sent outside a match, is ignored with a warning. A later
    // line replaces an earlier one.
    void AttachMatchReport(std::string_view reportLine) override;

    // What opens the lobby's screen; none (the simulator, tests) opens nothing.
    void SetLobbyScreen(std::function<void()> openLobby);

    // Begins a match of the tournament: a new match id, the generator reseeded with
    // the seed (from the wall clock when none is given), the tournament's
    // parameters as the rules; then tells the lobby's delegate. Refused, with a
    // warning, while another match is in progress. Called by the lobby screen,
    // tests and the simulator.
    bool StartMatch(const Tournament& tournament, std::optional<std::uint32_t> seed = std::nullopt);
    // Values drawn since the last match started (or since the service was made): the
    // "draws" of the match's report.
    std::uint64_t DrawCount() const { return _drawCount; }
    // The player backed out of the lobby: tells the delegate. Matches that end from now
    // on return to no lobby until it is launched again.
    void LeaveLobby();
    // What the lobby screen plays; empty until set.
    const std::string& LobbyMusic() const { return _lobbyMusic; }

private:
    struct Match {
        TournamentMatchInfo info;
        std::uint32_t seed;
        MatchRules rules;
        std::string report{};
    };

    // Ends the match in progress and records it; none for an abort.
    void EndMatch(std::optional<int> score, std::string_view caller);

    std::mt19937 _generator;
    std::uint64_t _drawCount = 0;
    ITournamentMatchDelegate* _matchDelegate = nullptr;
    std::function<void()> _openLobby;
    bool _lobbyLaunched = false;
    std::optional<Match> _match;
    std::string _lobbyMusic;
};
