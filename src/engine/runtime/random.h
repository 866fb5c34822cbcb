#pragma once

#include "engine/math/random_source.h"
#include "engine/runtime/application.h"

namespace Engine {

/// The run's random numbers, seeded from its settings.
inline RandomSource& Random() {
    struct Seeded : RandomSource {
        Seeded() : RandomSource(Application::Current().Settings().Seed) {}
    };
    return Service<Seeded>();
}

} // namespace Engine
