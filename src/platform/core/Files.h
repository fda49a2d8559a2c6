#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe writes for the small files the game keeps.
namespace Files {
// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so a crash leaves either the old or the new contents. A new
// file gets `permissions` (less the process's umask).
bool WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                     std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_write |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
// Renames a file that cannot be read out of the way (path + suffix, or path + suffix +
// ".2", ".3", ... when that is taken), so the next save cannot overwrite what it held.
// Returns the new path; nothing, with `error` set, when it cannot be renamed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              std::string_view suffix, std::error_code& error);
}  // namespace Files

}  // namespace platform
