#include "engine/tasks/ready_ahead.h"

#include "engine/base/parallel.h"
#include "engine/tasks/waits.h"

namespace Engine {

void ReadyAhead::OnFirstFrame() {
    if (_work) {
        _running = RunOnWorker(
            [work = _work] {
                const OnOneThread alone;
                work();
            },
            Lifetime());
    }
}

} // namespace Engine
