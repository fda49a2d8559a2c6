/*
 * Checks the suit exchanges and the file output of a deck held as one byte per card. The exchanges
 * rewrite the deck's own bytes, while the two write calls put those bytes unchanged into a file
 * and report failure through their result and an error line.
 */
#include "cards/PrequalifiedDeck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;
using Bytes = std::vector<std::uint8_t>;

// The two, the king and a stray byte: 0 2C, 24 KD, 26 2S, 50 KH, 60 outside the scheme.
TEST(PrequalifiedDeck, SuitExchangesSwapOnlyTheirSuitsAndKeepRanks) {
    struct Row {
        const char* name;
        void (PrequalifiedDeck::*exchange)();
        Bytes expected;
    };
    const Row rows[] = {
        {"RedBlack", &PrequalifiedDeck::SuitExchange_RedBlack, {39, 37, 13, 11, 13}},
        {"Red", &PrequalifiedDeck::SuitExchange_Red, {0, 50, 26, 24, 60}},
        {"Black", &PrequalifiedDeck::SuitExchange_Black, {26, 24, 0, 50, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new deck for each row, because an exchange changes the deck in place. The stray 60 is
        // treated as the two of spades once spades are exchanged: it becomes 13 with red/black and
        // 0 with black, but stays 60 with red.
        PrequalifiedDeck deck({0, 24, 26, 50, 60});
        (deck.*row.exchange)();
        EXPECT_EQ(deck.prequalifiedDeckOrder, row.expected);
    }
}

TEST(PrequalifiedDeck, WritesANewFileAndAppendsToIt) {
    const auto path = platform::DataFolder() / "qualifieddecks.out";
    const PrequalifiedDeck first({1, 2, 3});
    const PrequalifiedDeck second({51, 0});

    ASSERT_TRUE(second.WriteOut_New(path));
    // Writing anew replaces the two bytes already there; the append then puts 51 and 0 behind 1,
    // 2, 3.
    ASSERT_TRUE(first.WriteOut_New(path));
    ASSERT_TRUE(second.WriteOut_Append(path));
    // The length is given because the last byte is zero and would otherwise end the literal early.
    EXPECT_EQ(platform::Files::ReadAll(path), std::string("\x01\x02\x03\x33\x00", 5));
}

TEST(PrequalifiedDeck, UnwritableFileIsReportedAndFalse) {
    LogCapture capture;
    const auto path = platform::DataFolder() / "no-such-folder" / "decks";
    const PrequalifiedDeck deck({1, 2, 3});
    EXPECT_FALSE(deck.WriteOut_New(path));
    EXPECT_FALSE(deck.WriteOut_Append(path));
    const std::string line =
        "PrequalifiedDeck: could not write the deck order to '" + path.string() + "'";
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{line, line}));
}
