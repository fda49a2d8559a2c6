/*
 * Encrypts and decrypts whole buffers through one shared OpenSSL routine that differs only in a
 * direction flag. Encrypt passes its input straight on, while Decrypt first turns away lengths
 * that no padded cipher text can have. Any failing step yields nothing, so partial output never
 * reaches the caller.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {

namespace {

// Keeps every length well inside OpenSSL's int.
constexpr std::size_t kMaxTextSize = std::size_t{1} << 30;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The values are OpenSSL's own flag: EVP_CipherInit_ex2 takes 1 to encrypt and 0 to decrypt.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<Bytes> Run(Direction direction, const Aes256Cbc::Key& key, const Aes256Cbc::Iv& iv,
                         std::span<const std::uint8_t> input) {
    if (input.size() > kMaxTextSize)
        return std::nullopt;
    const Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), EVP_aes_256_cbc(), key.data(), iv.data(),
                                       static_cast<int>(direction), nullptr) != 1)
        return std::nullopt;
    // Padding can add up to a full block: 16 bytes of plain text become 32 of cipher text.
    Bytes output(input.size() + Aes256Cbc::kBlockSize);
    int updated = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &updated, input.data(),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int finished = 0;
    // Checks (when decrypting) or writes (when encrypting) the PKCS#7 padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + updated, &finished) != 1)
        return std::nullopt;
    // Encrypting 20 bytes, the update writes 16 and the final step 16 more, so the 36-byte buffer
    // shrinks to 32.
    output.resize(static_cast<std::size_t>(updated + finished));
    return output;
}

}  // namespace

std::optional<Bytes> Aes256Cbc::Encrypt(const Key& key, const Iv& iv,
                                        std::span<const std::uint8_t> plain) {
    return Run(Direction::Encrypt, key, iv, plain);
}

std::optional<Bytes> Aes256Cbc::Decrypt(const Key& key, const Iv& iv,
                                        std::span<const std::uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0)
        return std::nullopt;
    return Run(Direction::Decrypt, key, iv, cipher);
}

}  // namespace platform
