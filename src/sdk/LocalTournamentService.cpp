/*
 * Runs matches on this machine. StartMatch fills _match and reseeds the generator, the draws and
 * queries then work from that state, and EndMatch empties it and appends the result to the log. An
 * empty _match means no match, so the queries return nothing and reports are turned away. The
 * lobby callback and the delegate run inside these calls and may call back in, so the state is
 * updated before each of them. Volumes bypass the match and live in the stored preferences.
 */
#include "sdk/LocalTournamentService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/DeviceInfo.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "sdk/ITournamentMatchDelegate.h"
#include "sdk/TournamentRandomFormula.h"
#include "sdk/TournamentResultLog.h"

namespace {

constexpr const char* kLogPrefix = "LocalTournamentService: ";

float StoredVolume(const char* key) {
    const float stored = platform::PlayerPrefs::GetFloat(key, ITournamentService::kDefaultVolume);
    // A hand-edited preferences file must not hand the game a silent or broken volume.
    if (std::isnan(stored))
        return ITournamentService::kDefaultVolume;
    // Clamping cannot bring a NaN into range, hence the check above; a stored 0 comes back as
    // 0.001 and a stored 5 as 0.999.
    return std::clamp(stored, LocalTournamentService::kMinVolume,
                      LocalTournamentService::kMaxVolume);
}

void StoreVolume(const char* key, float volume) {
    // Returning before the write leaves the previously stored volume in force.
    if (std::isnan(volume)) {
        platform::Log::Warning(std::string(kLogPrefix) +
                               "ignored a volume that is not a number for " + key);
        return;
    }
    platform::PlayerPrefs::SetFloat(key, std::clamp(volume, LocalTournamentService::kMinVolume,
                                                    LocalTournamentService::kMaxVolume));
    platform::PlayerPrefs::Save();
}

std::uint32_t SeedFromWallClock() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Fold the high half in: the low 32 bits of the nanosecond count alone repeat
    // every 4.3 seconds.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

// 64-bit FNV-1a: a stable number for a text, the same on every build.
std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast stops bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between builds.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

LocalTournamentService::LocalTournamentService(std::uint32_t matchSeed) : _generator(matchSeed) {}

float LocalTournamentService::RandomValue() {
    ++_drawCount;
    // One generator output makes one value: 0x80000000 gives 0.5, and 0xFFFFFFFF gives 1 - 2^-24,
    // still below 1.
    return TournamentRandomFormula::ValueFromBits(_generator());
}

void LocalTournamentService::LaunchLobby(ITournamentMatchDelegate* matchDelegate) {
    // Stored before the screen opens, so that a match started from inside that call already finds
    // its delegate.
    _matchDelegate = matchDelegate;
    // EndMatch reads this flag to decide whether a finished match returns to the lobby.
    _lobbyLaunched = true;
    if (_openLobby)
        _openLobby();
}

void LocalTournamentService::SetLobbyScreen(std::function<void()> openLobby) {
    _openLobby = std::move(openLobby);
}

bool LocalTournamentService::StartMatch(const Tournament& tournament,
                                        std::optional<std::uint32_t> seed) {
    // A refusal comes before any change, so the running match keeps its seed, its place in the
    // draws and its count.
    if (_match) {
        platform::Log::Warning(std::string(kLogPrefix) + "cannot start \"" + tournament.name +
                               "\" while match " + _match->info.id +
                               " is in progress; report its score or abort it first");
        return false;
    }
    // value_or evaluates its argument either way, so the clock is read even when a seed is given,
    // and that reading is then dropped.
    const std::uint32_t matchSeed = seed.value_or(SeedFromWallClock());
    // Reseeding and zeroing the count go together: draws made before the match affect neither its
    // sequence nor its DrawCount.
    _generator.seed(matchSeed);
    _drawCount = 0;
    // Set before the delegate is told, because its callback may already ask for the rules or the
    // seed.
    _match = Match{TournamentMatchInfo{platform::Guid::NewGuid().ToString(), tournament.name,
                                       tournament.matchType, tournament.cash},
                   matchSeed, tournament.parameters};
    platform::Log::Info(std::string(kLogPrefix) + "match " + _match->info.id + " of \"" +
                        tournament.name + "\" begins with seed " + std::to_string(matchSeed));
    if (_matchDelegate != nullptr) {
        // A copy: the delegate may end the match (and so the stored info) while it runs.
        const TournamentMatchInfo info = _match->info;
        _matchDelegate->OnMatchWillBegin(info);
    }
    // True means the match began; the delegate may have ended it by now.
    return true;
}

void LocalTournamentService::LeaveLobby() {
    // Cleared before the callback, so a match ended from inside it opens no lobby. The delegate
    // pointer is kept, and a later StartMatch still notifies it.
    _lobbyLaunched = false;
    if (_matchDelegate != nullptr)
        _matchDelegate->OnSkillzWillExit();
}

void LocalTournamentService::ReportFinalScore(int score) {
    EndMatch(score, "ReportFinalScore");
}

void LocalTournamentService::AbortMatch() {
    // The empty score is what marks the result as aborted in the log.
    EndMatch(std::nullopt, "AbortMatch");
}

void LocalTournamentService::EndMatch(std::optional<int> score, std::string_view caller) {
    if (!_match) {
        platform::Log::Warning(std::string(kLogPrefix) + std::string(caller) +
                               " with no match in progress; ignored");
        return;
    }
    // Taken out and cleared before the lobby reopens; otherwise a match started from that callback
    // would be refused as already in progress.
    const Match match = std::move(*_match);
    _match.reset();
    // The match is over even if the append fails; Append logs that itself.
    TournamentResultLog::Append(TournamentResult{match.info.id, match.info.name, match.seed, score,
                                                 std::chrono::system_clock::now(), match.report});
    // Control goes back to the service, which shows its lobby again.
    if (_lobbyLaunched && _openLobby)
        _openLobby();
}

void LocalTournamentService::AttachMatchReport(std::string_view reportLine) {
    if (!_match) {
        platform::Log::Warning(std::string(kLogPrefix) +
                               "AttachMatchReport with no match in progress; ignored");
        return;
    }
    // Checked on arrival because ToJsonLine leaves out an unfit report without a word. A refused
    // line leaves an earlier accepted one in place.
    if (!TournamentResultLog::IsReportLine(reportLine)) {
        platform::Log::Warning(std::string(kLogPrefix) + "the report attached to match " +
                               _match->info.id + " is not a JSON object on one line; ignored");
        return;
    }
    _match->report = reportLine;
}

void LocalTournamentService::SetLobbyMusic(std::string_view fileName) {
    _lobbyMusic = fileName;
}

float LocalTournamentService::GetMusicVolume() const {
    return StoredVolume(kMusicVolumeKey);
}

void LocalTournamentService::SetMusicVolume(float volume) {
    StoreVolume(kMusicVolumeKey, volume);
}

float LocalTournamentService::GetSfxVolume() const {
    return StoredVolume(kSfxVolumeKey);
}

void LocalTournamentService::SetSfxVolume(float volume) {
    StoreVolume(kSfxVolumeKey, volume);
}

std::optional<MatchRules> LocalTournamentService::GetMatchRules() const {
    if (!_match)
        return std::nullopt;
    // Returned by value, so the caller's rules outlive the match.
    return _match->rules;
}

std::optional<TournamentMatchInfo> LocalTournamentService::GetMatchInfo() const {
    if (!_match)
        return std::nullopt;
    return _match->info;
}

std::optional<std::uint32_t> LocalTournamentService::GetMatchSeed() const {
    if (!_match)
        return std::nullopt;
    return _match->seed;
}

std::optional<std::uint64_t> LocalTournamentService::GetCurrentPlayerId() const {
    return StableHash(platform::DeviceInfo::DeviceUniqueIdentifier());
}
