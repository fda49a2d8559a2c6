#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace platform {

namespace {

bool WriteAllAndSync(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

// Makes a rename in the folder survive a power loss too; best effort.
void SyncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return contents;
}

bool Files::WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                            std::filesystem::perms permissions) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          static_cast<mode_t>(permissions));
    if (fd < 0)
        return false;
    const bool written = WriteAllAndSync(fd, contents);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::optional<std::filesystem::path> Files::SetAside(const std::filesystem::path& path,
                                                     std::string_view suffix,
                                                     std::error_code& error) {
    constexpr int kMaxNumber = 1000;
    for (int number = 1; number <= kMaxNumber; ++number) {
        std::filesystem::path aside = path;
        aside += suffix;
        if (number > 1)
            aside += "." + std::to_string(number);
        if (std::filesystem::exists(aside, error) || error)
            continue;
        std::filesystem::rename(path, aside, error);
        if (error)
            return std::nullopt;
        return aside;
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

}  // namespace platform
