/*
 * Passes file content to a background thread through a single slot: `Write` fills it, and the
 * posted job empties it before writing.
 */
#include "engine/tasks/background_file.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Engine {

BackgroundFile::BackgroundFile(std::filesystem::path path) : _path(std::move(path)) {}

void BackgroundFile::Write(std::string content) {
    {
        const std::scoped_lock lock(_waiting->Mutex);
        const bool isQueued = _waiting->Content.has_value();
        _waiting->Content = std::move(content);
        // The waiting job will pick up the newer content. Once a job has emptied the slot, the
        // next `Write` posts another, which runs after it.
        if (isQueued) {
            return;
        }
    }
    _writer.Post([path = _path, waiting = _waiting] {
        std::string latest;
        {
            const std::scoped_lock lock(waiting->Mutex);
            latest = std::move(*waiting->Content);
            waiting->Content.reset();
        }
        try {
            WriteFileAtomically(path, latest);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
    });
}

void BackgroundFile::WaitUntilWritten() {
    _writer.WaitUntilIdle();
}

} // namespace Engine
