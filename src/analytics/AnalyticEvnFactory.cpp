/*
 * Holds the table of analytics events and answers lookups in it. An event is looked up by its
 * type, and a type by its name; both searches walk the same table from the top. GetEvent copies a
 * row into a new AnalyticEvn but sends nothing and evaluates no variables: that happens when the
 * event's GetEventData is called.
 */
#include "analytics/AnalyticEvnFactory.h"

#include <array>
#include <vector>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "services/UtilityLogging.h"

namespace {

using E = AnalyticEvnType;
using V = AnalyticsVarType;
using Vars = std::vector<V>;

// Shared by the match start, cash game start and how-to events, so a change here alters all nine
// of them.
const Vars kShortList = {V::PlayerId, V::SessionId, V::Timestamp, V::MatchId, V::MatchType};
// Shared by the game end, the three reward screens and the first two round ends. It carries no
// timestamp. The trick result event spells out the same variables without RemainingTime, so a new
// counter has to be added in both places.
const Vars kEndOfPlayList = {V::PlayerId,
                             V::SessionId,
                             V::MatchId,
                             V::MatchType,
                             V::HeartReceiveCount,
                             V::HeartGiveCount,
                             V::HeartGiveToGoldenOpponentCount,
                             V::QueenSpadesReceiveCount,
                             V::QueenSpadesGiveCount,
                             V::QueenSpadesGiveToGoldenOpponentCount,
                             V::ShootTheMoonCount,
                             V::RemainingTime};
// Carries neither player nor session, unlike most of the other events.
const Vars kPromoList = {V::xPromoCampaignId, V::xPromoGameId, V::xPromoPlacement, V::Timestamp,
                         V::SourceId};

// One row of the table. The three names differ in use: the enum value is for code, typeName is
// what senders pass in, and eventId is what goes out.
struct EventDefinition {
    E type;
    // A view of a string literal, which lives as long as the program, so it can be handed out
    // freely.
    std::string_view typeName;
    // Empty for a type with no event yet.
    std::string_view eventId;
    // The order here is the order in which the event's variables are evaluated and delivered.
    Vars variables;
};

// The array size must equal the number of rows. Too many rows do not compile, but too few do: the
// rest are filled with zeroed entries whose names are empty, which the lookups would then search
// too.
const std::array<EventDefinition, 25>& Definitions() {
    // Built once, on the first call, and kept until the program ends, so pointers and references
    // to its rows stay valid.
    static const std::array<EventDefinition, 25> definitions = {{
        {E::EvnInstallDAU, "EvnInstallDAU", "InstallDAU",
         {V::DeviceId, V::SessionId, V::SourceId, V::Timestamp, V::Country, V::Language,
          V::ClientVersion, V::DeviceType, V::DeviceOs}},
        {E::EvnSkillzMatchStart, "EvnSkillzMatchStart", "SkillzMatchStart",
         {V::PlayerId, V::SessionId, V::Timestamp, V::MatchId, V::MatchType, V::DynamicDiff}},
        {E::EvnHeartsGameStart, "EvnHeartsGameStart", "HeartsGameStart",
         {V::PlayerId, V::SessionId, V::Timestamp, V::MatchId}},
        {E::EvnHeartsGameEnd, "EvnHeartsGameEnd", "HeartsGameEnd", kEndOfPlayList},
        {E::EvnFirstMatchStart, "EvnFirstMatchStart", "FirstMatchStart", kShortList},
        {E::EvnSecondMatchStart, "EvnSecondMatchStart", "SecondMatchStart", kShortList},
        {E::EvnThirdMatchStart, "EvnThirdMatchStart", "ThirdMatchStart", kShortList},
        {E::EvnFirstRewardScreen, "EvnFirstRewardScreen", "FirstRewardScreen", kEndOfPlayList},
        {E::EvnSecondRewardScreen, "EvnSecondRewardScreen", "SecondRewardScreen", kEndOfPlayList},
        {E::EvnThirdRewardScreen, "EvnThirdRewardScreen", "ThirdRewardScreen", kEndOfPlayList},
        {E::EvnFirstCashGameStart, "EvnFirstCashGameStart", "FirstCashGameStart", kShortList},
        {E::EvnSecondCashGameStart, "EvnSecondCashGameStart", "SecondCashGameStart", kShortList},
        // The dashboards know the first hand's end by its type's name.
        {E::EvnFirstRoundEnd, "EvnFirstRoundEnd", "EvnFirstRoundEnd", kEndOfPlayList},
        {E::EvnSecondRoundEnd, "EvnSecondRoundEnd", "SecondRoundEnd", kEndOfPlayList},
        {E::EvnThirdRoundEnd, "EvnThirdRoundEnd", "", {}},
        {E::EvnCardMove, "EvnCardMove", "CardMove", {V::SessionId, V::MatchId}},
        {E::EvnGameSkill, "EvnGameSkill", "CardSkill", {V::SessionId, V::MatchId, V::RemainingTime}},
        {E::EvnHeartsGamePause, "EvnHeartsGamePause", "HeartsGamePause",
         {V::PlayerId, V::SessionId, V::Timestamp, V::MatchId, V::MatchType, V::PauseCount}},
        {E::EvnxPromoShow, "EvnxPromoShow", "xPromoShow", kPromoList},
        {E::EvnxPromoTap, "EvnxPromoTap", "xPromoTap", kPromoList},
        {E::EvnTrickResult, "EvnTrickResult", "TrickResult",
         {V::PlayerId, V::SessionId, V::MatchId, V::MatchType, V::HeartReceiveCount,
          V::HeartGiveCount, V::HeartGiveToGoldenOpponentCount, V::QueenSpadesReceiveCount,
          V::QueenSpadesGiveCount, V::QueenSpadesGiveToGoldenOpponentCount, V::ShootTheMoonCount}},
        {E::EvnFirstHowTo, "EvnFirstHowTo", "FirstHowTo", kShortList},
        {E::EvnSecondHowTo, "EvnSecondHowTo", "SecondHowTo", kShortList},
        {E::EvnThirdHowTo, "EvnThirdHowTo", "ThirdHowTo", kShortList},
        {E::EvnFourthHowTo, "EvnFourthHowTo", "FourthHowTo", kShortList},
    }};
    return definitions;
}

// Returns a pointer into the static table, or null for a type without a row. The first match wins,
// so a second row for the same type would not be reached.
const EventDefinition* Find(AnalyticEvnType type) {
    for (const EventDefinition& definition : Definitions()) {
        if (definition.type == type)
            return &definition;
    }
    return nullptr;
}

}  // namespace

