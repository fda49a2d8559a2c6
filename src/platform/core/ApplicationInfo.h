#pragma once

#include <string>

namespace platform {

// What the build knows about itself.
class ApplicationInfo {
public:
    // The game's version, "major.minor.patch".
    static std::string Version();
    // The build number the build machine stamps in ("0" for local builds).
    static std::string BuildNumber();
};

}  // namespace platform
