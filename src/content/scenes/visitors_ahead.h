#pragma once

#include "core/game.h"
#include "engine/tasks/ready_ahead.h"

namespace Pellbrook::Content {

/// On the start-up screen: models the visitors of the day that the player comes back to, on a worker thread, so that
/// their arrival, a frame after home first shows, finds them modelled. The tuning that picks the day's list is known
/// once the services have started, so the work begins then.
class ReadiesVisitorsAhead : public Component {
private:
    void OnUpdate() override;

    /// What it models stays in the mesh cache after the screen has gone: nothing lets it go before the day's levels.
    ReadiedModels _readied;
    bool _isStarted = false;
};

} // namespace Pellbrook::Content