// EvnGameSkill, for example, gives an event with the id "CardSkill", the variables SessionId,
// MatchId and RemainingTime, and the report type Everytime.
std::optional<AnalyticEvn> AnalyticEvnFactory::GetEvent(AnalyticEvnType type) {
    const EventDefinition* definition = Find(type);
    // Two cases end here: a type with no row, and a row such as EvnThirdRoundEnd whose eventId is
    // empty.
    if (definition == nullptr || definition->eventId.empty()) {
        // Without a row there is no name to show, so the warning gives the enum's number instead.
        const std::string name = definition != nullptr
                                     ? std::string(definition->typeName)
                                     : std::to_string(static_cast<int>(type));
        Utility::DebugWarning("[Analytics] Event " + name + " is not yet implemented");
        return std::nullopt;
    }
    Utility::ConditionalDebugLog(AnalyticsManager::DEBUG_ANALYTICS_MANAGER, [&] {
        return "[Analytics] Send Event '" + std::string(definition->typeName) + "'";
    });
    // The id and the variable list are copied, so the caller may change its event without touching
    // the table.
    AnalyticEvn event;
    event.eventId = definition->eventId;
    event.evnVarDef = definition->variables;
    // The report type is not part of the table; an event that should go out just once has to be
    // named here.
    event.reportType =
        type == E::EvnInstallDAU ? AnalyticsReportType::Once : AnalyticsReportType::Everytime;
    return event;
}

// Gives an empty view for a type without a row. A row without an event still has its name:
// EvnThirdRoundEnd is answered here although GetEvent refuses it.
std::string_view AnalyticEvnFactory::TypeName(AnalyticEvnType type) {
    const EventDefinition* definition = Find(type);
    return definition != nullptr ? definition->typeName : std::string_view();
}

// Compares exactly, case included, and against typeName, not eventId: "EvnGameSkill" is found,
// "CardSkill" is not.
std::optional<AnalyticEvnType> AnalyticEvnFactory::TypeOfName(std::string_view typeName) {
    for (const EventDefinition& definition : Definitions()) {
        if (definition.typeName == typeName)
            return definition.type;
    }
    return std::nullopt;
}
