#pragma once

#include "core/game.h"
#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"

namespace Pellbrook::Content {

struct TouchSplashFields {
    Ref<ParticleSystem> _splash;
};

/// Throws up a splash of suds from the brush whenever a finger goes down, so that the touch is seen to take hold of it.
class TouchSplash : public Authored<TouchSplashFields> {
    void OnUpdate() override {
        if (Pointer::WentDown()) {
            _splash->Restart();
        }
    }
};

} // namespace Pellbrook::Content
