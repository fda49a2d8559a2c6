/*
 * Checks how stored preferences behave across saves, restarts and damaged files, working on the
 * actual prefs.json in the data folder. PlayerPrefs::Reload plays the part of a restart: what was
 * only in memory is gone and later reads depend on the file. Some tests go through the setters and
 * Save, others plant a file by hand and then read it, and several compare the captured log text
 * exactly. PlayerPrefs is static and shared by the whole process, so the fixture removes its files
 * and reloads before and after each test.
 */
#include "platform/core/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/FileHook.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {

class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override { StartFromNothing(); }
    void TearDown() override { StartFromNothing(); }

    // The files are removed before Reload, so that values left in memory by an earlier test are
    // dropped and the next access finds nothing on disk. fs::remove merely returns false for a
    // missing file, so an already empty folder is fine.
    static void StartFromNothing() {
        fs::remove(PrefsFile());
        fs::remove(UnreadableFile());
        PlayerPrefs::Reload();
    }
    static fs::path PrefsFile() { return platform::DataFolder() / "prefs.json"; }
    static fs::path UnreadableFile() { return platform::DataFolder() / "prefs.json.unreadable"; }
    // What the next run of the game would see.
    static void SaveAndRestart() {
        // A failed ASSERT_TRUE returns from this helper only. Reload is then skipped, but the test
        // that called it still runs on.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
    }
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestartAfterSave) {
    // This spells the smallest 32-bit int. Written directly, 2147483648 does not fit an int before
    // the minus sign is applied.
    PlayerPrefs::SetInt("_matchCount", -2147483647 - 1);
    PlayerPrefs::SetFloat("MusicVolume", 0.1f);
    // The text is itself JSON with escaped quotes and a character outside ASCII, so it must be
    // escaped on writing and restored exactly on reading. The float is compared without tolerance
    // too, so its stored form may not lose digits.
    PlayerPrefs::SetString("xPromoCampaingData", "{\"a\": \"\\\"quoted\\\" \u2665\"}");
    SaveAndRestart();
    EXPECT_EQ(PlayerPrefs::GetInt("_matchCount", 5), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume", 5.0f), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("xPromoCampaingData"), "{\"a\": \"\\\"quoted\\\" \u2665\"}");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestart) {
    PlayerPrefs::SetInt("kept", 1);
    SaveAndRestart();
    // These two changes exist only in memory. Reload without Save must bring back 1 for the first
    // key and forget the second.
    PlayerPrefs::SetInt("kept", 2);
    PlayerPrefs::SetInt("lost", 3);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("int", 3);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "7");
    SaveAndRestart();
    // No conversion takes place between types: 3 is not widened to 3.0 and the text "7" is not
    // parsed to 7. The check runs after a restart, so the type has to survive in the file as well.
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("key", 3);
    PlayerPrefs::SetString("key", "three");
    // Going through the file shows that the old int is really gone. If it stayed stored beside the
    // string, GetInt would give 3 here and not -1.
    SaveAndRestart();
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("key"), "three");
}

