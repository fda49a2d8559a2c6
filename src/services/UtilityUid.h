#pragma once

#include <string>

#include "platform/core/Guid.h"

// Identifiers for things the game creates at run time.
namespace Utility {

// "No identifier": the all-zero GUID.
inline constexpr platform::Guid kINVALID_UID{};

inline platform::Guid GetNewUID() {
    return platform::Guid::NewGuid();
}

inline std::string GetNewUIDString() {
    return GetNewUID().ToString();
}

}  // namespace Utility
