/*
 * Switches the confetti's object on, then starts the chosen particle system.
 */
#include "day/screens/ui_confetti.h"

#include "engine/particles/particle_system.h"

namespace Pellbrook {

void UIConfetti::play(Ref<ParticleSystem> particle) {
    Object()->SetActive(true);
    particle->Play();
}

} // namespace Pellbrook
