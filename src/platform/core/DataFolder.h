#pragma once

#include <filesystem>

namespace platform {

// The folder for the game's own files (stored preferences, user data, downloads):
// $HEARTS_DATA_DIR when set, else $XDG_DATA_HOME/hearts, else ~/.local/share/hearts.
// Created when missing.
std::filesystem::path DataFolder();

}  // namespace platform
