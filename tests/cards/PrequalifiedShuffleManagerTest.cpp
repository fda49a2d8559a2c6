/*
 * Checks how two random draws become one prequalified deck from a store of fixed-size entries. The
 * second draw picks a segment inside the band set by the difficulty, and the first picks the entry
 * within that segment and the suit exchanges applied to it. The static Segment and SelectDeck are
 * tested directly with made-up stores; the scene tests then run the manager itself, with draws
 * from a scripted service and a store found through the assets folder.
 */
#include "cards/PrequalifiedShuffleManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

namespace {

// The largest value the service can give.
constexpr float kTop = 0xFFFFFFp-24f;
constexpr int kEntry = PrequalifiedShuffleManager::kBytesPerEntry;

// A first draw whose scaled value a = trunc(value * 1e9) is exactly `a`.
float FirstValueFor(long a) {
    // The added half puts the value midway between two integers, so rounding to float cannot push
    // the truncated result to a neighbour. For a = 7 the value is 7.5e-9, which scales back to
    // about 7.5 and truncates to 7.
    return static_cast<float>((static_cast<double>(a) + 0.5) / 1e9);
}

// Entry i starts with the bytes i % 52 and i / 52, so the chosen entry can be read back
// while no suit exchange applies; the rest is the 28 cards from the two of clubs.
std::string NumberedStore(int entries) {
    // Entry 57 starts with the bytes 5 and 1, which EntryNumber turns back into 5 + 52 * 1 = 57.
    // The remainder keeps the first byte within the card indices 0 to 51.
    std::string store;
    for (int i = 0; i < entries; ++i) {
        store += static_cast<char>(i % 52);
        store += static_cast<char>(i / 52);
        for (int k = 2; k < kEntry; ++k)
            store += static_cast<char>(k);
    }
    return store;
}

int EntryNumber(const PrequalifiedDeck& deck) {
    return deck.prequalifiedDeckOrder.at(0) + 52 * deck.prequalifiedDeckOrder.at(1);
}

// Every entry a band can reach, over a grid of second draws and every offset within a
// segment (small enough that no suit exchange applies).
std::set<int> ReachableEntries(const std::string& store, ShuffleDifficulty difficulty,
                               int dynamicDifficulty) {
    // Both divisions drop their remainder: trailing bytes short of an entry do not count, nor do
    // entries that cannot fill a whole segment. 130 entries over 13 segments give 10 each, 27
    // entries give 2.
    const long perSegment =
        static_cast<long>(store.size()) / kEntry / PrequalifiedShuffleManager::numberOfSegments;
    std::set<int> entries;
    for (int step = 0; step <= 100; ++step) {
        // The last step uses the largest real draw, since 1.0 itself lies outside the service's
        // range.
        const float second = step == 100 ? kTop : static_cast<float>(step) / 100.0f;
        const int segment =
            PrequalifiedShuffleManager::Segment(difficulty, dynamicDifficulty, second);
        for (long a = 0; a < perSegment; ++a)
            entries.insert(EntryNumber(
                PrequalifiedShuffleManager::SelectDeck(store, segment, FirstValueFor(a))));
    }
    return entries;
}

std::set<int> Range(int first, int last) {
    std::set<int> entries;
    for (int i = first; i <= last; ++i)
        entries.insert(i);
    return entries;
}

}  // namespace

TEST(PrequalifiedShuffleManager, SegmentFollowsTheBandAndTheDynamicDifficulty) {
    struct Row {
        ShuffleDifficulty difficulty;
        int dynamicDifficulty;
        int lowest;
        int highest;
    };
    // The dynamic difficulty moves the band by one segment at most: 4 and 5 leave it alone, 3 and
    // less lower it, 7 and more raise it. Medium at 3 therefore spans 2 to 5 instead of 3 to 6,
    // and Hard at 100 goes no higher than at 7. An unknown difficulty value is handled like All.
    const Row rows[] = {
        {ShuffleDifficulty::Easy, 5, 0, 2},
        {ShuffleDifficulty::Medium, 5, 3, 6},
        {ShuffleDifficulty::Hard, 5, 7, 9},
        {ShuffleDifficulty::All, 5, 0, 9},
        {static_cast<ShuffleDifficulty>(9), 5, 0, 9},
        {ShuffleDifficulty::Medium, 4, 3, 6},
        {ShuffleDifficulty::Medium, 3, 2, 5},
        {ShuffleDifficulty::Hard, 7, 8, 10},
        {ShuffleDifficulty::Hard, 8, 8, 10},
        {ShuffleDifficulty::Hard, 100, 8, 10},
        // Lowered below segment 0, the band is clamped and narrows.
        {ShuffleDifficulty::Easy, 0, 0, 1},
        {ShuffleDifficulty::All, -5, 0, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(ShuffleDifficultyName(row.difficulty)) + " dynamic " +
                     std::to_string(row.dynamicDifficulty));
        // The smallest and the largest draw give the two ends of the band.
        EXPECT_EQ(PrequalifiedShuffleManager::Segment(row.difficulty, row.dynamicDifficulty, 0.0f),
                  row.lowest);
        EXPECT_EQ(PrequalifiedShuffleManager::Segment(row.difficulty, row.dynamicDifficulty, kTop),
                  row.highest);
    }
}

