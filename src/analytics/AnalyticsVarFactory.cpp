/*
 * Keeps one table that pairs each variable type with its wire name, data type and a function that
 * reads its value. A request finds its row and runs that function, so values are read afresh and
 * sources irrelevant to the request are left alone. The helpers above the table turn an absent
 * source into a fallback: "Unknown" for texts, 0 for counts. The session id is the exception to
 * fresh reading, being made once and then reused.
 */
#include "analytics/AnalyticsVarFactory.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>

#include "analytics/IPromoCampaignSource.h"
#include "analytics/TrackingVarManager.h"
#include "platform/core/ApplicationInfo.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Guid.h"
#include "platform/core/Resources.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/GlobalSettings.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "services/UtilityLogging.h"

namespace {

using Type = AnalyticsVarType;
using Data = AnalyticsVarDataType;

constexpr const char* kUnknown = "Unknown";
constexpr const char* kBuildNumberResource = "versionlog_generatedbuildnumber";

// Runs a tournament-service call; no service, or one that throws, gives "Unknown".
std::string FromService(const std::function<std::string(const ITournamentService&)>& read) {
    if (!TournamentService::HasCurrent())
        return kUnknown;
    try {
        return read(TournamentService::Current());
    } catch (const std::exception&) {
        // The failure is swallowed without a log line, so an event still goes out with the rest of
        // its variables.
        return kUnknown;
    }
}

// Reads one text field of the match info, chosen by member pointer, so the match id and match type
// share the same handling. Only a missing match info logs the warning; an absent or throwing
// service gives "Unknown" silently through FromService.
std::string MatchInfoField(std::string TournamentMatchInfo::*field, const char* warning) {
    return FromService([&](const ITournamentService& service) {
        const auto info = service.GetMatchInfo();
        if (!info) {
            Utility::DebugWarning(warning);
            return std::string(kUnknown);
        }
        return (*info).*field;
    });
}

// A per-match count of the tracking manager; 0 without one.
AnalyticsValue Tracked(int (TrackingVarManager::*count)() const) {
    const TrackingVarManager* manager = TrackingVarManager::Instance();
    // Both branches are int, so the variant holds its int alternative, in line with the Data::Int
    // of the rows that use this.
    return manager != nullptr ? (manager->*count)() : 0;
}

// No registered source and a source with an empty answer end the same way, as "Unknown", so a
// report cannot tell the two apart.
std::string CampaignField(std::string (IPromoCampaignSource::*field)() const) {
    const IPromoCampaignSource* source = IPromoCampaignSource::Current();
    std::string value = source != nullptr ? (source->*field)() : std::string();
    return value.empty() ? std::string(kUnknown) : value;
}

// Follows the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
// that is set but empty counts as unset, so an empty LC_ALL with LANG=fr_CA.UTF-8 gives
// "fr_CA.UTF-8".
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return "";
}

AnalyticsValue GameResult() {
    const TrackingVarManager* manager = TrackingVarManager::Instance();
    const std::string result =
        manager != nullptr ? manager->GameResult() : std::string(TrackingVarManager::kGameUnknown);
    Utility::ConditionalDebugLog(TrackingVarManager::DEBUG_TRACKING_VAR_MANAGER,
                                 [&] { return "[Analytics] End of game reason: " + result; });
    // The manager's own marker for an unknown result is replaced by the "Unknown" the other
    // variables use, whether it came from the manager or stood in for a missing one.
    return result == TrackingVarManager::kGameUnknown ? std::string(kUnknown) : result;
}

// One condition is enough to mark a test user. The answer is false only when the build number is
// not "0", SUBMISSION_IS_DEFINED is true and the code was compiled with NDEBUG.
bool IsTestUser() {
#ifdef NDEBUG
    constexpr bool kDebugBuild = false;
#else
    constexpr bool kDebugBuild = true;
#endif
    return AnalyticsVarFactory::InstallModeName() != "Store" ||
           !GlobalSettings::SUBMISSION_IS_DEFINED || kDebugBuild;
}

// One row of the table. Nothing checks that dataType agrees with what the function returns, so the
// two must be kept in step by hand: a Data::Int row has to return an int, a Data::Long row a
// std::int64_t.
struct VarDefinition {
    Type type;
    const char* id;
    Data dataType;
    std::function<AnalyticsValue()> value;
};

