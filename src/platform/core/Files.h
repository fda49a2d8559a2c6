#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Whole-file reads and crash-safe writes for the small files the game keeps. Every
// write, flush to disk and close is checked; a call that answers false or nothing
// gives the system's reason in `error`. FileHook lets tests make any step fail.
namespace Files {
constexpr std::filesystem::perms kNewFilePermissions =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
    std::filesystem::perms::group_read | std::filesystem::perms::others_read;

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// The same; when there is nothing, `error` is no_such_file_or_directory for a missing
// file and otherwise why it cannot be read (a folder, no permission, an I/O error).
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::error_code& error);
// Writes a temporary file of its own beside the target (a fresh name each call, so
// concurrent saves never share one), flushes it to disk, renames it over the target
// and flushes the folder, so a crash leaves either the old or the new contents. A new
// file gets `permissions` (less the process's umask).
bool WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                     std::filesystem::perms permissions = kNewFilePermissions);
bool WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                     std::error_code& error,
                     std::filesystem::perms permissions = kNewFilePermissions);
// Makes the file, whole, unless one is there already (another copy of the game made it
// first): that one is never replaced, and the answer is false with file_exists.
bool CreateExclusively(const std::filesystem::path& path, std::string_view contents,
                       std::error_code& error, std::filesystem::perms permissions);
// Adds `contents` at the end of the file, made when missing, and flushes it to disk
// (and the folder, when the file is new) before answering.
bool AppendDurably(const std::filesystem::path& path, std::string_view contents,
                   std::error_code& error);
// Renames a file that cannot be read out of the way (path + suffix, or path + suffix +
// ".2", ".3", ... when that is taken), so the next save cannot overwrite what it held.
// Returns the new path; nothing, with `error` set, when it cannot be renamed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              std::string_view suffix, std::error_code& error);
}  // namespace Files

}  // namespace platform
