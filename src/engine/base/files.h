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
    /// Makes `copy` a second name of `file`'s content, replacing what `copy` held in one step.
    virtual int Keep(const std::filesystem::path& file, const std::filesystem::path& copy) const;
    virtual int SyncFolder(const std::filesystem::path& folder) const;
};

/// Writes beside `path`, flushes to disk, renames over it and syncs the folder, making it if need be, so that the
/// new content outlasts a power cut once this returns. With `keepOldAs`, the old content, if any, first becomes that
/// file. Whatever fails, and whenever the process dies, each of the two holds all of its old content or all of its
/// new. Raises on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, const FileCalls& calls = {},
                         const std::filesystem::path& keepOldAs = {});

} // namespace Engine
