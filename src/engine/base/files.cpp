#include "engine/base/files.h"

#include "engine/base/error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {
namespace {

constexpr mode_t ReadWriteMode = 0666;

void require(bool succeeded, std::string_view step, const std::filesystem::path& path) {
    if (!succeeded) {
        Raise("Cannot {} {}: {}", step, path.string(), std::strerror(errno));
    }
}

/// An open file that is closed, and removed unless it has been renamed, when this goes.
struct TemporaryFile {
    std::filesystem::path Path;
    int Descriptor = -1;

    ~TemporaryFile() {
        if (Descriptor >= 0) {
            ::close(Descriptor);
        }
        ::unlink(Path.c_str());
    }
};

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, 16384> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        content.append(buffer.data(), count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(content));
}

int FileCalls::Create(const std::filesystem::path& path) const {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ReadWriteMode);
}

std::ptrdiff_t FileCalls::Write(int file, std::string_view bytes) const {
    return ::write(file, bytes.data(), bytes.size());
}

int FileCalls::Flush(int file) const {
    return ::fsync(file);
}

int FileCalls::Rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    return std::rename(from.c_str(), to.c_str());
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, const FileCalls& calls) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    TemporaryFile file{.Path = path.string() + ".tmp"};
    file.Descriptor = calls.Create(file.Path);
    require(file.Descriptor >= 0, "create", file.Path);
    while (!content.empty()) {
        const std::ptrdiff_t written = calls.Write(file.Descriptor, content);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        require(written > 0, "write", file.Path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    require(calls.Flush(file.Descriptor) == 0, "flush", file.Path);
    require(calls.Rename(file.Path, path) == 0, "rename", file.Path);
}

} // namespace Engine
