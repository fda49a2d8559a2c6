/*
 * Runs the file helpers on real files in the data folder and injects the failures a healthy disk
 * would not give. While a FileHook is in scope it is asked about the steps of a file operation; an
 * error code it returns makes that step fail, and an empty one lets it go on. The write tests look
 * at the result, at the contents left under the path and at whether a temporary file was left
 * behind.
 */
#include "platform/core/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/FileHook.h"

namespace fs = std::filesystem;
using platform::FileHook;
using platform::FileStep;
using platform::Files::ReadAll;
using platform::Files::WriteAtomically;

namespace {

// Shared by the hook and the checks, so a test can tell that the reported error is the injected
// one.
const std::error_code kIoError = std::make_error_code(std::errc::io_error);

// The temporary files left beside `path`.
std::vector<std::string> Temporaries(const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Matches by prefix, so a temporary is found whatever follows ".tmp" in its name.
        if (name.starts_with(path.filename().string() + ".tmp"))
            names.push_back(name);
    }
    return names;
}

// A hook that fails one step of the calls for `file` with an I/O error.
FileHook::Function FailAt(const fs::path& file, FileStep failing) {
    // Captures copies, because the hook runs after FailAt has returned and its parameters are
    // gone.
    return [file, failing](const fs::path& target, FileStep step) {
        return target == file && step == failing ? kIoError : std::error_code();
    };
}

}  // namespace

TEST(Files, WriteAtomicallyReplacesTheContentsAndLeavesNoTemporaryFile) {
    const fs::path path = platform::DataFolder() / "atomic.txt";
    ASSERT_TRUE(WriteAtomically(path, "a longer first version"));
    // The explicit length, 6 + 1 + 5 = 12, carries the text past its null byte. It is also shorter
    // than the first version, so leftover bytes of that would show.
    ASSERT_TRUE(WriteAtomically(path, std::string("second\0bytes", 12)));
    EXPECT_EQ(ReadAll(path), std::string("second\0bytes", 12));
    EXPECT_TRUE(Temporaries(path).empty());
}

