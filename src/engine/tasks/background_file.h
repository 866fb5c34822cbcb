#pragma once

#include "engine/tasks/background_queue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// A file that is replaced whole, as `WriteFileAtomically` does, on a thread of its own: a disk's flush may take
/// longer than a frame. A write asked for while the one before still waits takes its place, so that only the latest
/// content goes to the disk. A failure is logged. Letting it go waits for the last write.
class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path path);

    void Write(std::string content);

    const std::filesystem::path& Path() const { return _path; }

    /// Returns once the content last given is on the disk, or has failed to get there.
    void WaitUntilWritten();

private:
    struct Waiting {
        std::mutex Mutex;
        std::optional<std::string> Content;
    };

    std::filesystem::path _path;
    std::shared_ptr<Waiting> _waiting = std::make_shared<Waiting>();
    /// Last, so that it ends first, with its writes.
    BackgroundQueue _writer;
};

} // namespace Engine
