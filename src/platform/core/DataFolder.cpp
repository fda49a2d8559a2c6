/*
 * Picks the game's data folder from the environment, falling back step by step to the temporary
 * directory, and creates it. DataFolder reads the environment again on each call and returns the
 * path even when creation fails, so a caller must still handle failing file access.
 */
#include "platform/core/DataFolder.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr const char* kGameName = "hearts";

std::filesystem::path ChooseDataFolder() {
    const char* explicitDir = std::getenv("HEARTS_DATA_DIR");
    if (explicitDir != nullptr && *explicitDir != '\0')
        return explicitDir;
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data the result is /data/hearts, while HEARTS_DATA_DIR is used as it
    // stands. A variable set to empty text counts as unset.
    if (xdgDataHome != nullptr && *xdgDataHome != '\0')
        return std::filesystem::path(xdgDataHome) / kGameName;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / kGameName;
    // No home at all (a bare service account): better a temporary folder than none.
    return std::filesystem::temp_directory_path() / kGameName;
}

}  // namespace

std::filesystem::path DataFolder() {
    const std::filesystem::path folder = ChooseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Log::Warning("DataFolder: cannot create " + folder.string() + " : " + error.message());
    return folder;
}

}  // namespace platform
