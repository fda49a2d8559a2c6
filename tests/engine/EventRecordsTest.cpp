#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardContainerSelectionInfo.h"
#include "engine/events/CardDroppedInContainerEvent.h"
#include "engine/events/CardSelectionInfo.h"
#include "engine/events/CardSwapInfo.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/FtueStateUpdate.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/PassTurnInfo.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/ScoreModificationInfo.h"
#include "engine/events/ScoreTracking.h"
#include "engine/events/TrickTurnInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "engine/events/TrickWinnerInfo.h"

namespace {

// The fold joins the checks with &&, so one record that does not derive from IEventInfo makes the
// whole value false. Each type has to be complete here, which is why every record's header is
// included.
template <class... Records>
constexpr bool AllAreEventInfos = (std::is_base_of_v<IEventInfo, Records> && ...);

static_assert(
    AllAreEventInfos<GameEventInfo, TrickTurnStartInfo, TrickTurnInfo, PassTurnInfo,
                     PassTurnResultInfo, CardTrickPlay, CardTrickResult, ScoreTracking,
                     CardDroppedInContainerEvent, ScoreModificationInfo, CardSelectionInfo,
                     CardContainerSelectionInfo, CardSwapInfo, TrickWinnerInfo, FtueStateUpdate>);

// Plays the table's part: downcasts the record and hands control back once.
struct TableStandIn {
    int ignoredRecords = 0;
    void OnDiscard(const void*, const IEventInfo* info) {
        // A dynamic_cast of a null pointer gives null, so a missing record and a record of another
        // type both end in the branch below.
        const auto* result = dynamic_cast<const CardTrickResult*>(info);
        if (result == nullptr) {
            ++ignoredRecords;
            return;
        }
        result->TweenCallback(result->LeadPlayerIndex);
    }
};

}  // namespace

TEST(EventRecords, AListenerDowncastsTheRecordAndCallsTheEngineBack) {
    EventSystemHandler& bus = EventSystemHandler::Instance();
    // The bus is shared by the whole process, so subscriptions left by another test would
    // otherwise be called here too.
    bus.CleanAllEvents();
    TableStandIn table;
    bus.SubscribeToEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE,
                         EventCallback::Bind<&TableStandIn::OnDiscard>(&table));

    std::vector<int> calledBackWith;
    CardTrickResult result;
    result.TweenCallback = [&calledBackWith](int index) { calledBackWith.push_back(index); };
    result.LeadPlayerIndex = 2;
    bus.DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, nullptr, &result);
    EXPECT_EQ(calledBackWith, std::vector<int>{2});

    // Another record type, or none, is ignored by the listener.
    const TrickWinnerInfo other;
    bus.DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, nullptr, &other);
    bus.DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, nullptr, nullptr);
    EXPECT_EQ(calledBackWith.size(), 1u);
    EXPECT_EQ(table.ignoredRecords, 2);
    // The bus still holds a callback bound to the local table, so it has to be emptied before
    // table goes out of scope.
    bus.CleanAllEvents();
}
