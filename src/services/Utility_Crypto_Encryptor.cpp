/*
 * Turns text into one Base64 string and back, with the initialisation vector stored in front of
 * the cipher text so that decryption needs only the key. Encrypt gets a vector, encrypts, joins
 * the two and encodes the result. Decrypt undoes these steps in reverse order and stops at the
 * first one that fails, returning its reason. The UTF-8 check comes last because a wrong key can
 * by chance leave padding that looks right.
 */
#include "services/Utility_Crypto_Encryptor.h"

#include <algorithm>
#include <cstdint>

#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"

namespace Aes = platform::Aes256Cbc;

namespace {

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        std::size_t length = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The lead byte alone would let through E0 80 80 (an overlong U+0000), ED A0 80 (the
            // surrogate U+D800) and F4 90 80 80 (past U+10FFFF).
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // Since i is below the size here, the subtraction cannot wrap. A sequence cut off at the
        // end fails before its missing bytes are read.
        if (bytes.size() - i < length)
            return false;
        // Only the first continuation byte has the narrowed range.
        if (bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

// A view, not a copy: it is valid only as long as the text behind it.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::string> Utility_Crypto_Encryptor::Encrypt(std::string_view plain) const {
    Aes::Iv iv;
    if (!platform::SecureRandom::Fill(iv))
        return std::nullopt;
    return Encrypt(plain, iv);
}

std::optional<std::string> Utility_Crypto_Encryptor::Encrypt(std::string_view plain,
                                                             const Aes::Iv& iv) const {
    const std::optional<platform::Bytes> cipher = Aes::Encrypt(_key, iv, BytesOf(plain));
    if (!cipher)
        return std::nullopt;
    // The vector must come first, as Decrypt takes it from the front.
    platform::Bytes message(iv.begin(), iv.end());
    message.insert(message.end(), cipher->begin(), cipher->end());
    return platform::Base64::Encode(message);
}

Utility_Crypto_Encryptor::Decryption Utility_Crypto_Encryptor::Decrypt(
    std::string_view encrypted) const {
    const std::optional<platform::Bytes> message = platform::Base64::Decode(encrypted);
    if (!message)
        return {std::nullopt, "it is not Base64 text"};
    // An empty cipher text would pass the block test below, 0 % 16 being 0, so at least one byte
    // after the vector is required here.
    if (message->size() < Aes::kBlockSize + 1)
        return {std::nullopt, "Not a valid encrypted string (Parameter 'encrypted')"};
    Aes::Iv iv;
    std::copy_n(message->begin(), iv.size(), iv.begin());
    const std::span<const std::uint8_t> cipher = std::span(*message).subspan(iv.size());
    if (cipher.size() % Aes::kBlockSize != 0)
        return {std::nullopt, "the cipher text is not whole 16-byte blocks (cut short?)"};
    const std::optional<platform::Bytes> plain = Aes::Decrypt(_key, iv, cipher);
    if (!plain)
        return {std::nullopt, "its padding is wrong: another key, or damaged data"};
    if (!IsValidUtf8(*plain))
        return {std::nullopt,
                "it decrypts to bytes that are not UTF-8: another key, or damaged data"};
    return {std::string(plain->begin(), plain->end()), {}};
}
