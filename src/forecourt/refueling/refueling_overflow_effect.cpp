/*
 * Shows the splash's object only while its particles play. HideWhileIdle adds the component, which
 * relays the particle system's stop and so switches the object off; PlayIfIdle switches it on
 * first, and never restarts a running splash.
 */
#include "forecourt/refueling/refueling_overflow_effect.h"

#include "engine/particles/particle_system.h"

namespace Pellbrook::Refueling {

void RefuelingOverflowEffect::HideWhileIdle(Ref<ParticleSystem> overflow) {
    const ObjectRef object = overflow->Object();
    object->SetActive(false);
    object->Add<RefuelingOverflowEffect>()->OnStopped.Subscribe(object, [object] { object->SetActive(false); });
}

void RefuelingOverflowEffect::PlayIfIdle(Ref<ParticleSystem> overflow) {
    if (!overflow->IsPlaying()) {
        overflow->Object()->SetActive(true);
        overflow->Play();
    }
}

void RefuelingOverflowEffect::OnCreate() {
    Object()->Get<ParticleSystem>()->Stopped().Subscribe(this, [this] { OnStopped.Emit(); });
}

} // namespace Pellbrook::Refueling
