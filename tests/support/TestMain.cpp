// Every test process gets a fresh, empty data folder and the source tree's
// assets, so no test reads or writes the player's real files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hearts-test-XXXXXX").string();
    const char* dataDir = mkdtemp(pattern.data());
    if (dataDir == nullptr)
        return 2;
    setenv("HEARTS_DATA_DIR", dataDir, 1);
    setenv("HEARTS_ASSETS_DIR", HEARTS_SOURCE_ASSETS_DIR, 0);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return result;
}
