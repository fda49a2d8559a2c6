#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Raw bytes handed to and from the cipher and the Base64 coder.
using Bytes = std::vector<std::uint8_t>;

}  // namespace platform
