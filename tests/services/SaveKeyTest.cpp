/*
 * Checks where the save key comes from: a valid environment setting first, otherwise a key file in
 * the data folder, which is made when absent. Each test begins and ends without key files, and
 * file hooks imitate failing reads and a second running copy. The cases separate a file whose
 * content is bad, which is set aside and replaced, from one that cannot be read, which is left
 * alone.
 */
#include "services/SaveKey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/FileHook.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/ScopedEnvironmentVariable.h"
#include "platform/crypto/Base64.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;

namespace {

// 32 bytes 0x00..0x1f.
constexpr const char* kKeyText = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

class SaveKeyTest : public testing::Test {
protected:
    SaveKeyTest() { RemoveKeyFiles(); }
    ~SaveKeyTest() override {
        RemoveKeyFiles();
        // Runs after every test, so a path that logs the key fails whichever test takes it.
        for (const std::string& line : capture.AllTexts())
            EXPECT_EQ(line.find(kKeyText), std::string::npos) << "a key was logged: " << line;
    }

    static void RemoveKeyFiles() {
        fs::remove(KeyFile());
        // += appends to the file name without a separator, giving "save.key.unreadable" beside the
        // key file.
        fs::remove(fs::path(KeyFile()) += ".unreadable");
    }
    static fs::path Folder() { return platform::DataFolder(); }
    static fs::path KeyFile() { return Folder() / "save.key"; }

    LogCapture capture;
};

}  // namespace

TEST_F(SaveKeyTest, FromTextTakesExactlyTheBase64OfThirtyTwoBytes) {
    ASSERT_TRUE(SaveKey::FromText(kKeyText).has_value());
    // The last of the 32 bytes, so the text was decoded to its full length and in order.
    EXPECT_EQ((*SaveKey::FromText(kKeyText))[31], 0x1f);
    // 31, 32 and 33 bytes all encode to 44 characters, 11 groups of 4, and differ only in their
    // padding: two, one or no "=". The length of the text therefore cannot decide alone; the
    // decoded size counts too.
    const std::pair<const char*, std::string> rejected[] = {
        {"empty", ""},
        {"43 characters", std::string(kKeyText).substr(1)},
        {"line feed after it", std::string(kKeyText) + "\n"},
        {"31 bytes", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg=="},
        {"33 bytes in 44 characters", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8g"},
        {"not Base64", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh*="},
    };
    for (const auto& [name, text] : rejected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SaveKey::FromText(text), std::nullopt);
    }
}

TEST_F(SaveKeyTest, TheSettingWinsAndNoKeyFileIsMade) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", kKeyText);
    EXPECT_EQ(SaveKey::Get(Folder()).key, SaveKey::FromText(kKeyText));
    EXPECT_FALSE(fs::exists(KeyFile()));
    EXPECT_TRUE(capture.AllTexts().empty());
}

TEST_F(SaveKeyTest, WithoutASettingTheInstallationKeepsOneKeyForItsOwner) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", nullptr);
    const std::optional<platform::Aes256Cbc::Key> key = SaveKey::Get(Folder()).key;
    ASSERT_TRUE(key.has_value());
    // Read and write for the owner and nothing for group or others. The mask drops the special
    // mode bits from the comparison.
    EXPECT_EQ(fs::status(KeyFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(platform::Files::ReadAll(KeyFile()), platform::Base64::Encode(*key));
    EXPECT_EQ(SaveKey::Get(Folder()).key, key) << "the next run reads the same key";
    // Shadows the outer setting until the end of the test; the two are undone in reverse order.
    ScopedEnvironmentVariable empty("HEARTS_SAVE_KEY", "");
    EXPECT_EQ(SaveKey::Get(Folder()).key, key) << "an empty setting is no setting";
    EXPECT_TRUE(capture.AllTexts().empty());
}

// FromText itself refuses a trailing line feed, so the tolerance for line ends belongs to reading
// the file.
TEST_F(SaveKeyTest, AKeyFileWithALineBreakIsRead) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", nullptr);
    ASSERT_TRUE(platform::Files::WriteAtomically(KeyFile(), std::string(kKeyText) + "\r\n"));
    EXPECT_EQ(SaveKey::Get(Folder()).key, SaveKey::FromText(kKeyText));
}

TEST_F(SaveKeyTest, ABadSettingIsReportedAndTheInstallationKeyUsed) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", nullptr);
    // Taken before the bad setting is in place, to have the key that the fallback must return.
    const std::optional<platform::Aes256Cbc::Key> installation = SaveKey::Get(Folder()).key;
    // The valid text without its final "=", so 43 characters.
    ScopedEnvironmentVariable bad("HEARTS_SAVE_KEY", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8");
    EXPECT_EQ(SaveKey::Get(Folder()).key, installation);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              Lines{"HEARTS_SAVE_KEY is set but is not a key (44 characters of Base64 for 32 "
                    "bytes); using this installation's key instead"});
}

