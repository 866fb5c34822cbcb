#pragma once

#include "core/save/save_value.h"
#include "engine/base/files.h"

#include <optional>

namespace Pellbrook {

struct DataSerializerConfig {
    std::optional<std::string> CryptKey; ///< Without a key, files are not enciphered.
    std::optional<std::string> CryptIv;
    bool EnableCompression = false;
};

/// A save file is one byte of flags, then the serialised value: compressed, then enciphered, where the flags say so.
namespace SaveFile {

/// The whole content of a file, flags included.
std::vector<std::uint8_t> DataToBytes(const SaveValue& data, const DataSerializerConfig& config);

/// Raises `DamagedSaveError` when the bytes hold no value.
SaveValue BytesToData(std::span<const std::uint8_t> bytes, const DataSerializerConfig& config);

/// Nothing when the file does not exist. Raises `DamagedSaveError` for bad content, and a plain `Error` for a file
/// that cannot be read.
std::optional<SaveValue> ReadFile(const std::filesystem::path& filePath, const DataSerializerConfig& config);

/// Replaces the file as a whole or not at all, and with `keepOldAs` keeps its old content there. A failure is logged
/// and raised.
void WriteFile(const SaveValue& data, const std::filesystem::path& filePath, const DataSerializerConfig& config,
               const Engine::FileCalls& calls = {}, const std::filesystem::path& keepOldAs = {});

} // namespace SaveFile
} // namespace Pellbrook
