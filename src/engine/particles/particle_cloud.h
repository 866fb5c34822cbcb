#pragma once

#include "engine/math/random_source.h"
#include "engine/math/rotation.h"
#include "engine/particles/particle_style.h"

#include <span>

namespace Engine {

/// Where an emitter stands. Only uniform scale applies to particles.
struct EmitterPose {
    Vec3 Position;
    Quat Rotation;
    float Scale = 1;
};

struct Particle {
    Vec3 Position;
    Vec3 PreviousPosition;
    Vec3 Velocity;
    Color Tint;
    float Scale = 1; ///< The emitter's, at birth.
    float Size = 0;
    float Age = 0;
    float Life = 0;
    float Angle = 0;
    float Spin = 0;
    float Phase = 0; ///< In 0..1; keeps particles from swaying and tumbling in step.
};

/// The living particles of one emitter. It has its own random numbers, so that effects never change the play.
class ParticleCloud {
public:
    explicit ParticleCloud(std::uint64_t seed) : _random(seed) {}

    /// Adds particles born evenly over the last `seconds`, while the emitter went from `from` to `to`.
    void Emit(const ParticleStyle& style, int count, const EmitterPose& from, const EmitterPose& to, float seconds,
              std::span<const Color> colors);

    /// Moves and ages every particle, and drops those whose life is over.
    void Advance(const ParticleStyle& style, float seconds);

    /// Takes the particles along with an emitter that has moved.
    void Carry(const EmitterPose& from, const EmitterPose& to);

    void Clear() { _particles.clear(); }
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }

private:
    float pick(Between range) { return _random.Range(range.Min, range.Max); }
    Vec3 nextDirection(const ParticleStyle& style);
    Particle makeParticle(const ParticleStyle& style, const EmitterPose& emitter);

    std::vector<Particle> _particles;
    RandomSource _random;
    Vec2 _turns{_random.Value(), _random.Value()};
    std::size_t _born = 0;
};

} // namespace Engine
