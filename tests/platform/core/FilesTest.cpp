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
