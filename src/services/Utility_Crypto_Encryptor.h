#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"

// The encrypted form of the saved user data: Base64 of 16 initialisation-vector bytes
// followed by the AES-256-CBC (PKCS#7) cipher text of the UTF-8 text. CBC is not
// authenticated, so decryption also rejects bytes that are not UTF-8; callers should
// still check that the text means something.
class Utility_Crypto_Encryptor {
public:
    explicit Utility_Crypto_Encryptor(const platform::Aes256Cbc::Key& key) : _key(key) {}

    // With 16 fresh random vector bytes; nothing when no random bytes can be had.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    std::optional<std::string> Encrypt(std::string_view plain,
                                       const platform::Aes256Cbc::Iv& iv) const;

    struct Decryption {
        // The plain text; nothing when `error` says why there is none.
        std::optional<std::string> plain;
        std::string error;
    };
    Decryption Decrypt(std::string_view encrypted) const;

private:
    platform::Aes256Cbc::Key _key;
};
