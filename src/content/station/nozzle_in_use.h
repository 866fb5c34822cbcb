#pragma once

#include "core/game.h"
#include "engine/render/enlisted.h"

namespace Pellbrook::Content::Station {

/// Put it on a level's own nozzle: while that shows, the holster of the station's pump is empty.
class NozzleInUse : public Enlisted<NozzleInUse> {};

struct PumpHolsterFields {
    ObjectRef _nozzle;
};

/// Shows the nozzle that hangs on the station's pump, unless one is in use.
class PumpHolster : public Authored<PumpHolsterFields> {
    void OnLateUpdate() override { _nozzle->SetActive(Roster<NozzleInUse>::Members().empty()); }
};

} // namespace Pellbrook::Content::Station
