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

/// Flushes a file that was written by other means to disk, as a rename over a good file needs.
bool flushWhole(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool flushed = ::fsync(descriptor) == 0;
    const int failure = errno;
    ::close(descriptor);
    errno = failure;
    return flushed;
}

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

int FileCalls::Keep(const std::filesystem::path& file, const std::filesystem::path& copy) const {
    // A second link costs no copying, and the rename swaps the copy whole.
    const std::string link = copy.string() + ".tmp";
    ::unlink(link.c_str());
    if (::link(file.c_str(), link.c_str()) != 0) {
        // A file system without links (a memory card's) gets a copy of the bytes instead.
        std::error_code failure;
        if (errno == ENOENT) {
            return -1;
        }
        if (!std::filesystem::copy_file(file, link, failure) || !flushWhole(link)) {
            // The old content is there but cannot be kept: a failure, whatever the last call left in errno.
            ::unlink(link.c_str());
            errno = failure && failure.value() != ENOENT ? failure.value() : EIO;
            return -1;
        }
    }
    if (std::rename(link.c_str(), copy.c_str()) != 0) {
        const int failure = errno;
        ::unlink(link.c_str());
        errno = failure;
        return -1;
    }
    return 0;
}

int FileCalls::SyncFolder(const std::filesystem::path& folder) const {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    const int result = ::fsync(descriptor);
    const int failure = errno;
    ::close(descriptor);
    errno = failure;
    return result;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, const FileCalls& calls,
                         const std::filesystem::path& keepOldAs) {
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
    if (!keepOldAs.empty()) {
        // Nothing to keep is no failure: a first write has no old content.
        require(calls.Keep(path, keepOldAs) == 0 || errno == ENOENT, "keep a copy of", path);
    }
    require(calls.Rename(file.Path, path) == 0, "rename", file.Path);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    require(calls.SyncFolder(folder) == 0, "sync the folder of", path);
}

} // namespace Engine
