/*
 * Returns the version and build number fixed when the program is compiled.
 */
#include "platform/core/ApplicationInfo.h"

namespace platform {

std::string ApplicationInfo::Version() {
    return HEARTS_APP_VERSION;
}

std::string ApplicationInfo::BuildNumber() {
    return HEARTS_BUILD_NUMBER;
}

}  // namespace platform