// The rows are built on the first call and kept. The array size has to change with the number of
// rows: one row too many does not compile, while one too few would leave an entry with a null id
// and an empty function.
const std::array<VarDefinition, 30>& Definitions() {
    static const std::array<VarDefinition, 30> definitions = {{
        {Type::PlayerId, "player_id", Data::String,
         [] {
             return FromService([](const ITournamentService& service) {
                 const auto id = service.GetCurrentPlayerId();
                 // A service that answers but has no player id also gives "Unknown".
                 return id ? std::to_string(*id) : std::string(kUnknown);
             });
         }},
        {Type::SessionId, "session_id", Data::String, [] { return AnalyticsVarFactory::SessionId(); }},
        {Type::DeviceId, "device_id", Data::String,
         [] { return platform::DeviceInfo::DeviceUniqueIdentifier(); }},
        {Type::SourceId, "install_source", Data::String,
         [] { return AnalyticsVarFactory::InstallModeName(); }},
        {Type::Timestamp, "timestamp", Data::Long,
         [] {
             // Whole seconds since the clock's epoch. The cast selects the variant's 64-bit
             // alternative, whatever integer type the clock's count has.
             return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
         }},
        {Type::Country, "country", Data::String,
         [] { return AnalyticsVarFactory::CountryOfLocale(SystemLocale()); }},
        {Type::Language, "language", Data::String,
         [] { return platform::DeviceInfo::SystemLanguage(); }},
        {Type::ClientVersion, "application_version", Data::String,
         [] {
             return AnalyticsVarFactory::ClientVersion(
                 platform::ApplicationInfo::Version(),
                 platform::Resources::LoadText(kBuildNumberResource));
         }},
        {Type::DeviceType, "device_type", Data::String,
         [] { return platform::DeviceInfo::DeviceModel(); }},
        {Type::FirstPlay, "first_play", Data::Boolean,
         [] {
             const UserData* userData = UserDataManager::UserDataInstance();
             // Without user data this reports false, the same as for a player who has completed
             // that step.
             return userData != nullptr && !userData->completedFTUI_Initial();
         }},
        {Type::DeviceOs, "device_os", Data::String,
         [] { return platform::DeviceInfo::OperatingSystem(); }},
        {Type::MatchId, "match_id", Data::String,
         [] {
             return MatchInfoField(&TournamentMatchInfo::id,
                                   "[Analytics] @AnalyticsVarMatchId. The method "
                                   "SkillzCrossPlatform.GetMatchInfo() is returning null.");
         }},
        {Type::MatchType, "match_type", Data::String,
         [] {
             return MatchInfoField(&TournamentMatchInfo::name,
                                   "[Analytics] @AnalyticVarMatchType. The method "
                                   "SkillzCrossPlatform.GetMatchInfo() is returning null.");
         }},
        {Type::ScoreBalance, "score_balance", Data::Int,
         [] {
             const auto* score = platform::FindObjectOfType<ScoreController>();
             if (score == nullptr) {
                 Utility::DebugWarning("[Analytics] @AnalyticsVarScoreBalance. ScoreCtrl is null.");
                 // -1 reports that no score controller was found, and the event is still sent.
                 return -1;
             }
             return score->actualScore();
         }},
        {Type::DynamicDiff, "dynamicdiff", Data::Int,
         [] {
             const auto* rules = platform::FindObjectOfType<RulesController>();
             if (rules == nullptr) {
                 Utility::DebugWarning(
                     "[Analytics] @AnalyticsVarDynamicDifficulty. bingoRulesCtrl is null.");
                 return -1;
             }
             // Read from the controller found at the time of the call, with -1 when there is none,
             // as for the score.
             return rules->dynamicDifficultyLevel();
         }},
        {Type::GameResult, "game_result", Data::String, GameResult},
        {Type::RemainingTime, "elapsed_time_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::ElapsedTime); }},
        {Type::GameComplete, "game_complete", Data::Boolean,
         [] {
             const TrackingVarManager* manager = TrackingVarManager::Instance();
             // No tracking manager counts as a game that is not complete.
             return manager != nullptr && manager->GameComplete();
         }},
        {Type::PauseCount, "pause_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::PauseCount); }},
        {Type::xPromoCampaignId, "xpromo_campaign_id", Data::String,
         [] { return CampaignField(&IPromoCampaignSource::GetCurrentCampaignId); }},
        {Type::xPromoGameId, "xpromo_game_id", Data::String,
         [] { return CampaignField(&IPromoCampaignSource::GetCurrentCampaignGameId); }},
        {Type::xPromoPlacement, "xpromo_placement", Data::String,
         [] { return std::string("preskillz"); }},
        {Type::HeartReceiveCount, "heart_receive_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::HeartReceiveCount); }},
        {Type::HeartGiveCount, "heart_give_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::HeartGiveCount); }},
        {Type::QueenSpadesReceiveCount, "queen_spades_receive_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::QueenSpadesReceiveCount); }},
        {Type::QueenSpadesGiveCount, "queen_spades_give_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::QueenSpadesGiveCount); }},
        {Type::HeartGiveToGoldenOpponentCount, "heart_give_to_golden_opponent_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::HeartGiveToGoldenOpponentCount); }},
        // The dashboards know it by this spelling.
        {Type::QueenSpadesGiveToGoldenOpponentCount, "queen_spades_givee_to_golden_opponent_count",
         Data::Int, [] { return Tracked(&TrackingVarManager::QueenSpadesGiveToGoldenOpponentCount); }},
        {Type::ShootTheMoonCount, "shoot_the_moon_count", Data::Int,
         [] { return Tracked(&TrackingVarManager::ShootTheMoonCount); }},
        {Type::IsTestUser, "is_test_user", Data::Boolean, IsTestUser},
    }};
    return definitions;
}

}  // namespace

std::optional<AnalyticsVar> AnalyticsVarFactory::GetAnalyticsVar(AnalyticsVarType type) {
    // The first row with the type wins, and only that row's function runs, so asking for one
    // variable never triggers the warnings or service calls of another.
    for (const VarDefinition& definition : Definitions()) {
        if (definition.type == type)
            return AnalyticsVar{definition.id, definition.dataType, definition.value()};
    }
    return std::nullopt;
}

const std::string& AnalyticsVarFactory::SessionId() {
    // A function-local static is initialised once, even with several threads calling, so every
    // event of the run carries the same id and the returned reference stays valid.
    static const std::string session = platform::Guid::NewGuid().ToString();
    return session;
}

std::string AnalyticsVarFactory::InstallModeName() {
    // The comparison is on text, so only exactly "0" is a developer build; any other build number,
    // an empty one included, reads as "Store".
    return platform::ApplicationInfo::BuildNumber() == "0" ? "DeveloperBuild" : "Store";
}

std::string AnalyticsVarFactory::CountryOfLocale(std::string_view locale) {
    // The country starts after the first underscore, so a locale without one, such as "C", has
    // none.
    const std::size_t separator = locale.find('_');
    if (separator == std::string_view::npos)
        return kUnknown;
    std::string_view country = locale.substr(separator + 1);
    // Cuts off an encoding or modifier: "fr_CA.UTF-8" leaves "CA.UTF-8" and then "CA", and
    // "de_DE@euro" gives "DE". With neither mark the search returns npos and the whole rest is
    // kept.
    country = country.substr(0, country.find_first_of(".@"));
    // A locale such as "en_.UTF-8" has the underscore but nothing before the dot, and ends here as
    // "Unknown".
    return country.empty() ? std::string(kUnknown) : std::string(country);
}

std::string AnalyticsVarFactory::ClientVersion(std::string_view version,
                                               const std::optional<std::string>& buildNumberText) {
    std::string text = "v" + std::string(version);
    if (!buildNumberText)
        return text;
    const std::string& build = *buildNumberText;
    const std::size_t lineBreak = build.find('\n');
    // Exactly one line feed is required. For version "1.2", the text "345\nabc" gives
    // "v1.2_345_a", while "345" (no line feed) and "345\nabc\n" (two) both give plain "v1.2". Only
    // the first line is used; the second merely has to be there.
    if (lineBreak == std::string::npos || build.find('\n', lineBreak + 1) != std::string::npos)
        return text;
    return text + "_" + build.substr(0, lineBreak) + "_a";
}
