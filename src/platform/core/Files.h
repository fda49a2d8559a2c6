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
// over the target, so a crash leaves either the old or the new contents.
bool WriteAtomically(const std::filesystem::path& path, std::string_view contents);
}  // namespace Files

}  // namespace platform
