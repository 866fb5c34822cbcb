#pragma once

#include "forecourt/refueling/refueling_overflow_effect.h"

namespace Pellbrook::Nozzle {

using Refueling::RefuelingOverflowEffect;

struct RefuelingPointFields {
    ObjectRef _refuelingPort; ///< The port's model.
    Ref<ParticleSystem> _overflow;
};

/// The filler port. Its object carries the collider that the aim and the drop test look for.
class RefuelingPoint : public Authored<RefuelingPointFields> {
public:
    static inline const Vec3 CarAngles{5, 180, 78};
    static inline const Vec3 BikeAngles{0, -90, 28};

    void SetRotateCar() { _refuelingPort->SetLocalEuler(CarAngles); }
    void SetRotateBike() { _refuelingPort->SetLocalEuler(BikeAngles); }
    void PlayOverFlow() { RefuelingOverflowEffect::PlayIfIdle(_overflow); }

private:
    void OnCreate() override { RefuelingOverflowEffect::HideWhileIdle(_overflow); }
};

} // namespace Pellbrook::Nozzle
