/*
 * Runs the save system on real files in the data folder and checks what is loaded, when it is
 * written and what happens to files that cannot be read. The fixture empties the folder and
 * supplies a known key. The usual path is to create a manager, load, change a flag and run a
 * frame, which does the writing; a relaunch then destroys the manager and loads again to show what
 * really reached the disk. Writes are counted by their log line, so debug logging has to stay on.
 * Disk errors are injected through a file hook that lives for one block.
 */
#include "services/UserDataManager.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/FileHook.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ScopedEnvironmentVariable.h"
#include "platform/crypto/Base64.h"
#include "services/GlobalSettings.h"
#include "services/SaveKey.h"
#include "support/SceneTest.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Files::ReadAll;
using platform::Files::WriteAtomically;
using Lines = std::vector<std::string>;

namespace {

// The key the fixture hands to the game. The other key below serves to make files that the game
// cannot open.
constexpr const char* kTestKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* kOtherKey = "HxwdHhscGRgXFhUUExIREA8ODQwLCgkIBwYFBAMCAQA=";
// The complete text of a save with one flag set. Entries are parted by " ;;; " and the key, value
// and type of an entry by " ::: "; the format version is an entry of its own.
constexpr const char* kInitialTrue =
    "key_local_ftuecompleted_Initial ::: True ::: System.Boolean ;;; saveFormatVersion ::: 1 ::: "
    "System.Int32";
// Writes() finds finished saves by this text, so it must match the manager's log line exactly.
constexpr const char* kSavedPrefix = "VANTOR :: UserData :: SaveLocalSave - saved UserData : ";

// Makes the contents of an encrypted save without going through the manager. Both results are
// dereferenced unchecked, so the key text has to be a valid one.
std::string EncryptedWith(const char* keyText, std::string_view plain) {
    return *Utility_Crypto_Encryptor(*SaveKey::FromText(keyText)).Encrypt(plain);
}

class UserDataManagerTest : public testsupport::SceneTest {
protected:
    // The key setting and the log capture are members and already in place here. Emptying the
    // folder makes each test begin as a fresh install.
    UserDataManagerTest() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        RemoveSaveFiles();
    }
    // Puts the switches back and empties the folder, since both would otherwise reach into the
    // next test.
    ~UserDataManagerTest() override {
        UserDataManager::DEBUG_USERDATA_ENCRYPTION.enableDebug = false;
        GlobalSettings::RestoreShippingValues();
        RemoveSaveFiles();
    }

    // Removes everything in the folder and not just the two save files: a key file, set-aside
    // copies and subfolders go too.
    static void RemoveSaveFiles() {
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            fs::remove_all(entry.path());
    }
    static fs::path Folder() { return platform::DataFolder(); }
    static fs::path Plain() { return Folder() / "PlayerPrefs.txt"; }
    static fs::path Secure() { return Folder() / "AdvancedPlayerPrefs.txt"; }
    // Appends to the file name, giving "PlayerPrefs.txt.unreadable"; operator/ would make a path
    // below the file instead.
    static fs::path Aside(const fs::path& path) { return fs::path(path) += ".unreadable"; }

    // Leaves the load to the caller, for the tests that look at the state before it.
    UserDataManager& Create() {
        return scene.CreateGameObject("UserDataManager").AddComponent<UserDataManager>();
    }
    UserDataManager& Launch() {
        UserDataManager& manager = Create();
        manager.LoadLocalSave();
        return manager;
    }
    // What the next run of the game sees.
    UserDataManager& Relaunch() {
        if (UserDataManager* manager = UserDataManager::Instance())
            platform::Destroy(manager->gameObject());
        // Gives the old manager a frame to go away, so that the new one is not treated as an extra
        // instance.
        app.Tick(0.1f);
        return Launch();
    }
    // Needs a living manager. Fetch the data anew after a relaunch, since a reference kept from
    // before would point into the destroyed one.
    UserData& Data() { return *UserDataManager::UserDataInstance(); }
    // Counts over the whole test: a relaunch does not set it back to zero.
    long Writes() const {
        const Lines lines = capture.AllTexts();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with(kSavedPrefix);
        });
    }
    // Expects a file that exists and opens with kTestKey; each step is dereferenced unchecked.
    std::string DecryptedSecure() const {
        return *Utility_Crypto_Encryptor(*SaveKey::FromText(kTestKey))
                    .Decrypt(*ReadAll(Secure()))
                    .plain;
    }

    // With this setting the game needs no key file. Tests about "save.key" hide it with a null
    // value of their own.
    ScopedEnvironmentVariable keySetting{"HEARTS_SAVE_KEY", kTestKey};
    LogCapture capture;
};

}  // namespace

