#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The system calls behind `WriteFileAtomically`, with their usual results. A test overrides one to make it fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Create(const std::filesystem::path& path) const;
    virtual std::ptrdiff_t Write(int file, std::string_view bytes) const;
    virtual int Flush(int file) const;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

/// Writes beside `path`, flushes to disk and renames over it, making its folder if need be. Whatever fails, and
/// whenever the process dies, the file holds all of the old content or all of the new. Raises on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, const FileCalls& calls = {});

} // namespace Engine
