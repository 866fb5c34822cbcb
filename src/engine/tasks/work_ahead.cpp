/*
 * Starts its work, if any, on another thread at the first frame, under its own lifetime token.
 */
#include "engine/tasks/work_ahead.h"

#include "engine/tasks/waits.h"

namespace Engine {

void WorkAhead::OnFirstFrame() {
    if (_work) {
        _running = RunOnWorker(_work, Lifetime());
    }
}

} // namespace Engine
