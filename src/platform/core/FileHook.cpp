/*
 * Holds one process-wide function: constructing a FileHook installs it, destroying the FileHook
 * clears it, and At asks it or reports no error.
 */
#include "platform/core/FileHook.h"

#include <utility>

namespace platform {

namespace {

FileHook::Function& Live() {
    static FileHook::Function live;
    return live;
}

}  // namespace

FileHook::FileHook(Function function) {
    Live() = std::move(function);
}

FileHook::~FileHook() {
    Live() = nullptr;
}

std::error_code FileHook::At(const std::filesystem::path& file, FileStep step) {
    return Live() ? Live()(file, step) : std::error_code();
}

}  // namespace platform