// Creating the manager does not load; LoadLocalSave does. Finding no file still counts as a
// finished load.
TEST_F(UserDataManagerTest, AFreshInstallStartsFromDefaults) {
    UserDataManager& manager = Create();
    EXPECT_FALSE(manager.StartedInitialLoad());
    manager.LoadLocalSave();
    EXPECT_TRUE(manager.FinishedInitialLoad());
    EXPECT_FALSE(Data().completedFTUI_Initial());
    EXPECT_FALSE(Data().completedFTUI_FirstTimerHits30Seconds());
    const Lines lines = capture.AllTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "VANTOR :: UserData :: LoadLocalSave : file exists : NONE"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "VANTOR :: UserData :: Loaded UserData ... NO serializedUserData FOUND"),
              lines.end());
    // Defaults are not a change, so the frame after the load must not create a file.
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(fs::exists(Secure()) || fs::exists(Plain()));
}

// A setter marks the data dirty and asks for a save, and the next frame serves all requests
// together. Setting a flag to the value it already has asks for nothing.
TEST_F(UserDataManagerTest, TheChangesOfOneFrameMakeOneWrite) {
    Launch();
    Data().SetCompletedFTUI_Initial(true);
    Data().SetCompletedFTUI_FirstTwoOfClubs(true);
    Data().SetCompletedFTUI_FirstTimeHeartTaken(true);
    EXPECT_EQ(Writes(), 0) << "setters only ask";
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 1);
    app.Tick(0.1f);
    Data().SetCompletedFTUI_Initial(true);
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 1) << "nothing changed since";
    EXPECT_FALSE(Data().userDataDirty());

    Relaunch();
    EXPECT_TRUE(Data().completedFTUI_Initial());
    EXPECT_TRUE(Data().completedFTUI_FirstTwoOfClubs());
    EXPECT_TRUE(Data().completedFTUI_FirstTimeHeartTaken());
    EXPECT_FALSE(Data().completedFTUI_FirstTimeQueenTaken());
}

// A write before the load would replace the file before its contents were known, so SaveLocalSave
// turns back in state eInitial and the request stays open. The load then fills in what the file
// holds without undoing the flag set earlier, and the next frame writes both.
TEST_F(UserDataManagerTest, ASaveAskedForBeforeTheLoadIsWrittenOnTheFrameAfterIt) {
    ASSERT_TRUE(WriteAtomically(Plain(), kInitialTrue));
    UserDataManager& manager = Create();
    Data().SetCompletedFTUI_FirstTimeGoldenPlayer(true);
    app.Tick(0.1f);
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info,
        "VANTOR :: UserData :: SaveLocalSave - saving UserData bailout ... state : eInitial"));
    manager.LoadLocalSave();
    EXPECT_TRUE(Data().completedFTUI_Initial()) << "from the file";
    EXPECT_TRUE(Data().completedFTUI_FirstTimeGoldenPlayer()) << "set before the load";
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 1);

    Relaunch();
    EXPECT_TRUE(Data().completedFTUI_Initial());
    EXPECT_TRUE(Data().completedFTUI_FirstTimeGoldenPlayer());
}

