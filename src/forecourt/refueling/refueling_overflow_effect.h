#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::Refueling {

/// Tells when the overflow splash on its object has ended.
class RefuelingOverflowEffect : public Component {
public:
    Subject<> OnStopped;

    /// Switches the splash's object off, now and whenever the splash has ended.
    static void HideWhileIdle(Ref<ParticleSystem> overflow);
    static void PlayIfIdle(Ref<ParticleSystem> overflow);

private:
    void OnCreate() override;
};

} // namespace Pellbrook::Refueling
