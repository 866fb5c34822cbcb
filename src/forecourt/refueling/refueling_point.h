#pragma once

#include "forecourt/refueling/refueling_overflow_effect.h"

namespace Pellbrook::Refueling {

struct RefuelingPointFields {
    Ref<ParticleSystem> _overflow;
};

/// The open filler, which splashes when the tank runs over.
class RefuelingPoint : public Authored<RefuelingPointFields> {
public:
    void PlayOverFlow() { RefuelingOverflowEffect::PlayIfIdle(_overflow); }

private:
    void OnCreate() override { RefuelingOverflowEffect::HideWhileIdle(_overflow); }
};

} // namespace Pellbrook::Refueling