TEST_F(UserDataManagerTest, TheSavedFileIsTheOneLineText) {
    GlobalSettings::ENCRYPT_SAVE_DATA = false;
    Launch();
    Data().SetCompletedFTUI_Initial(true);
    app.Tick(0.1f);
    // The comparison is exact, so the file holds the entries and no line break at the end.
    EXPECT_EQ(ReadAll(Plain()), kInitialTrue);

    GlobalSettings::ENCRYPT_SAVE_DATA = true;
    // Setting the flag to true alone would be no change and cause no save. Going through false
    // marks the data dirty while the final contents stay the same text.
    Data().SetCompletedFTUI_Initial(false);
    Data().SetCompletedFTUI_Initial(true);
    app.Tick(0.1f);
    EXPECT_EQ(DecryptedSecure(), kInitialTrue);
}

TEST_F(UserDataManagerTest, EachSaveWritesItsFileAndRemovesTheOther) {
    // Switches from encrypted to plain and back, so each form once has to remove the file left by
    // the other.
    for (const bool encrypt : {true, false, true}) {
        SCOPED_TRACE(encrypt);
        GlobalSettings::ENCRYPT_SAVE_DATA = encrypt;
        Launch();
        // Turning the loaded value over makes a change in each round: the flag is saved as true,
        // then false, then true.
        Data().SetCompletedFTUI_FirstTimeRankBonus(!Data().completedFTUI_FirstTimeRankBonus());
        const bool saved = Data().completedFTUI_FirstTimeRankBonus();
        app.Tick(0.1f);
        EXPECT_EQ(fs::exists(Secure()), encrypt);
        EXPECT_EQ(fs::exists(Plain()), !encrypt);
        // Writing goes through a ".tmp" file that is renamed into place, and none may be left
        // over.
        EXPECT_FALSE(fs::exists(Secure().string() + ".tmp") ||
                     fs::exists(Plain().string() + ".tmp"));
        Relaunch();
        EXPECT_EQ(Data().completedFTUI_FirstTimeRankBonus(), saved);
        // The next round launches a manager of its own, so this one has to be gone by then.
        platform::Destroy(UserDataManager::Instance()->gameObject());
        app.Tick(0.1f);
    }
}

// Both files are left when a save stops between its rename and deleting the other one.
TEST_F(UserDataManagerTest, WhenBothFilesExistTheNewerIsLoadedAndTheEncryptedOnATie) {
    const struct {
        const char* name;
        // Age of the plain file relative to the encrypted one: 1 makes it a second newer, -1 a
        // second older, and 0 makes both equal.
        int plainSecondsLater;
        bool plainLoaded;
    } rows[] = {{"plain newer", 1, true}, {"encrypted newer", -1, false}, {"same time", 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each file sets a different flag, so the flag found after loading tells which file was
        // read, and that the two were not merged.
        ASSERT_TRUE(WriteAtomically(Secure(), EncryptedWith(kTestKey, kInitialTrue)));
        ASSERT_TRUE(WriteAtomically(Plain(),
                                    "key_local_ftuecompleted_FirstTimeRankBonus ::: True ::: "
                                    "System.Boolean"));
        // The times are set by hand, because two writes in a row may land on the same or on
        // different clock ticks.
        const fs::file_time_type secureTime = fs::last_write_time(Secure());
        fs::last_write_time(Plain(), secureTime + std::chrono::seconds(row.plainSecondsLater));
        Relaunch();
        EXPECT_EQ(Data().completedFTUI_FirstTimeRankBonus(), row.plainLoaded);
        EXPECT_EQ(Data().completedFTUI_Initial(), !row.plainLoaded);
    }
}

// Permission denied or a failing disk on the key says nothing about the save it opens.
TEST_F(UserDataManagerTest, AKeyThatCannotBeReadLeavesTheSaveAloneAndSavesNothing) {
    // Hides the fixture's key so that the game has to read "save.key".
    ScopedEnvironmentVariable noSetting("HEARTS_SAVE_KEY", nullptr);
    ASSERT_TRUE(WriteAtomically(Folder() / "save.key", kTestKey));
    const std::string saved = EncryptedWith(kTestKey, kInitialTrue);
    ASSERT_TRUE(WriteAtomically(Secure(), saved));
    {
        // Fails the reading of the key file and nothing else. The hook ends with this block, so
        // the relaunch further down finds a working disk.
        const platform::FileHook failing([](const fs::path& file, platform::FileStep step) {
            return file.filename() == "save.key" && step == platform::FileStep::Read
                       ? std::make_error_code(std::errc::io_error)
                       : std::error_code();
        });
        Launch();
        Data().SetCompletedFTUI_FirstTwoOfClubs(true);
        app.Tick(0.1f);
        // Quitting normally writes at once, and even that must not happen while the key is
        // unknown.
        UserDataManager::Instance()->OnApplicationQuit();
    }
    // The save is bytewise the same, with no plain file beside it and no copy set aside: the
    // failure concerns the key, not the save.
    EXPECT_EQ(ReadAll(Secure()), saved);
    EXPECT_FALSE(fs::exists(Plain()));
    EXPECT_FALSE(fs::exists(Aside(Secure())));
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
    Relaunch();
    EXPECT_TRUE(Data().completedFTUI_Initial()) << "the next run reads the key and the save";
}

// The texts contain both separators, backslashes and a non-ASCII character, so they come back
// unchanged only if saving escapes what loading splits on. The backslash at the end is the hard
// case, since it stands right before a separator.
TEST_F(UserDataManagerTest, SeparatorsAndBackslashesSurviveASaveInEitherForm) {
    const std::string key = "k ;;; \\ ::: \u2665";
    const std::string value = "\\;;;:::\\\\ ;;; ::: end\\";
    for (const bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt);
        GlobalSettings::ENCRYPT_SAVE_DATA = encrypt;
        Launch();
        // The ending "e" or "p" makes the value differ between the rounds, so the second one
        // counts as a change and cannot pass on the text of the first.
        Data().SaveIfChanged(Data().SetString(key, value + (encrypt ? "e" : "p"), true));
        app.Tick(0.1f);
        Relaunch();
        EXPECT_EQ(Data().GetString(key, ""), value + (encrypt ? "e" : "p"));
        platform::Destroy(UserDataManager::Instance()->gameObject());
        app.Tick(0.1f);
    }
}

