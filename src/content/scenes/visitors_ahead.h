#pragma once

#include "core/game.h"
#include "engine/tasks/ready_ahead.h"

namespace Pellbrook::Content {

/// On the start-up screen: models the visitors of the day that the player comes back to, on a worker thread, so that
/// their arrival, in the day scene's first frames, finds them modelled. The tuning that picks the day's list is known
/// once the ad service is up, so the work begins then; if it is not up before the screen ends, the day scene readies
/// them itself, later.
class ReadiesVisitorsAhead : public Component {
private:
    void OnUpdate() override;

    /// What it models stays in the mesh cache after the screen has gone, until the day's levels begin.
    ReadiedModels _readied;
    bool _isStarted = false;
};

} // namespace Pellbrook::Content
