/*
 * Turns a resource name into a file under the assets folder and reads it. LoadText builds on
 * LoadBytes, which builds on Find, so each name passes the same check before the disk is touched.
 * Nothing is cached: the folder and the match are worked out again on every call. A refused or
 * unmatched name comes back as an empty optional.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// /proc/self/exe is Linux's link to the running binary. When it cannot be read the result is an
// empty path, which makes the caller's "assets" relative to the working directory.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

bool IsSafeName(std::string_view name) {
    // A system call would end the name at a NUL, so the file opened would differ from the name
    // checked. A backslash separates folders on Windows but is an ordinary character on Linux.
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    // "." and a trailing "/" are refused too: a name stands for one file.
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) {
        return part.empty() || part == "." || part == "..";
    });
}

// "name" stands for the file "name" itself, else the first "name.<ext>" of the
// folder in sorted order, as the engine's resource names carry no extension.
std::optional<std::filesystem::path> FindWithAnyExtension(const std::filesystem::path& wanted) {
    std::error_code error;
    if (std::filesystem::is_regular_file(wanted, error))
        return wanted;
    // For "ai/bot" the prefix is "bot.", so "bot.txt" and "bot.xml" match while "bot2.xml" does
    // not; the result is "bot.txt". Directory order is unspecified, hence the minimum rather than
    // the first hit. A missing folder sets the error and leaves no matches.
    const std::string prefix = wanted.filename().string() + ".";
    std::vector<std::filesystem::path> matches;
    for (std::filesystem::directory_iterator it(wanted.parent_path(), error), end;
         !error && it != end; it.increment(error)) {
        const std::string fileName = it->path().filename().string();
        if (fileName.size() > prefix.size() && fileName.starts_with(prefix) &&
            it->is_regular_file(error))
            matches.push_back(it->path());
    }
    if (matches.empty())
        return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::filesystem::path Resources::AssetsFolder() {
    const char* explicitDir = std::getenv("HEARTS_ASSETS_DIR");
    // A variable set to an empty string counts as unset.
    if (explicitDir != nullptr && *explicitDir != '\0')
        return explicitDir;
    const std::filesystem::path besideExecutable = ExecutableFolder() / "assets";
    std::error_code error;
    if (std::filesystem::is_directory(besideExecutable, error))
        return besideExecutable;
    return HEARTS_SOURCE_ASSETS_DIR;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Warning("Resources: refused the resource name '" + std::string(name) + "'");
        return std::nullopt;
    }
    return FindWithAnyExtension(AssetsFolder() / std::filesystem::path(name));
}

std::optional<std::string> Resources::LoadBytes(std::string_view name) {
    const std::optional<std::filesystem::path> path = Find(name);
    if (!path)
        return std::nullopt;
    return Files::ReadAll(*path);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::optional<std::string> text = LoadBytes(name);
    // Editors on some systems put a byte-order mark in front of UTF-8 text.
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    // Only the text path drops the mark; LoadBytes returns the file's bytes unchanged.
    if (text && text->starts_with(kUtf8Bom))
        text->erase(0, kUtf8Bom.size());
    return text;
}

}  // namespace platform