// Covers the break after plain text, after the Base64 text, and inside the encrypted text. None of
// them may count as damage, hence the check for no warnings.
TEST_F(UserDataManagerTest, AFinalLineBreakIsIgnored) {
    const std::pair<fs::path, std::string> files[] = {
        {Plain(), std::string(kInitialTrue) + "\n"},
        {Plain(), std::string(kInitialTrue) + "\r\n"},
        {Secure(), EncryptedWith(kTestKey, kInitialTrue) + "\r\n"},
        {Secure(), EncryptedWith(kTestKey, std::string(kInitialTrue) + "\n")},
    };
    for (const auto& [path, contents] : files) {
        SCOPED_TRACE(contents);
        // Without this the files of the row before would still be there and could be loaded
        // instead.
        RemoveSaveFiles();
        ASSERT_TRUE(WriteAtomically(path, contents));
        Launch();
        EXPECT_TRUE(Data().completedFTUI_Initial());
        EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
        platform::Destroy(UserDataManager::Instance()->gameObject());
        app.Tick(0.1f);
    }
}

namespace {

using testsupport::PrintTo;

// A file that cannot be loaded, and the reason expected in the warning about it.
struct UnreadableRow {
    const char* name;
    bool encrypted;
    std::string contents;
    std::string problem;
    // Parsing's own warning, for text that decrypts (or is plain) but is no user data.
    bool parsed = false;
};

// Four characters are one Base64 group, so the rest is still valid Base64 but up to three bytes
// shorter, and no longer whole 16-byte blocks. The text must have at least four characters, or the
// size would wrap around.
std::string CutShort(std::string text) {
    text.resize(text.size() - 4);
    return text;
}

// The encrypted rows follow the steps of reading: Base64, minimum length, whole blocks, padding,
// and finally the entries themselves. Each must name the step that failed.
const UnreadableRow kUnreadableRows[] = {
    {"NotBase64", true, "key_local_ftuecompleted_Initial ::: True ::: System.Boolean",
     "it is not Base64 text"},
    {"BelowOneBlock", true,
     "AAECAwQFBgcICQoLDA0ODw==", "Not a valid encrypted string (Parameter 'encrypted')"},
    {"CutShort", true, CutShort(EncryptedWith(kTestKey, kInitialTrue)),
     "the cipher text is not whole 16-byte blocks (cut short?)"},
    {"AnotherKey", true, EncryptedWith(kOtherKey, kInitialTrue),
     "its padding is wrong: another key, or damaged data"},
    {"NoUserDataInside", true, EncryptedWith(kTestKey, "just some words"),
     "it decrypts to no user data: another key, or damaged data", true},
    {"PlainGarbage", false, "\x01\x02 not user data \xff", "it holds no user data", true},
};

class UserDataManagerUnreadable : public UserDataManagerTest,
                                  public testing::WithParamInterface<UnreadableRow> {};

}  // namespace

