#pragma once

#include <stdexcept>
#include <string>

namespace platform::bt {

// A tree file that cannot be used; what() reads "ai/pass.xml:12: what was wrong".
class TreeLoadError : public std::runtime_error {
public:
    // A line of 0 names the file alone ("ai/pass.xml: ...").
    TreeLoadError(const std::string& fileName, int line, const std::string& problem);

    int line() const { return _line; }

private:
    int _line;
};

}  // namespace platform::bt