TEST(PrequalifiedShuffleManager, DrawsOutsideTheServiceRangeStayInTheBand) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Not-a-number and negative infinity count as the lowest draw. 1.0 must be held back as well:
    // 7 + trunc(1.0 * 3) would give 10, one past the band.
    EXPECT_EQ(PrequalifiedShuffleManager::Segment(ShuffleDifficulty::Hard, 5, nan), 7);
    EXPECT_EQ(PrequalifiedShuffleManager::Segment(ShuffleDifficulty::Hard, 5, -infinity), 7);
    EXPECT_EQ(PrequalifiedShuffleManager::Segment(ShuffleDifficulty::Hard, 5, 1.0f), 9);
    EXPECT_EQ(PrequalifiedShuffleManager::Segment(ShuffleDifficulty::Hard, 5, infinity), 9);

    const std::string store = NumberedStore(130);
    // A first draw that is not a number selects offset 0, so segment 4 of ten entries gives 4 * 10
    // + 0 = 40.
    EXPECT_EQ(EntryNumber(PrequalifiedShuffleManager::SelectDeck(store, 4, nan)), 40);
    // Which deck an infinite draw selects is left open; it only has to be one from the store.
    EXPECT_FALSE(PrequalifiedShuffleManager::SelectDeck(store, 4, infinity).IsEmpty());
}

TEST(PrequalifiedShuffleManager, BandsDrawFromTheirSegmentsEntries) {
    const std::string store = NumberedStore(130);
    // With ten entries per segment, segments 3 to 6 cover the entries 30 to 69. Hard at 8 is
    // raised to segments 8 to 10, hence 80 to 109.
    EXPECT_EQ(ReachableEntries(store, ShuffleDifficulty::Medium, 5), Range(30, 69));
    EXPECT_EQ(ReachableEntries(store, ShuffleDifficulty::Hard, 8), Range(80, 109));
}

TEST(PrequalifiedShuffleManager, EntriesPastTheLastFullSegmentAreNeverDrawn) {
    // 27 entries: two per segment, the 27th in none.
    const std::string store = NumberedStore(27) + std::string(kEntry - 1, '\x05');
    // All at 8 spans segments 1 to 10, and with two entries each that is 2 to 21.
    EXPECT_EQ(ReachableEntries(store, ShuffleDifficulty::All, 8), Range(2, 21));
    const int lastSegment = PrequalifiedShuffleManager::numberOfSegments - 1;
    const float offsetOne = FirstValueFor(1);
    // The last segment starts at 12 * 2 = 24, so offset 1 gives 25 and entry 26 stays out of
    // reach.
    EXPECT_EQ(EntryNumber(PrequalifiedShuffleManager::SelectDeck(store, lastSegment, offsetOne)),
              25);
    // Segment numbers outside the store are clamped to the nearest end: 99 acts as 12, and -1 as
    // 0.
    EXPECT_EQ(EntryNumber(PrequalifiedShuffleManager::SelectDeck(store, 99, offsetOne)), 25);
    EXPECT_EQ(EntryNumber(PrequalifiedShuffleManager::SelectDeck(store, -1, 0.0f)), 0);
}

TEST(PrequalifiedShuffleManager, StoreSmallerThanItsSegmentsGivesNoDeck) {
    // Twelve is the largest count that still leaves a segment empty.
    for (const int entries : {0, 1, 12}) {
        SCOPED_TRACE(entries);
        LogCapture capture;
        // The extra bytes are one short of an entry, so the count in the warning must not include
        // them.
        const std::string store = NumberedStore(entries) + std::string(kEntry - 1, '\x01');
        EXPECT_TRUE(PrequalifiedShuffleManager::SelectDeck(store, 0, 0.5f).IsEmpty());
        EXPECT_EQ(
            capture.Texts(LogLevel::Warning),
            Lines{"PrequalifiedShuffleManager :: the deck store holds " + std::to_string(entries) +
                  " entries, fewer than its 13 segments; no prequalified deck"});
    }
}

