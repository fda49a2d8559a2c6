/*
 * Exercises the typed key and value store: when a set marks it dirty, what a read gives for an
 * absent or differently typed key, and how its contents travel to text and back. The tests fill a
 * store through its setters, turn it into text with SitDownUserData and load text with
 * StandUpUserData. In that text an entry is its key, value and type name joined by " ::: ", and
 * entries are joined by " ;;; " in key order. DataSaved clears the dirty flag, so a test calls it
 * before checking whether a later set raises the flag again.
 */
#include "services/UserData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "services/GlobalSettings.h"

using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

TEST(UserData, ASetCountsAsAChangeOnlyWhenTheStoredValueDiffers) {
    UserData data;
    EXPECT_TRUE(data.SetInt("n", 1, true)) << "new key";
    EXPECT_TRUE(data.userDataDirty());
    data.DataSaved();
    EXPECT_FALSE(data.SetInt("n", 1, true)) << "same value";
    EXPECT_FALSE(data.userDataDirty());
    // The type is part of the stored value, so replacing an Int32 1 with an Int64 1 counts as a
    // change although the numbers are equal.
    EXPECT_TRUE(data.SetLong("n", 1, true)) << "same number, another type";
    EXPECT_TRUE(data.SetString("s", "", true)) << "an empty string is still a value";
    EXPECT_FALSE(data.SetString("s", "", true));
}

// The third argument only decides whether the set touches the dirty flag and the result; the value
// is stored either way, as the GetBool below shows.
TEST(UserData, ASetNotConsideredForDirtyStoresButReportsNothing) {
    UserData data;
    EXPECT_FALSE(data.SetBool("b", true, false));
    EXPECT_FALSE(data.userDataDirty());
    EXPECT_TRUE(data.GetBool("b", false));
    // Starting from a dirty store catches a set that would overwrite the flag with its own false
    // result.
    data.SetUserDataDirty();
    EXPECT_FALSE(data.SetBool("b", false, false));
    EXPECT_TRUE(data.userDataDirty()) << "left alone, not cleared";
}

TEST(UserData, ReadingAnotherTypeGivesTheDefaultWithAWarning) {
    UserData data;
    data.SetInt("count", 5, true);
    LogCapture capture;
    EXPECT_TRUE(data.GetBool("count", true));
    EXPECT_EQ(data.GetString("count", "none"), "none");
    EXPECT_EQ(data.GetLong("missing", 7), 7) << "a missing key is silent";
    // The whole list is compared, so the read of the missing key must add no line, and the two
    // mismatches must be logged in the order they were read.
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"UserData :: 'count' holds a System.Int32 and was read as a System.Boolean; "
                     "gave the default",
                     "UserData :: 'count' holds a System.Int32 and was read as a System.String; "
                     "gave the default"}));
}

TEST(UserData, EveryTypeSurvivesSitDownAndStandUp) {
    UserData data;
    data.SetBool("b", true, true);
    // The lowest Int32 is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    data.SetInt("i", -2147483647 - 1, true);
    data.SetLong("l", 9223372036854775807, true);
    data.SetFloat("f", 3.4028235e38f, true);
    // Key and value both contain the separators and backslashes, so this entry survives only if
    // both fields are escaped on saving and unescaped on loading.
    data.SetString(";;; \\ :::", "\\;;; ::: \u2665 \\", true);
    data.SetDateTime("d", UserData::DateTime{} + 20000h + 123ms, true);
    data.SetTimeSpan("t", 36h + 250ms, true);
    // Spans are saved as decimal minutes, here about 69822.07584299338, so enough digits must be
    // written for the exact nanosecond to come back.
    data.SetTimeSpan("t long", 4189324550579603ns, true);
    data.SetTimeSpan("t max", UserData::TimeSpan::max(), true);
    data.SetTimeSpan("t min", UserData::TimeSpan::min(), true);

    UserData loaded;
    // Ten entries were set above; the eleventh is the save version, which SitDownUserData adds to
    // the data store itself. That is why the two tables can be equal on the next line.
    EXPECT_EQ(loaded.StandUpUserData(data.SitDownUserData()), 11u);
    EXPECT_EQ(loaded.userDataHashtable(), data.userDataHashtable());
    EXPECT_EQ(loaded.GetInt(UserData::kSaveVersionKey, 0), 1);
    EXPECT_FALSE(loaded.userDataDirty()) << "it matches what is stored";
}

