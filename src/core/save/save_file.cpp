/*
 * Turns a save value into the bytes of a file and back. Writing serialises, compresses, enciphers
 * and then puts the flag byte in front; reading takes the flag byte off and undoes the steps in
 * reverse order. The two directions must change together, since the flags are all that a file
 * tells about how it was made.
 */
#include "core/save/save_file.h"

#include "core/save/crypto_util.h"
#include "core/save/gzip_util.h"
#include "core/save/save_errors.h"
#include "engine/base/log.h"

namespace Pellbrook::SaveFile {
namespace {

constexpr std::uint8_t CryptFlag = 1;
constexpr std::uint8_t CompressFlag = 2;

} // namespace

std::vector<std::uint8_t> DataToBytes(const SaveValue& data, const DataSerializerConfig& config) {
    std::uint8_t flags = 0;
    auto bytes = Serialize(data);
    // Compression comes before enciphering, because enciphered bytes have no patterns left to
    // compress. A file with both steps starts with the flag byte 3, that is 1 | 2.
    if (config.EnableCompression) {
        bytes = GZipUtil::Compress(bytes);
        flags |= CompressFlag;
    }
    if (config.CryptKey) {
        bytes = CryptoUtil::Encrypt(bytes, *config.CryptKey, config.CryptIv);
        flags |= CryptFlag;
    }
    bytes.insert(bytes.begin(), flags);
    return bytes;
}

SaveValue BytesToData(std::span<const std::uint8_t> bytes, const DataSerializerConfig& config) {
    if (bytes.empty()) {
        RaiseDamaged("The save file is empty");
    }
    const std::uint8_t flags = bytes.front();
    std::vector<std::uint8_t> body(bytes.begin() + 1, bytes.end());
    if ((flags & CryptFlag) != 0 && config.CryptKey) {
        body = CryptoUtil::Decrypt(body, *config.CryptKey, config.CryptIv);
    }
    // The file's own flag decides here, not `EnableCompression`, so files written under the other
    // setting still load.
    if ((flags & CompressFlag) != 0) {
        body = GZipUtil::Uncompress(body);
    }
    return Deserialize(body);
}

std::optional<SaveValue> ReadFile(const std::filesystem::path& filePath, const DataSerializerConfig& config) {
    if (const auto content = Engine::ReadFile(filePath)) {
        return BytesToData({reinterpret_cast<const std::uint8_t*>(content->data()), content->size()}, config);
    }
    std::error_code ignored;
    // Asked only after the read has failed, to tell a missing file, which is normal on a first
    // start, from one that exists but cannot be read. The error code overload keeps `status` from
    // throwing.
    if (std::filesystem::status(filePath, ignored).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    Engine::Raise("Cannot read the save file {}", filePath.string());
}

void WriteFile(const SaveValue& data, const std::filesystem::path& filePath, const DataSerializerConfig& config,
               const Engine::FileCalls& calls, const std::filesystem::path& keepOldAs) {
    try {
        // Inside the try, so that a failure to serialise is logged too, and happens before the
        // file is touched.
        const auto bytes = DataToBytes(data, config);
        Engine::WriteFileAtomically(filePath, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, calls,
                                    keepOldAs);
    } catch (const std::exception& failure) {
        Engine::Log::Error("Filed to write file : filepath={}", filePath.string());
        Engine::Log::Error("{}", failure.what());
        throw;
    }
}

} // namespace Pellbrook::SaveFile
