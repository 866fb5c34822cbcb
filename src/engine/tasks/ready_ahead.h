#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

#include <functional>

namespace Engine {

struct ReadyAheadFields {
    /// Must own what it touches, and touch no handle: it runs on another thread.
    std::function<void()> _work;
};

/// Does work for a later scene on a worker thread, from the first frame of its own: such as building the models that
/// the next scene shows while a start-up screen shows. The work keeps to its one thread, and if its scene ends first,
/// the end waits for it.
class ReadyAhead : public Authored<ReadyAheadFields> {
private:
    void OnFirstFrame() override;

    /// Held, since a wait that nobody holds is dropped, and dropping this one would wait for the work there and then.
    Task<> _running;
};

} // namespace Engine
