#pragma once

#include "core/game.h"
#include "engine/render/enlisted.h"

namespace Engine {
class MeshRenderer;
}

namespace Pellbrook::Content {

struct FuelHoseFields {
    Ref<MeshRenderer> _skin;
    /// The two ends of the stiff sleeve at the nozzle.
    ObjectRef _sleeveStart;
    ObjectRef _sleeveEnd;
    /// What the rest hangs through, up to the pump.
    std::vector<ObjectRef> _links;
    /// Kept near the nozzle, where the hose would like to leave it: what the links follow.
    ObjectRef _lead;
    /// Shivers while fuel runs.
    ObjectRef _nozzle;
};

/// Draws a hose through its links. Running fuel shows as gulps that travel along it.
class FuelHose : public Authored<FuelHoseFields, Enlisted<FuelHose>> {
public:
    void SetFlowing(bool isFlowing) { _isFlowing = isFlowing; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void placeLead();
    std::vector<Vec3> course() const;
    void redraw();

    std::vector<Vec3> _drawnCourse;
    bool _isFlowing = false;
    /// 0 to 1: it follows `_isFlowing` with a little lag.
    float _flow = 0;
    float _drawnFlow = 0;
    float _pumpedMetres = 0;
};

} // namespace Pellbrook::Content