TEST_F(SaveKeyTest, ADamagedKeyFileIsSetAsideAndReplaced) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", nullptr);
    ASSERT_TRUE(platform::Files::WriteAtomically(KeyFile(), "damaged"));
    const std::optional<platform::Aes256Cbc::Key> key = SaveKey::Get(Folder()).key;
    ASSERT_TRUE(key.has_value());
    // The second lookup returns the new key and adds no error, so the replacement was really
    // written to the file.
    EXPECT_EQ(SaveKey::Get(Folder()).key, key);
    EXPECT_EQ(platform::Files::ReadAll(fs::path(KeyFile()) += ".unreadable"), "damaged");
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              Lines{"SaveKey: " + KeyFile().string() + " does not hold a key; kept it as " +
                    KeyFile().string() +
                    ".unreadable and made a new one (saves made with the old key will not be "
                    "readable)"});
}

// Permission denied or a failing disk says nothing about the key: replacing it would
// make every save unreadable.
TEST_F(SaveKeyTest, AKeyFileThatCannotBeReadIsLeftAloneAndSavingIsOff) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", nullptr);
    ASSERT_TRUE(platform::Files::WriteAtomically(KeyFile(), kKeyText));
    for (const std::errc reason : {std::errc::io_error, std::errc::permission_denied}) {
        const std::error_code error = std::make_error_code(reason);
        SCOPED_TRACE(error.message());
        // Each round must see only its own error line.
        capture.Clear();
        // Fails just the reading of the key file; an empty error code lets the other steps and
        // files through. The hook goes at the end of the round, so the check after the loop reads
        // the real file.
        const platform::FileHook failing([&](const fs::path& file, platform::FileStep step) {
            return file == KeyFile() && step == platform::FileStep::Read ? error
                                                                         : std::error_code();
        });
        const SaveKey::Lookup lookup = SaveKey::Get(Folder());
        EXPECT_EQ(lookup.key, std::nullopt);
        EXPECT_TRUE(lookup.unreadable);
        EXPECT_EQ(capture.Texts(LogLevel::Error),
                  Lines{"SaveKey: cannot read " + KeyFile().string() + " (" + error.message() +
                        "); left it as it is, and nothing is saved this run"});
    }
    EXPECT_EQ(platform::Files::ReadAll(KeyFile()), kKeyText);
    EXPECT_FALSE(fs::exists(fs::path(KeyFile()) += ".unreadable"));
}

// Another copy of the game makes its key between this one's look and its own write.
TEST_F(SaveKeyTest, TwoCopiesStartingAtOnceShareTheFirstCopysKey) {
    ScopedEnvironmentVariable setting("HEARTS_SAVE_KEY", nullptr);
    // Just before this copy commits its new key, the hook puts the other copy's key in place and
    // then lets the step go on. The commit must not overwrite that file, and the lookup must
    // return the key found there. A plain stream does the writing, so the hook does not set itself
    // off again.
    const platform::FileHook otherCopy([this](const fs::path& file, platform::FileStep step) {
        if (file == KeyFile() && step == platform::FileStep::Commit)
            std::ofstream(KeyFile(), std::ios::binary) << kKeyText;
        return std::error_code();
    });
    EXPECT_EQ(SaveKey::Get(Folder()).key, SaveKey::FromText(kKeyText));
    EXPECT_EQ(platform::Files::ReadAll(KeyFile()), kKeyText);
    EXPECT_TRUE(capture.AllTexts().empty());
}