// An unreadable file is moved aside and the load still finishes, with defaults. The game must then
// be able to save as usual, without touching the copy.
TEST_P(UserDataManagerUnreadable, IsSetAsideAndTheLoadEndsWithDefaults) {
    const UnreadableRow& row = GetParam();
    const fs::path path = row.encrypted ? Secure() : Plain();
    ASSERT_TRUE(WriteAtomically(path, row.contents));
    UserDataManager& manager = Launch();
    EXPECT_TRUE(manager.FinishedInitialLoad());
    EXPECT_FALSE(Data().completedFTUI_Initial());
    Lines warnings;
    // Parsing complains before the manager does, and the order of the warnings is compared.
    if (row.parsed)
        warnings.push_back("PlayerPrefs::Deserialize() parameterContent has 1 elements");
    warnings.push_back("UserData :: cannot load " + path.string() + ": " + row.problem +
                       "; kept it as " + Aside(path).string());
    EXPECT_EQ(capture.Texts(LogLevel::Warning), warnings);

    Data().SetCompletedFTUI_FirstTimeQueenTaken(true);
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(ReadAll(Aside(path)), row.contents) << "the save did not touch it";
    Relaunch();
    EXPECT_TRUE(Data().completedFTUI_FirstTimeQueenTaken());
}

INSTANTIATE_TEST_SUITE_P(Rows, UserDataManagerUnreadable, testing::ValuesIn(kUnreadableRows),
                         [](const testing::TestParamInfo<UnreadableRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UserDataManagerTest, AnUnreadableEncryptedFileFallsBackToThePlainOne) {
    ASSERT_TRUE(WriteAtomically(Secure(), EncryptedWith(kOtherKey, "x ::: 1 ::: System.Int32")));
    ASSERT_TRUE(WriteAtomically(Plain(), kInitialTrue));
    // Makes the encrypted file the newer one, so it is tried first. Written in this order, the
    // plain file could otherwise count as newer and the fallback would not be reached.
    fs::last_write_time(Plain(), fs::last_write_time(Secure()) - std::chrono::seconds(1));
    Launch();
    EXPECT_TRUE(Data().completedFTUI_Initial());
    EXPECT_TRUE(fs::exists(Aside(Secure())));
}

// Without a key setting the game keeps a key in "save.key". The second run must read that same
// key; with a new one the save would be unreadable and a warning would appear.
TEST_F(UserDataManagerTest, SavesStayReadableAcrossRunsWithTheInstallationKey) {
    ScopedEnvironmentVariable noSetting("HEARTS_SAVE_KEY", nullptr);
    Launch();
    Data().SetCompletedFTUI_FirstTimeOpponentReceivesQueen(true);
    app.Tick(0.1f);
    EXPECT_TRUE(fs::exists(Folder() / "save.key"));
    Relaunch();
    EXPECT_TRUE(Data().completedFTUI_FirstTimeOpponentReceivesQueen());
    EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
}

// Until the new file is in place, the old one is the only save there is.
TEST_F(UserDataManagerTest, AFailedWriteKeepsTheOtherFileAndTheChange) {
    ASSERT_TRUE(WriteAtomically(Plain(), kInitialTrue));
    Launch();
    {
        // Fails just the write step of the encrypted file, as a full disk would. Other files and
        // steps work as usual.
        const platform::FileHook full([this](const fs::path& file, platform::FileStep step) {
            return file == Secure() && step == platform::FileStep::Write
                       ? std::make_error_code(std::errc::no_space_on_device)
                       : std::error_code();
        });
        Data().SetCompletedFTUI_FirstTwoOfClubs(true);
        app.Tick(0.1f);
        EXPECT_EQ(
            capture.Texts(LogLevel::Warning),
            Lines{"SaveLocalSave opening file for writing failed: " + Secure().string() + " (" +
                  std::make_error_code(std::errc::no_space_on_device).message() + ")"});
        // The old file is deleted after the new one is in place, so a failed write leaves it
        // whole.
        EXPECT_EQ(ReadAll(Plain()), kInitialTrue);
        // The data stays dirty, so the change is not lost, but the request itself is used up. The
        // next frame does not try again; the change waits for another reason to save.
        EXPECT_TRUE(Data().userDataDirty());
        app.Tick(0.1f);
        EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u) << "no retry every frame";
    }
    // The hook is gone by now. Going to the background saves what is still dirty, and this time
    // the plain file is removed.
    UserDataManager::Instance()->OnApplicationPause(true);
    EXPECT_FALSE(fs::exists(Plain()));
    Relaunch();
    EXPECT_TRUE(Data().completedFTUI_Initial());
    EXPECT_TRUE(Data().completedFTUI_FirstTwoOfClubs());
}

