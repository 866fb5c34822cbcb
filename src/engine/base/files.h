#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside `path`, flushes to disk and renames over it, making its folder if need be. Whatever fails, and
/// whenever the process dies, the file holds all of the old content or all of the new. Raises on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

} // namespace Engine
