#pragma once

#include "engine/particles/particle_cloud.h"
#include "engine/scene/ref.h"

namespace Engine {

class SceneObject;

/// Where the particles of one system hit one object in one frame.
struct ParticleHits {
    Ref<SceneObject> Object;
    std::vector<Vec3> Points; ///< Never empty.
};

/// Stops the particles at the colliders that their last move crossed, and adds the points to `hits`.
void CollideParticles(std::span<Particle> particles, const ParticleStyle& style, std::vector<ParticleHits>& hits);

} // namespace Engine