// No frame runs between these calls and the counts, because the system may stop the game before
// another one comes.
TEST_F(UserDataManagerTest, BackgroundingAndQuittingSaveAtOnce) {
    UserDataManager& manager = Launch();
    Data().SetCompletedFTUI_FirstTimeHeartTaken(true);
    manager.OnApplicationPause(true);
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info,
                                 "VANTOR :: UserData :: Backgrounding. Call SaveLocalSave"));
    Data().SetCompletedFTUI_FirstTimeQueenTaken(true);
    manager.OnApplicationPause(false);
    EXPECT_EQ(Writes(), 1) << "coming back does not save";
    manager.OnApplicationQuit();
    EXPECT_EQ(Writes(), 2);
    // The setters' requests were still open, but the direct saves have served them, so the frame
    // writes nothing more.
    app.Tick(0.1f);
    EXPECT_EQ(Writes(), 2) << "the request was served";
    manager.SaveLocalSave();
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info,
        "VANTOR :: UserData :: SaveLocalSave - Abandon saving UserData ... not dirty"));
}

// The first manager keeps its place, and the shared user data remains the first one's, not the
// extra's.
TEST_F(UserDataManagerTest, ASecondManagerWarnsAndGoes) {
    UserDataManager& first = Launch();
    Create();
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"UserDataManager recreation attempt",
                     "destroying extra instance of UserDataManager"}));
    EXPECT_EQ(UserDataManager::Instance(), &first);
    EXPECT_EQ(UserDataManager::UserDataInstance(), &first.theUserData());
}

TEST_F(UserDataManagerTest, TheEncryptionSelfTestLogsEachStepButNeverTheKey) {
    UserDataManager::DEBUG_USERDATA_ENCRYPTION.enableDebug = true;
    Launch();
    Data().SetCompletedFTUI_Initial(true);
    app.Tick(0.1f);
    Lines selfTest;
    for (const std::string& line : capture.AllTexts()) {
        // Looks at each captured line, not just those of the self-test.
        EXPECT_EQ(line.find(kTestKey), std::string::npos) << line;
        if (line.starts_with("VANTOR :: UserDataEncryption :: "))
            selfTest.push_back(line.substr(32, 7));
    }
    EXPECT_EQ(selfTest, (Lines{"IN   : ", "OUT1 : ", "OUT2 : ", "RET  : "}));
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info, std::string("VANTOR :: UserDataEncryption :: IN   : ") + kInitialTrue));
    // RET repeats the text of IN, which shows that encrypting and decrypting gave back what went
    // in.
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info, std::string("VANTOR :: UserDataEncryption :: RET  : ") + kInitialTrue));
}
