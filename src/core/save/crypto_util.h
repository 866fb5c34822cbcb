#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Pellbrook::CryptoUtil {

enum class HashAlgorithm { MD5, SHA1, SHA256 };

/// The digest of `text` in lowercase hexadecimal.
std::string Hash(std::string_view text, HashAlgorithm algorithm);

/// AES-256 in CBC mode with PKCS#7 padding. Key and IV are padded with spaces or cut; without an IV the key serves.
std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, const std::string& key,
                                  const std::optional<std::string>& iv);

/// The reverse of `Encrypt`. Raises `DamagedSaveError` when the data does not decipher with that key.
std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data, const std::string& key,
                                  const std::optional<std::string>& iv);

} // namespace Pellbrook::CryptoUtil
