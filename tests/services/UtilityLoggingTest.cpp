/*
 * Checks which debug lines reach the log and how they are worded. Log and error lines pass two
 * gates, the global ALLOW_DEBUG_LOGS switch and an enable flag given by the caller, while warnings
 * ignore the global switch. The fixture captures the log for each test and puts the global
 * settings back afterwards, so tests can change the switch freely.
 */
#include "services/UtilityLogging.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/GlobalSettings.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

class UtilityLogging : public testing::Test {
protected:
    // The switch is global state, so without this a test that turns it on would change the
    // starting point of the tests after it.
    void TearDown() override { GlobalSettings::RestoreShippingValues(); }
    LogCapture capture;
};

constexpr Utility::ConditionalDebug kEnabled{true, "Tester"};
constexpr Utility::ConditionalDebug kDisabled{false, "Tester"};

}  // namespace

TEST_F(UtilityLogging, GatedLinesNeedBothTheGlobalSwitchAndTheRecord) {
    struct Case {
        bool allowLogs;
        const Utility::ConditionalDebug& record;
        bool written;
    };
    const Case cases[] = {
        {false, kEnabled, false},
        {false, kDisabled, false},
        {true, kDisabled, false},
        {true, kEnabled, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "allow=" << c.allowLogs << " enabled=" << c.record.enableDebug);
        // One capture serves all rows, so lines from the previous row must be removed before
        // counting.
        capture.Clear();
        GlobalSettings::ALLOW_DEBUG_LOGS = c.allowLogs;
        Utility::ConditionalDebugLog(c.record, "hello");
        Utility::ConditionalDebugError(c.record, "oops");
        EXPECT_EQ(capture.Lines().size(), c.written ? 2u : 0u);
    }
}

TEST_F(UtilityLogging, PrefixesTheSystemNameAndLevels) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Utility::ConditionalDebugLog(kEnabled, "hello");
    Utility::ConditionalDebugError(true, "Other", "bad");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "VANTOR :: Tester :: hello"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "VANTOR :: Other :: bad"));
}

// Without a system name the whole prefix goes, including the leading "VANTOR ::", and the message
// is logged bare.
TEST_F(UtilityLogging, NullSystemNameCarriesNoPrefix) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Utility::ConditionalDebugLog(Utility::ConditionalDebug{true, nullptr}, "bare");
    Utility::ConditionalDebugLog(true, "also bare");
    EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{"bare", "also bare"}));
}

TEST_F(UtilityLogging, WarningsIgnoreTheGlobalSwitch) {
    // The test proves something only while the switch is off, so it stops here if that does not
    // hold.
    ASSERT_FALSE(GlobalSettings::ALLOW_DEBUG_LOGS);
    Utility::DebugWarning("plain");
    Utility::DebugWarning("Sys", "named");
    // The flag works the other way round from the log and error calls: true holds the warning back
    // and false writes it.
    Utility::ConditionalDebugWarning(true, "not written");
    Utility::ConditionalDebugWarning(false, "written");
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (std::vector<std::string>{"plain", "Sys :: named", "written"}));
}

TEST_F(UtilityLogging, ALazyMessageIsBuiltOnlyWhenItsLineIsWritten) {
    struct Case {
        bool allowLogs;
        const Utility::ConditionalDebug& record;
        bool written;
    };
    const Case cases[] = {
        {false, kEnabled, false},
        {true, kDisabled, false},
        {true, kEnabled, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "allow=" << c.allowLogs << " enabled=" << c.record.enableDebug);
        capture.Clear();
        GlobalSettings::ALLOW_DEBUG_LOGS = c.allowLogs;
        // Declared inside the loop so that each row counts from zero. A written row must reach
        // exactly 2, one build for the log call and one for the error call.
        int built = 0;
        const auto makeLine = [&built] {
            ++built;
            return std::string("lazy ") + "line";
        };
        Utility::ConditionalDebugLog(c.record, makeLine);
        Utility::ConditionalDebugError(c.record, makeLine);
        EXPECT_EQ(built, c.written ? 2 : 0);
        EXPECT_EQ(capture.Texts(LogLevel::Info),
                  c.written ? std::vector<std::string>{"VANTOR :: Tester :: lazy line"}
                            : std::vector<std::string>{});
        EXPECT_EQ(capture.Texts(LogLevel::Error),
                  c.written ? std::vector<std::string>{"VANTOR :: Tester :: lazy line"}
                            : std::vector<std::string>{});
    }
}
