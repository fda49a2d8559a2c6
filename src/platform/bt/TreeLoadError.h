#pragma once

#include <stdexcept>
#include <string>

namespace platform::bt {

// A tree file that cannot be used; what() reads "ai/guard.xml:12: what was wrong".
class TreeLoadError : public std::runtime_error {
public:
    // A line of 0 names the file alone ("ai/guard.xml: ...").
    TreeLoadError(const std::string& fileName, int line, const std::string& problem);
};

}  // namespace platform::bt
