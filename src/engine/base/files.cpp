#include "engine/base/files.h"

#include "engine/base/error.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool writeToDisk(const std::filesystem::path& path, std::string_view content) {
    const File file = open(path, "wb");
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const File file = open(path, "rb");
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

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path draft = path.string() + ".tmp";
    if (!writeToDisk(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::filesystem::remove(draft, ignored);
        Raise("Cannot write {}: {}", path.string(), reason);
    }
}

} // namespace Engine
