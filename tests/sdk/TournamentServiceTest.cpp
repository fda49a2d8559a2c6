/*
 * Checks which service Current() returns: the one set by the innermost live scope, or a logged
 * std::logic_error when none is set. The tests share that one setting, so each must leave it
 * empty; the first asserts this before it starts.
 */
#include "sdk/TournamentService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"

using platform::LogCapture;
using platform::LogLevel;

TEST(TournamentService, WithoutAServiceLogsAndThrowsNamingTheMissingSetUp) {
    ASSERT_FALSE(TournamentService::HasCurrent());
    LogCapture capture;
    // EXPECT_THROW looks only at the type, so the inner handler checks the message and then
    // rethrows for the outer check.
    EXPECT_THROW(
        {
            try {
                TournamentService::Current();
            } catch (const std::logic_error& error) {
                EXPECT_NE(std::string(error.what()).find("TournamentService::SetCurrent"),
                          std::string::npos);
                throw;
            }
        },
        std::logic_error);
    ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.Texts(LogLevel::Error)[0].find("no tournament service is set"),
              std::string::npos);
}

TEST(TournamentServiceScope, NestedScopesRestoreTheOuterServiceThenNone) {
    ScriptedTournamentService outer({0.1f});
    ScriptedTournamentService inner({0.2f});
    {
        TournamentServiceScope outerScope(outer);
        {
            TournamentServiceScope innerScope(inner);
            EXPECT_EQ(&TournamentService::Current(), &inner);
        }
        EXPECT_EQ(&TournamentService::Current(), &outer);
    }
    EXPECT_FALSE(TournamentService::HasCurrent());
}
