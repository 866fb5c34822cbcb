#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Pellbrook::GZipUtil {

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);

/// Raises `DamagedSaveError` for bytes that are not gzip, or that unpack to more than any record could be.
std::vector<std::uint8_t> Uncompress(std::span<const std::uint8_t> data);

} // namespace Pellbrook::GZipUtil
