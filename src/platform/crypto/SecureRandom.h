#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Unpredictable bytes from the operating system's generator (through OpenSSL), for
// keys and initialisation vectors. platform::Random is the game's generator and is
// not fit for these.
namespace SecureRandom {
// False, leaving the bytes unspecified, when the generator cannot be seeded.
[[nodiscard]] bool Fill(std::span<std::uint8_t> bytes);
}  // namespace SecureRandom

}  // namespace platform
