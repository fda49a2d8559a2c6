/*
 * Compares EventInfoCast with dynamic_cast on four inputs: the exact type, a derived one, an
 * unrelated record and null.
 */
#include "engine/events/EventInfoCast.h"

#include <gtest/gtest.h>

#include "engine/events/CardTrickPlay.h"
#include "engine/events/TrickTurnInfo.h"

namespace {

// A record derived from another, as a table's own record could be.
struct DetailedTrickTurnInfo : TrickTurnInfo {};

TEST(EventInfoCast, AnswersAsDynamicCastDoes) {
    const TrickTurnInfo exact;
    const DetailedTrickTurnInfo derived;
    // Built without a player or card, since only its type matters here.
    const CardTrickPlay other(nullptr, nullptr);
    struct Row {
        const char* name;
        const IEventInfo* info;
        const TrickTurnInfo* expected;
    };
    // The derived row rules out a cast that accepts just the exact type; the last two rows must
    // give null.
    for (const Row& row : {Row{"the exact type", &exact, &exact},
                           Row{"a derived type", &derived, &derived},
                           Row{"another record", &other, nullptr},
                           Row{"no record", nullptr, nullptr}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EventInfoCast<TrickTurnInfo>(row.info), row.expected);
        EXPECT_EQ(EventInfoCast<TrickTurnInfo>(row.info),
                  dynamic_cast<const TrickTurnInfo*>(row.info));
    }
}

}  // namespace
