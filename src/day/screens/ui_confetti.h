/*
 * Two particle systems, big and small, share one object: playing either switches it on, and it
 * stays on after the burst until Disable is called.
 */
#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook {

struct UIConfettiFields {
    Ref<ParticleSystem> _bigParticle;
    Ref<ParticleSystem> _smallParticle;
};

/// Confetti over the whole screen.
class UIConfetti : public Authored<UIConfettiFields> {
public:
    void PlayBig() { play(_bigParticle); }
    void PlaySmall() { play(_smallParticle); }
    void Disable() { Object()->SetActive(false); }

private:
    void play(Ref<ParticleSystem> particle);
};

} // namespace Pellbrook
