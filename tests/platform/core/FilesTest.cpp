#include "platform/core/Files.h"

#include <gtest/gtest.h>

#include "platform/core/DataFolder.h"

namespace fs = std::filesystem;
using platform::Files::ReadAll;
using platform::Files::WriteAtomically;

TEST(Files, WriteAtomicallyReplacesTheContentsAndLeavesNoTemporaryFile) {
    const fs::path path = platform::DataFolder() / "atomic.txt";
    ASSERT_TRUE(WriteAtomically(path, "a longer first version"));
    ASSERT_TRUE(WriteAtomically(path, std::string("second\0bytes", 12)));
    EXPECT_EQ(ReadAll(path), std::string("second\0bytes", 12));
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

TEST(Files, WriteAtomicallyIntoAMissingFolderFails) {
    const fs::path path = platform::DataFolder() / "no-such-folder" / "file.txt";
    EXPECT_FALSE(WriteAtomically(path, "x"));
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

TEST(Files, ReadAllGivesNothingForMissingFilesAndFolders) {
    EXPECT_FALSE(ReadAll(platform::DataFolder() / "missing.txt").has_value());
    EXPECT_FALSE(ReadAll(platform::DataFolder()).has_value());
}

TEST(Files, WriteAtomicallyCreatesTheFileWithTheAskedPermissions) {
    const fs::path path = platform::DataFolder() / "secret.txt";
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
    EXPECT_EQ(platform::Files::SetAside(path, ".unreadable", error),
              fs::path(path) += ".unreadable.2");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadAll(fs::path(path) += ".unreadable"), "first");
    EXPECT_EQ(ReadAll(fs::path(path) += ".unreadable.2"), "second");

    EXPECT_EQ(platform::Files::SetAside(path, ".unreadable", error), std::nullopt) << "gone";
    EXPECT_TRUE(error);
}
