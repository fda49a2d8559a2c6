#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace platform {

// The steps of Files' reads and writes where a test can step in.
enum class FileStep : int {
    Read = 0,
    Write = 1,
    Sync = 2,
    Close = 3,
    // Just before a finished temporary file takes the target's name.
    Commit = 4,
};

// A test seam in Files, for the failures a real disk gives only by bad luck: while a
// hook lives, each step of a read or write asks it first, naming the file the call was
// for (never its temporary), and fails with the error it returns. A hook may also act
// at that moment, as another copy of the game would. One hook at a time.
class FileHook {
public:
    using Function = std::function<std::error_code(const std::filesystem::path& file, FileStep)>;

    explicit FileHook(Function function);
    ~FileHook();
    FileHook(const FileHook&) = delete;
    FileHook& operator=(const FileHook&) = delete;

    // The live hook's answer for this step; no error when there is no hook.
    static std::error_code At(const std::filesystem::path& file, FileStep step);
};

}  // namespace platform
