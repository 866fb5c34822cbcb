/*
 * Turns particles into textured quads that face the viewer, stretch along their path, tumble or
 * lie on the emitter's ground plane. For each particle AddParticleQuads works out its progress
 * through life and its size, gets two half-axes from axesOf and a colour from tintOf, and adds
 * four corners. The whole batch then goes to the draw list in one call, in the order of the
 * particles.
 */
#include "engine/particles/particle_quads.h"

#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

const Between TumblesPerSecond(0.7f, 1.8f);
constexpr float EdgeOnShade = 0.72f;

/// From a quad's centre to the middles of its right and top edges.
struct QuadAxes {
    Vec3 Right;
    Vec3 Up;
};

QuadAxes turned(Vec3 right, Vec3 up, float degrees, float size) {
    const float cosine = std::cos(Radians(degrees)) * size / 2;
    const float sine = std::sin(Radians(degrees)) * size / 2;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

/// 1 when a tumbling particle shows its face, -1 its back.
float tumbleOf(const Particle& particle) {
    // Phase sets both the rate and the starting turn: 0.5 gives 1.25 turns a second and starts at
    // -1, and at age 0.4 the value is 1.
    const float rate = Lerp(TumblesPerSecond.Min, TumblesPerSecond.Max, particle.Phase);
    return std::cos(2 * Pi * (particle.Phase + particle.Age * rate));
}

QuadAxes axesOf(const Particle& particle, const ParticleStyle& style, const QuadFrame& frame, float size) {
    if (style.Facing == ParticleFacing::Ground) {
        return turned(frame.Ground * Axis::Right, frame.Ground * Axis::Forward, particle.Angle, size);
    }
    if (style.Facing == ParticleFacing::Stretched) {
        const Vec2 seen(glm::dot(particle.Velocity, frame.Right), glm::dot(particle.Velocity, frame.Up));
        // Half of the added length lies behind the particle. Capping the time at twice the age
        // keeps that half within the way it has flown at a steady speed; with Stretch 0.04 the cap
        // ends at age 0.02.
        const float length = size + glm::length(seen) * std::min(style.Stretch, 2 * particle.Age);
        // The angle that turns Up onto the path: motion straight to the right gives -90 degrees,
        // which carries Up to Right.
        const QuadAxes unit = turned(frame.Right, frame.Up, Degrees(std::atan2(-seen.x, seen.y)), 1);
        return {unit.Right * size, unit.Up * length};
    }
    QuadAxes axes = turned(frame.Right, frame.Up, particle.Angle, size);
    if (style.Facing == ParticleFacing::Tumbling) {
        axes.Up *= tumbleOf(particle);
    }
    return axes;
}

Color tintOf(const Particle& particle, const ParticleStyle& style, float progress) {
    Color tint = particle.Tint * Lerp(Colors::White, style.EndTint, progress);
    if (style.Facing == ParticleFacing::Tumbling) {
        // The shade must darken the colour alone, so the alpha is put back.
        tint = (tint * Lerp(EdgeOnShade, 1.0f, std::abs(tumbleOf(particle)))).WithAlpha(tint.a);
    }
    return tint.WithAlpha(tint.a * style.AlphaOverLife.Evaluate(progress));
}

} // namespace

void AddParticleQuads(DrawList& list, const ParticleStyle& style, std::span<const Particle> particles,
                      const QuadFrame& frame) {
    std::vector<DrawVertex> corners;
    corners.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        const float progress = InverseLerp(0, particle.Life, particle.Age);
        const float size = particle.Size * particle.Scale * style.SizeOverLife.Evaluate(progress);
        const auto [right, up] = axesOf(particle, style, frame, size);
        const Color tint = tintOf(particle, style, progress);
        corners.push_back({particle.Position - right - up, {0, 0}, tint});
        corners.push_back({particle.Position - right + up, {0, 1}, tint});
        corners.push_back({particle.Position + right + up, {1, 1}, tint});
        corners.push_back({particle.Position + right - up, {1, 0}, tint});
    }
    list.AddQuads({.Picture = style.Picture, .Blend = style.Blend}, corners);
}

} // namespace Engine
