/*
 * Gives birth to the particles of an emitter, moves them and removes them. Emit and Advance share
 * one step function, so a particle born partway through a frame is brought up to its end by the
 * same motion that later frames use. Directions come from a running sequence and the other
 * properties from the cloud's random source, so the results depend on the order of calls.
 */
#include "engine/particles/particle_cloud.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr float SwaysPerSecond = 0.9f;
const Vec2 EvenSteps(0.618034f, 0.414214f);

void move(Particle& particle, const ParticleStyle& style, float seconds, float speedKept) {
    particle.PreviousPosition = particle.Position;
    particle.Age += seconds;
    // The velocity changes before the position, so gravity already counts in this step. Gravity
    // grows with the emitter's scale, as the speeds at birth do.
    particle.Velocity = (particle.Velocity + style.Gravity * (particle.Scale * seconds)) * speedKept;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    if (style.Sway != 0) {
        const float swing = 2 * Pi * (particle.Phase + particle.Age * SwaysPerSecond);
        // Sway moves the position directly and stays out of Velocity, so that drag does not damp
        // it.
        particle.Position += Vec3(std::sin(swing), 0, std::cos(swing)) * (style.Sway * particle.Scale * seconds);
    }
}

} // namespace

void ParticleCloud::Emit(const ParticleStyle& style, int count, const EmitterPose& from, const EmitterPose& to,
                         float seconds, std::span<const Color> colors) {
    for (int index = 1; index <= count; ++index) {
        const float when = static_cast<float>(index) / static_cast<float>(count);
        Particle particle = makeParticle(style, {Lerp(from.Position, to.Position, when), to.Rotation, to.Scale});
        particle.Tint = colors.empty() ? Colors::White : colors[_born++ % colors.size()];
        // Makes up for the time since birth, without drag. Four particles over 0.1 seconds start
        // 0.075, 0.05, 0.025 and 0 seconds old. An Advance over the same time afterwards would
        // count it twice.
        move(particle, style, seconds * (1 - when), 1);
        _particles.push_back(particle);
    }
}

void ParticleCloud::Advance(const ParticleStyle& style, float seconds) {
    // An exponential gives the same drag however time is divided: with Drag 2, one step of 0.5
    // seconds keeps 0.37 of the speed, and so do two of 0.25.
    const float speedKept = std::exp(-style.Drag * seconds);
    for (Particle& particle : _particles) {
        move(particle, style, seconds, speedKept);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleCloud::Carry(const EmitterPose& from, const EmitterPose& to) {
    // The conjugate undoes the old rotation, provided that it has length 1. The old scale must not
    // be 0, as the next line divides by it.
    const Quat turn = to.Rotation * glm::conjugate(from.Rotation);
    const float growth = to.Scale / from.Scale;
    for (Particle& particle : _particles) {
        particle.Position = to.Position + turn * (particle.Position - from.Position) * growth;
        particle.Velocity = turn * particle.Velocity * growth;
        particle.Scale = to.Scale;
    }
}

// Random directions clump, which shows in a burst of a dozen; irrational steps fill the gaps first.
Vec3 ParticleCloud::nextDirection(const ParticleStyle& style) {
    _turns = glm::fract(_turns + EvenSteps);
    if (style.FanAxis) {
        return AngleAxis(Lerp(-style.Spread, style.Spread, _turns.x), *style.FanAxis) * Normalized(style.Direction);
    }
    // Slices of equal height cut equal areas from a sphere, so an even choice of height fills the
    // cone evenly. A Spread of 60 gives heights from 0.5 to 1, and 180 the whole sphere.
    const float along = Lerp(std::cos(Radians(style.Spread)), 1.0f, _turns.y);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const Vec3 inCone(across * std::cos(2 * Pi * _turns.x), across * std::sin(2 * Pi * _turns.x), along);
    return FromToRotation(Axis::Forward, style.Direction) * inCone;
}

Particle ParticleCloud::makeParticle(const ParticleStyle& style, const EmitterPose& emitter) {
    const Between half(-0.5f, 0.5f);
    const Vec3 direction = nextDirection(style);
    // Area is the full size of a box round Center. The braces fix the order of the picks, here and
    // in the result below, so a seed repeats its particles; another pick in between would change
    // those that follow.
    Vec3 offset = style.Center + style.Area * Vec3{pick(half), pick(half), pick(half)};
    offset += direction * pick(style.Radius);
    return {.Position = emitter.Position + emitter.Rotation * offset * emitter.Scale,
            .Velocity = emitter.Rotation * direction * (pick(style.Speed) * emitter.Scale),
            .Scale = emitter.Scale,
            .Size = pick(style.Size),
            .Life = pick(style.Life),
            .Angle = pick(style.Angle),
            .Spin = pick(style.Spin),
            .Phase = pick({0, 1})};
}

} // namespace Engine
