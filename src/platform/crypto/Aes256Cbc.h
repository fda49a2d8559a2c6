#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/crypto/Bytes.h"

namespace platform {

// AES with a 256-bit key in CBC mode with PKCS#7 padding, the same bytes that
// `openssl enc -aes-256-cbc -K <key hex> -iv <iv hex>` reads and writes.
// CBC carries no authentication: a wrong key or damaged data is only caught when
// the padding happens not to check out, so callers must validate what they get.
namespace Aes256Cbc {
inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kBlockSize = 16;
using Key = std::array<std::uint8_t, kKeySize>;
using Iv = std::array<std::uint8_t, kBlockSize>;

// The cipher text: always a whole number of blocks, one more than the plain text
// fills. Nothing only when OpenSSL fails (out of memory) or the text is over 1 GiB.
std::optional<Bytes> Encrypt(const Key& key, const Iv& iv, std::span<const std::uint8_t> plain);
// Nothing for cipher text that is empty, not whole blocks, or not correctly padded.
std::optional<Bytes> Decrypt(const Key& key, const Iv& iv, std::span<const std::uint8_t> cipher);
}  // namespace Aes256Cbc

}  // namespace platform
