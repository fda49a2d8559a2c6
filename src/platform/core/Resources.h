#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Read-only files shipped with the game, found by name under the assets folder:
// $HEARTS_ASSETS_DIR when set, else "assets" beside the executable, else the
// source tree's assets. A name may contain sub-folders ("ai/bot.xml") and may
// leave out the extension ("qualifieddecks" finds "qualifieddecks.txt").
// Names that are absolute or contain ".." are refused, so data from outside
// can never reach a file beyond the assets folder.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::string> LoadBytes(std::string_view name);

    // The file a name stands for, when it exists.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static std::filesystem::path AssetsFolder();
};

}  // namespace platform
