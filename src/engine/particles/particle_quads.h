#pragma once

#include "engine/particles/particle_cloud.h"

namespace Engine {

class DrawList;

/// The directions that the quads are turned to.
struct QuadFrame {
    Vec3 Right = Axis::Right;
    Vec3 Up = Axis::Up;
    Quat Ground; ///< The emitter's rotation.
};

/// Adds one quad for each particle, the oldest first.
void AddParticleQuads(DrawList& list, const ParticleStyle& style, std::span<const Particle> particles,
                      const QuadFrame& frame);

} // namespace Engine
