/*
 * Builds the whole message before the base class is constructed; a line of zero or less leaves out
 * the number.
 */
#include "platform/bt/TreeLoadError.h"

namespace platform::bt {
namespace {

std::string Where(const std::string& fileName, int line) {
    return line > 0 ? fileName + ":" + std::to_string(line) : fileName;
}

}  // namespace

TreeLoadError::TreeLoadError(const std::string& fileName, int line, const std::string& problem)
    : std::runtime_error(Where(fileName, line) + ": " + problem) {}

}  // namespace platform::bt
