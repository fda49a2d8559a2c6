// Arbitrary bytes as an encrypted save, decrypted with a fixed test key and parsed the
// way a load does. Nothing may crash; text that decrypts must be UTF-8 and encrypt back
// to the same text.
//
// The input is tried twice: as the file's text (mostly rejected as Base64), and as the
// raw vector and cipher bytes (Base64-encoded first), so the cipher, padding and UTF-8
// checks see every kind of damage too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "services/UserDataText.h"
#include "services/Utility_Crypto_Encryptor.h"

namespace {

const Utility_Crypto_Encryptor& TestEncryptor() {
    static const Utility_Crypto_Encryptor encryptor([] {
        platform::Aes256Cbc::Key key;
        for (std::size_t i = 0; i < key.size(); ++i)
            key[i] = static_cast<std::uint8_t>(i);
        return key;
    }());
    return encryptor;
}

void Load(std::string_view encrypted) {
    const Utility_Crypto_Encryptor& encryptor = TestEncryptor();
    const Utility_Crypto_Encryptor::Decryption decryption = encryptor.Decrypt(encrypted);
    if (!decryption.plain) {
        if (decryption.error.empty())
            __builtin_trap();
        return;
    }
    UserDataText::Deserialize(UserDataText::WithoutTrailingLineBreak(*decryption.plain));
    const platform::Aes256Cbc::Iv iv{};
    const std::optional<std::string> again = encryptor.Encrypt(*decryption.plain, iv);
    if (!again || encryptor.Decrypt(*again).plain != decryption.plain)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::LogCapture capture;
    Load(UserDataText::WithoutTrailingLineBreak(
        std::string_view(reinterpret_cast<const char*>(data), size)));
    Load(platform::Base64::Encode(std::span(data, size)));
    return 0;
}
