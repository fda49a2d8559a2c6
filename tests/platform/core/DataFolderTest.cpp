/*
 * Checks where the data folder is looked for: HEARTS_DATA_DIR first, then XDG_DATA_HOME, then
 * HOME, with the chosen folder created by the call itself. Scoped variables set up each case, and
 * the expected paths lie below the folder that HEARTS_DATA_DIR named when the fixture was built.
 */
#include "platform/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ScopedEnvironmentVariable.h"

namespace fs = std::filesystem;

class DataFolder : public testing::Test {
protected:
    // Everything here lives inside the test's own data folder.
    const fs::path root = std::getenv("HEARTS_DATA_DIR");
};

TEST_F(DataFolder, ExplicitFolderWinsAndIsCreated) {
    const fs::path wanted = root / "explicit" / "nested";
    ScopedEnvironmentVariable data("HEARTS_DATA_DIR", wanted.c_str());
    EXPECT_EQ(platform::DataFolder(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST_F(DataFolder, FallsBackToXdgDataHomeThenHome) {
    ScopedEnvironmentVariable data("HEARTS_DATA_DIR", nullptr);
    const fs::path xdg = root / "xdg";
    const fs::path home = root / "home";
    {
        ScopedEnvironmentVariable xdgData("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(platform::DataFolder(), xdg / "hearts");
        EXPECT_TRUE(fs::is_directory(xdg / "hearts"));
    }
    // An empty XDG_DATA_HOME counts as unset, so the search moves on to HOME.
    ScopedEnvironmentVariable xdgData("XDG_DATA_HOME", "");
    ScopedEnvironmentVariable homeDir("HOME", home.c_str());
    EXPECT_EQ(platform::DataFolder(), home / ".local" / "share" / "hearts");
    EXPECT_TRUE(fs::is_directory(home / ".local" / "share" / "hearts"));
}