// One entry per segment, each the four twos: q = a / 13 picks the exchanges.
TEST(PrequalifiedShuffleManager, VariationAppliesRedBlackThenRedThenBlack) {
    // The length is needed because the first byte is zero. The four bytes are 0, 13, 26 and 39,
    // the twos of clubs, diamonds, spades and hearts.
    std::string entry("\x00\x0d\x1a\x27", 4);
    entry.resize(kEntry, '\x0c');
    std::string store;
    for (int i = 0; i < PrequalifiedShuffleManager::numberOfSegments; ++i)
        store += entry;

    // The row number works as three flags: 4 for red/black, 2 for red, 1 for black. Order matters
    // where they combine: for 5, red/black gives 39 26 13 0, and black then swaps 26 and 0 to give
    // 39 0 13 26.
    const Bytes expectedTwos[] = {
        {0, 13, 26, 39},  // none
        {26, 13, 0, 39},  // black
        {0, 39, 26, 13},  // red
        {26, 39, 0, 13},  // red, black
        {39, 26, 13, 0},  // red/black
        {39, 0, 13, 26},  // red/black, black: the two of clubs ends as the two of hearts
        {13, 26, 39, 0},  // red/black, red
        {13, 0, 39, 26},  // all three
    };
    // Running to 16 shows that the pattern repeats after eight.
    for (long q = 0; q < 16; ++q) {
        SCOPED_TRACE(q);
        // Adding 6 lands in the middle of the thirteen values that share one q: for q = 5, a = 71
        // and 71 / 13 = 5.
        const PrequalifiedDeck deck =
            PrequalifiedShuffleManager::SelectDeck(store, 3, FirstValueFor(13 * q + 6));
        ASSERT_EQ(deck.prequalifiedDeckOrder.size(), static_cast<std::size_t>(kEntry));
        EXPECT_EQ(Bytes(deck.prequalifiedDeckOrder.begin(), deck.prequalifiedDeckOrder.begin() + 4),
                  expectedTwos[q % 8]);
    }
}

namespace {

class PrequalifiedShuffleManagerScene : public testsupport::SceneTest {
protected:
    ~PrequalifiedShuffleManagerScene() override {
        if (_previousAssets)
            setenv("HEARTS_ASSETS_DIR", _previousAssets->c_str(), 1);
    }

    // Points the resources at a folder holding only this store.
    void ShipStore(const std::string& store) {
        const std::filesystem::path folder = platform::DataFolder() / "store-assets";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(platform::Files::WriteAtomically(folder / "qualifieddecks", store));
        _previousAssets = std::getenv("HEARTS_ASSETS_DIR");
        setenv("HEARTS_ASSETS_DIR", folder.c_str(), 1);
    }

    LogCapture capture;
    // The manager is attached before a test body can call ShipStore, so the tests depend on the
    // store being read later than that.
    PrequalifiedShuffleManager& manager =
        scene.CreateGameObject("shuffles").AddComponent<PrequalifiedShuffleManager>();

private:
    std::optional<std::string> _previousAssets;
};

}  // namespace

TEST_F(PrequalifiedShuffleManagerScene, SecondInstanceWarnsAndDestroysItself) {
    scene.CreateGameObject("late").AddComponent<PrequalifiedShuffleManager>();
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"PrequalifiedShuffleManager recreation attempt - Destroying new instance",
                     "destroying extra instance of PrequalifiedShuffleManager"}));
    EXPECT_EQ(PrequalifiedShuffleManager::Instance(), &manager);
}

TEST_F(PrequalifiedShuffleManagerScene, MissingStoreStillTakesBothDraws) {
    ScriptedTournamentService service({0.25f, 0.75f});
    TournamentServiceScope current(service);
    // The draws are taken even when no deck can come of them, so the service's sequence advances
    // equally with or without a store.
    EXPECT_TRUE(manager.GetPrequalifiedDeck(ShuffleDifficulty::Hard, 5).IsEmpty());
    EXPECT_EQ(service.DrawCount(), 2u);
    EXPECT_EQ(manager.AvailableDeckCount(), 0);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"PrequalifiedShuffleManager :: the deck store 'qualifieddecks' is missing or "
                    "unreadable; no prequalified deck"});
}

TEST_F(PrequalifiedShuffleManagerScene, FirstDrawPicksTheEntrySecondTheSegment) {
    ShipStore(NumberedStore(130));
    ScriptedTournamentService service({FirstValueFor(7), 0.5f});
    TournamentServiceScope current(service);
    // Segment 5 starts at entry 5 * 10 = 50 and the offset of 7 leads to 57. The scripted values
    // are consumed in order, the entry's draw first.
    const PrequalifiedDeck deck = manager.GetPrequalifiedDeck(ShuffleDifficulty::Medium, 5);
    EXPECT_EQ(EntryNumber(deck), 57) << "segment 3 + trunc(0.5 * 4) = 5, offset 7";
    EXPECT_EQ(manager.AvailableDeckCount(), 130);
}
