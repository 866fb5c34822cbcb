/*
 * Computes digests and runs AES over byte buffers with OpenSSL. `Encrypt` and `Decrypt` share
 * `transform`, which reports any failure as an empty optional; each of the two then raises its own
 * kind of error, so that a record that does not decipher can be told from a failure to encipher.
 */
#include "core/save/crypto_util.h"

#include "core/save/save_errors.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Pellbrook::CryptoUtil {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;

// The values are those OpenSSL takes for its `enc` argument, so they must not be renumbered.
enum class Direction { Decipher = 0, Encipher = 1 };

const EVP_MD* digestOf(HashAlgorithm algorithm) {
    switch (algorithm) {
    case HashAlgorithm::MD5:
        return EVP_md5();
    case HashAlgorithm::SHA1:
        return EVP_sha1();
    case HashAlgorithm::SHA256:
        return EVP_sha256();
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    Engine::Raise("Unknown hash algorithm {}", static_cast<int>(algorithm));
}

std::vector<std::uint8_t> padded(const std::string& text, std::size_t size) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // A key of 5 characters gets 27 spaces to reach 32 bytes, and one of 40 loses its last 8.
    // Changing the filler would make existing data undecipherable.
    bytes.resize(size, ' ');
    return bytes;
}

std::optional<std::vector<std::uint8_t>> transform(std::span<const std::uint8_t> data, const std::string& key,
                                                   const std::optional<std::string>& iv, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // The extra block leaves room for the padding: 16 bytes of input encipher to 32, and 20 bytes
    // also to 32.
    std::vector<std::uint8_t> result(data.size() + BlockBytes);
    int bodySize = 0;
    int tailSize = 0;
    // The calls must run in this order, and `||` stops at the first that fails. The final step
    // handles the padding, so deciphering with bad padding fails there.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, padded(key, KeyBytes).data(),
                           padded(iv.value_or(key), BlockBytes).data(), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), result.data(), &bodySize, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), result.data() + bodySize, &tailSize)) {
        return std::nullopt;
    }
    // Deciphering yields fewer bytes than the buffer holds, so it is cut to what both steps wrote.
    result.resize(bodySize + tailSize);
    return result;
}

} // namespace

std::string Hash(std::string_view text, HashAlgorithm algorithm) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, digestOf(algorithm), nullptr)) {
        Engine::Raise("The digest could not be computed");
    }
    std::string hex;
    for (const std::uint8_t byte : std::span(digest).first(size)) {
        // Two digits for each byte keep leading zeros: 0x0a becomes "0a", and a SHA-256 digest is
        // always 64 characters.
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, const std::string& key,
                                  const std::optional<std::string>& iv) {
    auto result = transform(data, key, iv, Direction::Encipher);
    if (!result) {
        Engine::Raise("The data could not be enciphered");
    }
    return std::move(*result);
}

std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data, const std::string& key,
                                  const std::optional<std::string>& iv) {
    auto result = transform(data, key, iv, Direction::Decipher);
    if (!result) {
        RaiseDamaged("The stored record does not decipher");
    }
    return std::move(*result);
}

} // namespace Pellbrook::CryptoUtil
