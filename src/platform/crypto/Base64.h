#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding), one line.
namespace Base64 {
std::string Encode(std::span<const std::uint8_t> bytes);
// Strict: the text must be exactly what Encode writes. Nothing for a length that is
// not a multiple of four, a character outside the alphabet (whitespace and line
// breaks included), misplaced padding, or unused bits that are not zero.
std::optional<Bytes> Decode(std::string_view text);
}  // namespace Base64

}  // namespace platform