TEST(Files, AFailedStepOfAWriteIsReportedAndKeepsTheOldContents) {
    const fs::path path = platform::DataFolder() / "kept.txt";
    for (const FileStep step :
         {FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_TRUE(WriteAtomically(path, "old"));
        // Lives until the end of this pass of the loop, so the write of "old" in the next pass
        // goes through unhindered.
        const FileHook hook(FailAt(path, step));
        std::error_code error;
        EXPECT_FALSE(WriteAtomically(path, "new", error));
        EXPECT_EQ(error, kIoError);
        EXPECT_EQ(ReadAll(path), "old");
        // A failed write must clean up after itself too.
        EXPECT_TRUE(Temporaries(path).empty());
    }
}

// Before the first save renames its temporary, a second one (another copy of the game)
// writes the same file: each must keep to its own temporary.
TEST(Files, ConcurrentSavesOfOneFileEachUseTheirOwnTemporary) {
    const fs::path path = platform::DataFolder() / "shared.txt";
    bool secondSaved = false;
    bool inSecond = false;
    const FileHook hook([&](const fs::path&, FileStep step) {
        // The nested write reaches Commit as well and calls this hook again; the flag stops it
        // from starting a third.
        if (step == FileStep::Commit && !inSecond) {
            inSecond = true;
            secondSaved = WriteAtomically(path, "second");
        }
        return std::error_code();
    });
    EXPECT_TRUE(WriteAtomically(path, "first"));
    EXPECT_TRUE(secondSaved);
    // The first save pauses at Commit, the second runs to its end and puts "second" in place, then
    // the first goes on and renames over it.
    EXPECT_EQ(ReadAll(path), "first") << "the first save renamed last";
    EXPECT_TRUE(Temporaries(path).empty());
}

TEST(Files, CreateExclusivelyNeverReplacesAFileThatIsThere) {
    const fs::path path = platform::DataFolder() / "once.txt";
    // The call refuses an existing file, so one left by an earlier run has to go first.
    fs::remove(path);
    std::error_code error;
    ASSERT_TRUE(platform::Files::CreateExclusively(path, "mine", error, fs::perms::owner_read));
    // The mask keeps the read, write and execute bits and drops the special ones.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read);
    EXPECT_FALSE(platform::Files::CreateExclusively(path, "theirs", error, fs::perms::owner_read));
    // The caller can tell a lost race from other failures by this code.
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(ReadAll(path), "mine");
    EXPECT_TRUE(Temporaries(path).empty());
}

TEST(Files, AppendDurablyAddsToTheEndAndReportsEveryFailedStep) {
    const fs::path path = platform::DataFolder() / "log.jsonl";
    fs::remove(path);
    std::error_code error;
    ASSERT_TRUE(platform::Files::AppendDurably(path, "one\n", error));
    ASSERT_TRUE(platform::Files::AppendDurably(path, "two\n", error));
    EXPECT_EQ(ReadAll(path), "one\ntwo\n");
    // Appending writes to the file itself, so there is no Commit step to fail here.
    for (const FileStep step : {FileStep::Write, FileStep::Sync, FileStep::Close}) {
        SCOPED_TRACE(static_cast<int>(step));
        const FileHook hook(FailAt(path, step));
        EXPECT_FALSE(platform::Files::AppendDurably(path, "three\n", error));
        EXPECT_EQ(error, kIoError);
    }
    // On Linux this device refuses every write for lack of space, which gives a real failure
    // beside the injected ones.
    EXPECT_FALSE(platform::Files::AppendDurably("/dev/full", "x", error));
    EXPECT_EQ(error, std::errc::no_space_on_device);
}

TEST(Files, ReadAllTellsAMissingFileFromOneThatCannotBeRead) {
    const fs::path path = platform::DataFolder() / "there.txt";
    ASSERT_TRUE(WriteAtomically(path, "x"));
    std::error_code error;
    EXPECT_EQ(ReadAll(platform::DataFolder() / "missing.txt", error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // A folder exists but cannot be read as a file, so its error must differ from that of a
    // missing one.
    EXPECT_EQ(ReadAll(platform::DataFolder(), error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);
    const FileHook hook(FailAt(path, FileStep::Read));
    EXPECT_EQ(ReadAll(path, error), std::nullopt);
    EXPECT_EQ(error, kIoError);
}

TEST(Files, WriteAtomicallyIntoAMissingFolderFails) {
    const fs::path path = platform::DataFolder() / "no-such-folder" / "file.txt";
    EXPECT_FALSE(WriteAtomically(path, "x"));
    // The write must not create the missing parent on its way to failing.
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

TEST(Files, ReadAllGivesNothingForMissingFilesAndFolders) {
    EXPECT_FALSE(ReadAll(platform::DataFolder() / "missing.txt").has_value());
    EXPECT_FALSE(ReadAll(platform::DataFolder()).has_value());
}

TEST(Files, WriteAtomicallyCreatesTheFileWithTheAskedPermissions) {
    const fs::path path = platform::DataFolder() / "secret.txt";
    // The permissions are asked for in the writing call itself, with no separate step to tighten
    // them afterwards.
    ASSERT_TRUE(WriteAtomically(path, "k", fs::perms::owner_read | fs::perms::owner_write));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, SetAsideNeverReplacesAFileSetAsideEarlier) {
    const fs::path path = platform::DataFolder() / "broken.txt";
    std::error_code error;
    ASSERT_TRUE(WriteAtomically(path, "first"));
    EXPECT_EQ(platform::Files::SetAside(path, ".unreadable", error),
              fs::path(path) += ".unreadable");
    ASSERT_TRUE(WriteAtomically(path, "second"));
    // The plain name is taken by now, so a number is added, beginning with 2.
    EXPECT_EQ(platform::Files::SetAside(path, ".unreadable", error),
              fs::path(path) += ".unreadable.2");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadAll(fs::path(path) += ".unreadable"), "first");
    EXPECT_EQ(ReadAll(fs::path(path) += ".unreadable.2"), "second");

    // Both files were moved and not copied, so a third call finds nothing under the path and
    // reports an error.
    EXPECT_EQ(platform::Files::SetAside(path, ".unreadable", error), std::nullopt) << "gone";
    EXPECT_TRUE(error);
}
