/*
 * Fills the span in pieces of at most INT_MAX bytes, because RAND_bytes takes an int length; the
 * first failing piece ends the fill, and an empty span succeeds.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace platform {

bool SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    constexpr std::size_t kMaxPerCall = INT_MAX;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kMaxPerCall) {
        const std::size_t count = std::min(kMaxPerCall, bytes.size() - offset);
        if (RAND_bytes(bytes.data() + offset, static_cast<int>(count)) != 1)
            return false;
    }
    return true;
}

}  // namespace platform
