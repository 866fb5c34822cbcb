#pragma once

#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Pellbrook::Day {

/// Tells what the trigger volume ahead of a passing car has met.
class CarDetector : public Component, public TriggerListener {
public:
    static constexpr const char* CarTag = "Car";
    static constexpr const char* StopAreaTag = "StopArea";

    bool IsCarDetecting() const { return _isCarDetecting; }

    /// Stays set, also after the area is left, until it is reset.
    bool IsStopAreaDetecting() const { return _isStopAreaDetecting; }
    void ResetStopAreaDetecting() { _isStopAreaDetecting = false; }

private:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void OnDisable() override;

    bool _isCarDetecting = false;
    bool _isStopAreaDetecting = false;
};

} // namespace Pellbrook::Day
