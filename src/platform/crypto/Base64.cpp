/*
 * Converts between bytes and Base64 text in fixed-size chunks, using OpenSSL for the coding
 * itself. Decoding first checks the whole text against the strict form and learns its padding
 * count, then decodes chunk by chunk and trims the padding once at the end. Empty input gives an
 * empty result in both directions.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Whole groups per OpenSSL call, so sizes always fit its int lengths.
constexpr std::size_t kGroupsPerChunk = 4096;
// A multiple of 3 bytes encodes without padding, so "=" can appear only in the last chunk and the
// joined chunks equal one single encoding.
constexpr std::size_t kBytesPerChunk = 3 * kGroupsPerChunk;
constexpr std::size_t kCharsPerChunk = 4 * kGroupsPerChunk;

constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeAlphabetValues() {
    std::array<std::int8_t, 256> values{};
    values.fill(kNotInAlphabet);
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}

constexpr std::array<std::int8_t, 256> kAlphabetValues = MakeAlphabetValues();

std::int8_t ValueOf(char c) {
    // The cast matters where char is signed: a byte above 127 would otherwise become a negative
    // index.
    return kAlphabetValues[static_cast<unsigned char>(c)];
}

// EVP_DecodeBlock skips surrounding whitespace and ignores unused bits, so the text
// is checked here first; OpenSSL then only sees canonical Base64.
std::optional<std::size_t> CanonicalPadding(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    // A text that is not empty has at least 4 characters here, so looking at the second last is in
    // range. A third "=" falls among the data characters and is refused by the loop below.
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;
    for (std::size_t i = 0; i < dataChars; ++i) {
        if (ValueOf(text[i]) == kNotInAlphabet)
            return std::nullopt;
    }
    if (padding > 0) {
        // The last data character carries 4 (one "=") or 2 (two "=") unused low bits.
        const int unusedBits = padding == 1 ? 0x03 : 0x0F;
        // "QQ==" passes, as Q is 16 and 16 & 0x0F is 0; "QR==" fails, as R is 17 and leaves 1.
        if ((ValueOf(text[dataChars - 1]) & unusedBits) != 0)
            return std::nullopt;
    }
    return padding;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    // One more for the terminating zero EVP_EncodeBlock writes.
    std::array<unsigned char, kCharsPerChunk + 1> chunk;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerChunk) {
        const std::span<const std::uint8_t> part =
            bytes.subspan(offset).first(std::min(kBytesPerChunk, bytes.size() - offset));
        const int written =
            EVP_EncodeBlock(chunk.data(), part.data(), static_cast<int>(part.size()));
        text.append(reinterpret_cast<const char*>(chunk.data()), static_cast<std::size_t>(written));
    }
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    const std::optional<std::size_t> padding = CanonicalPadding(text);
    if (!padding)
        return std::nullopt;
    Bytes bytes;
    // Padding is counted as data at first: "QQ==" decodes to 3 bytes, and the final resize drops 2
    // to leave 1.
    bytes.reserve(text.size() / 4 * 3);
    std::array<unsigned char, kBytesPerChunk> chunk;
    for (std::size_t offset = 0; offset < text.size(); offset += kCharsPerChunk) {
        const std::string_view part = text.substr(offset, kCharsPerChunk);
        const int written =
            EVP_DecodeBlock(chunk.data(), reinterpret_cast<const unsigned char*>(part.data()),
                            static_cast<int>(part.size()));
        if (written < 0)
            return std::nullopt;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + written);
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(bytes.size() - *padding);
    return bytes;
}

}  // namespace platform