TEST_F(PlayerPrefsTest, DeletionsPersistAfterSave) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    SaveAndRestart();
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must neither fail nor disturb the save that follows.
    PlayerPrefs::DeleteKey("never-there");
    SaveAndRestart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    SaveAndRestart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsSetAsideWithOneWarningAndStartsEmpty) {
    // The rows are text that does not parse, valid JSON that is not an object, an object whose
    // "int" section is a number, and an empty file.
    const char* contents[] = {
        "not json at all",
        "[1, 2, 3]",
        "{\"int\": 5}",
        "",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        // The file set aside in the previous round must go first, or the check on its contents
        // could be met by old data.
        StartFromNothing();
        ASSERT_TRUE(platform::Files::WriteAtomically(PrefsFile(), content));
        LogCapture capture;
        // The bad file was written after the last Reload and is still noticed here, so loading
        // waits for the first access. Two reads follow, yet exactly one warning is expected.
        EXPECT_EQ(PlayerPrefs::GetInt("anything", 9), 9);
        EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
        EXPECT_EQ(capture.Texts(LogLevel::Warning),
                  std::vector<std::string>{"PlayerPrefs: cannot read " + PrefsFile().string() +
                                           "; kept it as " + UnreadableFile().string() +
                                           " and started with no stored preferences"});
        EXPECT_EQ(platform::Files::ReadAll(UnreadableFile()), content);

        // The next save writes a fresh file and leaves the bad one alone.
        PlayerPrefs::SetInt("fresh", 1);
        SaveAndRestart();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        EXPECT_EQ(platform::Files::ReadAll(UnreadableFile()), content);
        // The capture has been open since before the first read, so this also shows that saving,
        // restarting and reading the fresh file added no line.
        EXPECT_EQ(capture.Lines().size(), 1u);
    }
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongKindAreSkippedAndTheRestKept) {
    // In the float section the whole number 2 is accepted and reads as 2.0. Skipped are a text and
    // a fraction under "int", a null under "float", a number under "string", and the entire
    // unknown section.
    ASSERT_TRUE(platform::Files::WriteAtomically(PrefsFile(),
                                                 R"({"int": {"count": 4, "text": "x", "real": 1.5},
            "float": {"volume": 2, "bad": null},
            "string": {"name": "s", "number": 3},
            "other": {"ignored": 1}})"));
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "s");
    for (const char* key : {"text", "real", "bad", "number", "ignored"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
    }
    // Entries of the wrong kind are dropped without a log line, unlike numbers outside their
    // type's range, which do give a warning.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PlayerPrefsTest, SaveLeavesNoTemporaryFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(PrefsFile()));
    for (const fs::directory_entry& entry : fs::directory_iterator(platform::DataFolder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, ANumberOutOfItsTypesRangeReadsAsTheDefaultAndIsSavedAsItWas) {
    // The int rows lie one step beyond each end of the 32-bit range, and the last is the largest
    // unsigned 64-bit value. The float rows are beyond the float limit of about 3.4e38. The third
    // column is how the JSON library writes the number back, such as 1e+300 for 1e300.
    const struct {
        const char* section;
        const char* number;
        const char* dumped;
    } rows[] = {
        {"float", "1e300", "1e+300"},
        {"float", "-3.5e38", "-3.5e+38"},
        {"int", "2147483648", "2147483648"},
        {"int", "-2147483649", "-2147483649"},
        {"int", "18446744073709551615", "18446744073709551615"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        StartFromNothing();
        const std::string section = row.section;
        ASSERT_TRUE(platform::Files::WriteAtomically(
            PrefsFile(), "{\"" + section + "\": {\"big\": " + row.number + ", \"ok\": 1}}"));
        LogCapture capture;
        // The key sits in one section only, so one getter meets the number that is out of range
        // and the other finds nothing. Both give their default, and together with HasKey they
        // cause a single warning.
        EXPECT_EQ(PlayerPrefs::GetFloat("big", 0.5f), 0.5f);
        EXPECT_EQ(PlayerPrefs::GetInt("big", 7), 7);
        EXPECT_FALSE(PlayerPrefs::HasKey("big"));
        EXPECT_TRUE(PlayerPrefs::HasKey("ok"));
        EXPECT_EQ(
            capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"PlayerPrefs: the " + section + " \"big\" in " +
                                     PrefsFile().string() + " is out of range (" + row.dumped +
                                     "); it reads as the default and is saved as it is"});
        SaveAndRestart();
        // The file is parsed directly because PlayerPrefs itself no longer shows the number. It
        // must still be there unchanged, neither clamped nor replaced by a default.
        const auto saved = nlohmann::json::parse(*platform::Files::ReadAll(PrefsFile()));
        EXPECT_EQ(saved[section]["big"].dump(), row.dumped);

        // The number carried along for saving must not win over a value set later, even one of
        // another type.
        PlayerPrefs::SetString("big", "now a text");
        SaveAndRestart();
        EXPECT_EQ(PlayerPrefs::GetString("big"), "now a text") << "a new value replaces it";
    }
}

TEST_F(PlayerPrefsTest, AFailedSaveNamesTheReason) {
    PlayerPrefs::SetInt("a", 1);
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    // Only the Sync step reports an error; an empty error_code lets the other steps go on. The
    // save therefore fails partway through writing, not when it starts.
    const platform::FileHook hook([&](const fs::path&, platform::FileStep step) {
        return step == platform::FileStep::Sync ? full : std::error_code();
    });
    LogCapture capture;
    EXPECT_FALSE(PlayerPrefs::Save());
    // The reason is taken from the error code itself, since its wording differs between standard
    // libraries.
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{"PlayerPrefs: cannot write " + PrefsFile().string() + " (" +
                                       full.message() + ")"});
}