// A version entry that is absent and one that holds 0 are treated alike: loading leaves the store
// unmarked, and the next SitDownUserData writes version 1.
TEST(UserData, StandUpReplacesEverythingAndAnOldVersionIsPromotedByTheNextSave) {
    for (const char* text : {"a ::: 1 ::: System.Int32",
                             "a ::: 1 ::: System.Int32 ;;; saveFormatVersion ::: 0 ::: "
                             "System.Int32"}) {
        SCOPED_TRACE(text);
        UserData data;
        data.SetBool("before", true, true);
        data.StandUpUserData(text);
        EXPECT_FALSE(data.DataExists("before"));
        EXPECT_FALSE(data.userDataDirty());
        EXPECT_EQ(data.SitDownUserData(),
                  "a ::: 1 ::: System.Int32 ;;; saveFormatVersion ::: 1 ::: System.Int32");
        // Raising the version changed the stored data, so the save itself marks the store dirty.
        // The flag therefore has to be checked once before SitDownUserData and once after it.
        EXPECT_TRUE(data.userDataDirty());
    }
}

TEST(UserData, ANewerSaveVersionIsReadWithAWarning) {
    UserData data;
    LogCapture capture;
    data.StandUpUserData("a ::: 1 ::: System.Int32 ;;; saveFormatVersion ::: 2 ::: System.Int32");
    EXPECT_EQ(data.GetInt("a", 0), 1);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"UserData :: the save format version 2 is newer than this release reads (1); "
                    "reading it all the same"});
}

// Keeping the original text means that loading and saving loses nothing, even though GetInt can
// only offer the caller's default, 3.
TEST(UserData, AnUnreadableValueReadsAsTheDefaultAndIsSavedAsItWas) {
    UserData data;
    LogCapture capture;
    data.StandUpUserData(
        "n ::: lots ::: System.Int32 ;;; saveFormatVersion ::: 1 ::: System.Int32");
    EXPECT_TRUE(data.DataExists("n"));
    EXPECT_EQ(data.GetInt("n", 3), 3);
    EXPECT_EQ(data.SitDownUserData(),
              "n ::: lots ::: System.Int32 ;;; saveFormatVersion ::: 1 ::: System.Int32");
}

TEST(UserData, EachTutorialFlagHasItsOwnStoredKey) {
    // Member pointers let one loop drive every getter and setter pair against the key it is
    // expected to use.
    struct Flag {
        const char* key;
        bool (UserData::*get)() const;
        void (UserData::*set)(bool);
    };
    const Flag flags[] = {
        {"key_local_ftuecompleted_Initial", &UserData::completedFTUI_Initial,
         &UserData::SetCompletedFTUI_Initial},
        {"key_local_ftuecompleted_FirstTwoOfClubs", &UserData::completedFTUI_FirstTwoOfClubs,
         &UserData::SetCompletedFTUI_FirstTwoOfClubs},
        {"key_local_ftuecompleted_FirstTimeOpponentReceivesHeart",
         &UserData::completedFTUI_FirstTimeOpponentReceivesHeart,
         &UserData::SetCompletedFTUI_FirstTimeOpponentReceivesHeart},
        {"key_local_ftuecompleted_FirstTimeOpponentReceivesQueen",
         &UserData::completedFTUI_FirstTimeOpponentReceivesQueen,
         &UserData::SetCompletedFTUI_FirstTimeOpponentReceivesQueen},
        {"key_local_ftuecompleted_FirstTimeHeartTaken",
         &UserData::completedFTUI_FirstTimeHeartTaken,
         &UserData::SetCompletedFTUI_FirstTimeHeartTaken},
        {"key_local_ftuecompleted_FirstTimeQueenTaken",
         &UserData::completedFTUI_FirstTimeQueenTaken,
         &UserData::SetCompletedFTUI_FirstTimeQueenTaken},
        {"key_local_ftuecompleted_FirstTimeGoldenPlayer",
         &UserData::completedFTUI_FirstTimeGoldenPlayer,
         &UserData::SetCompletedFTUI_FirstTimeGoldenPlayer},
        {"key_local_ftuecompleted_FirstTimeRankBonus", &UserData::completedFTUI_FirstTimeRankBonus,
         &UserData::SetCompletedFTUI_FirstTimeRankBonus},
        {"key_local_ftuecompleted_FirstTimerHits30Seconds",
         &UserData::completedFTUI_FirstTimerHits30Seconds,
         &UserData::SetCompletedFTUI_FirstTimerHits30Seconds},
    };
    UserData data;
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.key);
        // The store is shared by all rows, so this also fails if the setter of an earlier row
        // wrote this row's key.
        EXPECT_FALSE((data.*flag.get)()) << "unseen by default";
        (data.*flag.set)(true);
        EXPECT_TRUE(data.GetBool(flag.key, false));
        EXPECT_TRUE((data.*flag.get)());
    }
    // Equal counts show that the setters added no entry beyond the keys in the table.
    EXPECT_EQ(data.userDataHashtable().size(), std::size(flags));

    data.ResetAllFtueProgress();
    for (const Flag& flag : flags)
        EXPECT_FALSE((data.*flag.get)()) << flag.key;
}
