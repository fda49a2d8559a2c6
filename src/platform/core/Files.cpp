/*
 * Reads and writes whole files through POSIX calls, asking FileHook before the main steps.
 * WriteAtomically and CreateExclusively share WriteTemporary, which puts the finished contents on
 * disk under a temporary name; they differ in how that name becomes the target, a rename that
 * replaces or a hard link that refuses to. Both then sync the folder so the new name lasts too.
 * AppendDurably writes straight into the target, and SetAside renames a file to a free name beside
 * it.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/core/FileHook.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Must come right after the failed call, since a later call may change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, const fs::path& file, std::string_view contents) {
    if (const std::error_code hooked = FileHook::At(file, FileStep::Write))
        return hooked;
    const char* data = contents.data();
    std::size_t left = contents.size();
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts at byte 4
    // with 6 left. Empty contents skip the loop and succeed.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return LastError();
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code Sync(int fd, const fs::path& file) {
    if (const std::error_code hooked = FileHook::At(file, FileStep::Sync))
        return hooked;
    return ::fsync(fd) == 0 ? std::error_code() : LastError();
}

// The descriptor is gone whatever the answer: a failed close can still mean lost data.
std::error_code Close(int fd, const fs::path& file) {
    // The hook's answer is held until after the real close; returning at once would leak the
    // descriptor.
    const std::error_code hooked = FileHook::At(file, FileStep::Close);
    const bool closed = ::close(fd) == 0;
    if (hooked)
        return hooked;
    return closed ? std::error_code() : LastError();
}

// Makes a new name or a rename in the folder survive a power loss too.
std::error_code SyncFolderOf(const fs::path& file) {
    // A bare name such as "save.dat" has no parent path, and its folder is the current one.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    // Passes the file and not the folder, so a hook sees a second Sync step for the same file
    // during one save.
    const std::error_code error = Sync(fd, file);
    ::close(fd);
    return error;
}

// Writes, flushes and closes a new temporary file beside `file`; its name holds the
// process and a count, so no other save, here or in another copy of the game, uses it.
std::optional<fs::path> WriteTemporary(const fs::path& file, std::string_view contents,
                                       fs::perms permissions, std::error_code& error) {
    static unsigned count = 0;
    fs::path temporary;
    int fd = -1;
    while (fd < 0) {
        temporary = file;
        // For "prefs" in process 4242 the first name is "prefs.tmp.4242.1". It stays in the
        // target's folder, and so normally on the same file system, which rename and link need.
        temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++count);
        // O_EXCL makes open fail on an existing name instead of reusing that file. The mode is
        // still narrowed by the process's umask.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    static_cast<mode_t>(permissions));
        // Left behind by a crashed process that had the same id: take the next name.
        if (fd < 0 && errno != EEXIST) {
            error = LastError();
            return std::nullopt;
        }
    }
    error = WriteAll(fd, file, contents);
    if (!error)
        error = Sync(fd, file);
    // Closed even after a failed write or sync, and the earlier error is the one reported.
    const std::error_code closeError = Close(fd, file);
    if (!error)
        error = closeError;
    if (error) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    std::error_code error;
    return ReadAll(path, error);
}

std::optional<std::string> Files::ReadAll(const fs::path& path, std::error_code& error) {
    error = FileHook::At(path, FileStep::Read);
    if (error)
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat status {};
    // On Linux a folder can be opened read-only, so the type is checked here to report it as a
    // folder before any read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                        : std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return std::nullopt;
    }
    std::string contents;
    char buffer[1 << 16];
    // Reads until the end is reached and does not rely on the size from fstat, which for sysfs
    // files is not the length of their text.
    for (;;) {
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            error = LastError();
            ::close(fd);
            return std::nullopt;
        }
        if (read == 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(fd);
    return contents;
}

bool Files::WriteAtomically(const fs::path& path, std::string_view contents,
                            fs::perms permissions) {
    std::error_code error;
    return WriteAtomically(path, contents, error, permissions);
}

bool Files::WriteAtomically(const fs::path& path, std::string_view contents, std::error_code& error,
                            fs::perms permissions) {
    const std::optional<fs::path> temporary = WriteTemporary(path, contents, permissions, error);
    if (!temporary)
        return false;
    error = FileHook::At(path, FileStep::Commit);
    // rename swaps the name in one step, so another reader finds either the old contents or the
    // new, not a mixture.
    if (!error && std::rename(temporary->c_str(), path.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(temporary->c_str());
        return false;
    }
    // A failure here returns false although the new contents already stand under the target's
    // name; only their lasting through a power loss is unconfirmed.
    error = SyncFolderOf(path);
    return !error;
}

bool Files::CreateExclusively(const fs::path& path, std::string_view contents,
                              std::error_code& error, fs::perms permissions) {
    const std::optional<fs::path> temporary = WriteTemporary(path, contents, permissions, error);
    if (!temporary)
        return false;
    // A hard link never replaces a file, and the name appears with the whole contents,
    // so a copy of the game that finds the file finds all of it.
    error = FileHook::At(path, FileStep::Commit);
    // link fails with EEXIST when the target exists. The temporary name is dropped in either case;
    // after a successful link the contents live on under the target's name.
    if (!error && ::link(temporary->c_str(), path.c_str()) != 0)
        error = LastError();
    ::unlink(temporary->c_str());
    if (!error)
        error = SyncFolderOf(path);
    return !error;
}

bool Files::AppendDurably(const fs::path& path, std::string_view contents, std::error_code& error) {
    std::error_code missing;
    // Asked before open, because O_CREAT makes the file and the difference could not be seen
    // afterwards.
    const bool created = !fs::exists(path, missing);
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                          static_cast<mode_t>(kNewFilePermissions));
    if (fd < 0) {
        error = LastError();
        return false;
    }
    error = WriteAll(fd, path, contents);
    if (!error)
        error = Sync(fd, path);
    const std::error_code closeError = Close(fd, path);
    if (!error)
        error = closeError;
    // Only a new file adds a name to the folder; for an existing one, syncing the file itself is
    // enough.
    if (!error && created)
        error = SyncFolderOf(path);
    return !error;
}

std::optional<fs::path> Files::SetAside(const fs::path& path, std::string_view suffix,
                                        std::error_code& error) {
    constexpr int kMaxNumber = 1000;
    // With the suffix ".bad", "save" is tried as "save.bad", then "save.bad.2", and so on up to
    // "save.bad.1000".
    for (int number = 1; number <= kMaxNumber; ++number) {
        fs::path aside = path;
        aside += suffix;
        if (number > 1)
            aside += "." + std::to_string(number);
        // A taken name must be skipped, since rename would silently replace the file that holds
        // it.
        if (fs::exists(aside, error) || error)
            continue;
        fs::rename(path, aside, error);
        if (error)
            return std::nullopt;
        return aside;
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

}  // namespace platform
