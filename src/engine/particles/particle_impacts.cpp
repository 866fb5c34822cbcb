/*
 * Tests the way each particle went in its last move against the colliders around the group, notes
 * where it hit them, and stops it at the first solid one. CollideParticles picks the candidate
 * targets once for the whole group, then has crossingsOf cast each particle against them and walks
 * the hits from near to far. The particles must already have moved, since their previous and
 * present positions give the path.
 */
#include "engine/particles/particle_impacts.h"

#include "engine/physics/collider.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float SpeedKeptInBounce = 0.3f;
// Leaves a gap to the surface, so that the next move does not start in contact with it.
constexpr float BounceClearance = 1e-3f; // metres

struct Target {
    const Collider* Source;
    Bounds Box;
};

struct Crossing {
    const Collider* Source;
    SurfaceHit Hit;
};

// The box is grown by the scaled radius: a move from x = 0 to x = 2 with ImpactRadius 0.5 and
// Scale 2 spans -1 to 3.
Bounds pathOf(const Particle& particle, const ParticleStyle& style) {
    const float radius = style.ImpactRadius * particle.Scale;
    return {glm::min(particle.PreviousPosition, particle.Position) - radius,
            glm::max(particle.PreviousPosition, particle.Position) + radius};
}

std::vector<Target> targetsNear(std::span<const Particle> particles, const ParticleStyle& style) {
    Bounds region;
    for (const Particle& particle : particles) {
        region.Include(pathOf(particle, style));
    }
    std::vector<Target> targets;
    for (const Ref<Collider>& collider : Roster<Collider>::Members()) {
        if (style.ImpactLayers.Has(collider->Object()->Layer) && Overlap(region, collider->WorldBounds())) {
            targets.push_back({collider.Get(), collider->WorldBounds()});
        }
    }
    return targets;
}

/// Nearest first.
std::vector<Crossing> crossingsOf(const Particle& particle, const ParticleStyle& style,
                                  std::span<const Target> targets) {
    const Bounds path = pathOf(particle, style);
    const Ray ray{particle.PreviousPosition, Normalized(particle.Position - particle.PreviousPosition)};
    const float length = glm::distance(particle.PreviousPosition, particle.Position);
    const float radius = style.ImpactRadius * particle.Scale;
    std::vector<Crossing> crossings;
    for (const Target& target : targets) {
        // A particle without a direction gives nothing to cast along.
        if (!Overlap(path, target.Box) || ray.Direction == Vec3(0)) {
            continue;
        }
        const Solid& solid = target.Source->WorldSolid();
        const std::optional<SurfaceHit> hit =
            radius > 0 ? Sweep({.Center = ray.Origin, .Radius = radius}, ray.Direction, length, solid)
                       : CastRay(ray, length, solid);
        if (hit) {
            crossings.push_back({target.Source, *hit});
        }
    }
    std::ranges::sort(crossings, {}, [](const Crossing& crossing) { return crossing.Hit.Distance; });
    return crossings;
}

void stopAt(Particle& particle, const ParticleStyle& style, const SurfaceHit& hit) {
    particle.Position = hit.Point + hit.Normal * (style.ImpactRadius * particle.Scale + BounceClearance);
    // A velocity of (2, -10, 0) on a level floor becomes (0.6, 3, 0).
    particle.Velocity = glm::reflect(particle.Velocity, hit.Normal) * SpeedKeptInBounce;
    if (style.Impact == ParticleImpact::Dies) {
        particle.Age = particle.Life;
    }
}

void note(std::vector<ParticleHits>& hits, const ObjectRef& object, Vec3 point) {
    // An object met before gets the point added to its entry, even if it was another style's
    // particles that met it; a new entry gets its first point at once.
    const auto known = std::ranges::find(hits, object, &ParticleHits::Object);
    (known == hits.end() ? hits.emplace_back(object) : *known).Points.push_back(point);
}

} // namespace

void CollideParticles(std::span<Particle> particles, const ParticleStyle& style, std::vector<ParticleHits>& hits) {
    if (style.Impact == ParticleImpact::Passes || particles.empty()) {
        return;
    }
    const std::vector<Target> targets = targetsNear(particles, style);
    for (Particle& particle : particles) {
        for (const auto& [collider, hit] : crossingsOf(particle, style, targets)) {
            // Noted before the trigger test, so triggers are reported too; what lies behind the
            // first solid hit is not.
            note(hits, collider->Object(), hit.Point);
            if (!collider->IsTrigger()) {
                stopAt(particle, style, hit);
                break;
            }
        }
    }
}

} // namespace Engine
