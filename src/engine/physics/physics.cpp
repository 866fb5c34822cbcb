/*
 * Answers casts and overlap questions by walking the roster of colliders, with cheap tests on
 * layers and bounds ahead of the exact ones on shapes. The casts share one loop, `cast`, and
 * differ in what they do with a hit: collect it for sorting, or insert it into a buffer of fixed
 * size. No state is kept between calls.
 */
#include "engine/physics/physics.h"

#include "engine/scene/roster.h"

namespace Engine::Physics {
namespace {

/// Puts a hit into its place among the first `count` of the buffer; the farthest drops out of a full one.
void insertByDistance(std::span<RayHit> buffer, std::size_t& count, const RayHit& hit) {
    // With 1 and 5 in a buffer of two, a hit at 3 starts at place 2, just past the end. The 5 has
    // nowhere to move and is overwritten, which leaves 1 and 3. A hit farther than all in a full
    // buffer stays at that place and is not written, and an empty buffer takes nothing.
    std::size_t place = count;
    count = std::min(count + 1, buffer.size());
    for (; place > 0 && buffer[place - 1].Distance > hit.Distance; --place) {
        if (place < buffer.size()) {
            buffer[place] = buffer[place - 1];
        }
    }
    if (place < buffer.size()) {
        buffer[place] = hit;
    }
}

/// Casts `mover`, or without one the bare ray, and calls `take` for each hit.
template <class Take>
void cast(const Ray& givenRay, const std::optional<Solid>& mover, float maxDistance, LayerMask layers, Take take) {
    const Ray ray{givenRay.Origin, Normalized(givenRay.Direction)};
    if (ray.Direction == Vec3(0)) {
        return;
    }
    // Half the mover's diagonal plus its rounding, enough for any rotation: half extents of (1, 2,
    // 2) give 3. It widens the cheap test, so that a wide mover does not miss what its centre line
    // passes by.
    const float girth = mover ? glm::length(mover->HalfExtents) + mover->Radius : 0;
    for (const Ref<Collider>& collider : Roster<Collider>::Members()) {
        if (!layers.Has(collider->Object()->Layer) || !PassesNear(ray, maxDistance, girth, collider->WorldBounds())) {
            continue;
        }
        const Solid& target = collider->WorldSolid();
        if (const auto hit =
                mover ? Sweep(*mover, ray.Direction, maxDistance, target) : CastRay(ray, maxDistance, target)) {
            take(RayHit{collider, collider->Object(), hit->Point, hit->Normal, hit->Distance});
        }
    }
}

std::span<RayHit> castInto(std::span<RayHit> buffer, const Ray& ray, const std::optional<Solid>& mover,
                           float maxDistance, LayerMask layers) {
    std::size_t count = 0;
    cast(ray, mover, maxDistance, layers, [&](const RayHit& hit) { insertByDistance(buffer, count, hit); });
    return buffer.first(count);
}

std::optional<RayHit> castFirst(const Ray& ray, const std::optional<Solid>& mover, float maxDistance,
                                LayerMask layers) {
    // A buffer of one place keeps the nearest hit, as farther ones drop out.
    RayHit nearest;
    return castInto({&nearest, 1}, ray, mover, maxDistance, layers).empty() ? std::nullopt : std::optional(nearest);
}

} // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return castFirst(ray, std::nullopt, maxDistance, layers);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    cast(ray, std::nullopt, maxDistance, layers, [&](const RayHit& hit) { hits.push_back(hit); });
    // The sort is not stable, so hits at equal distances come in no fixed order.
    std::ranges::sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::span<RayHit> RaycastInto(std::span<RayHit> buffer, const Ray& ray, float maxDistance, LayerMask layers) {
    return castInto(buffer, ray, std::nullopt, maxDistance, layers);
}

std::span<RayHit> SphereCastInto(std::span<RayHit> buffer, const Ray& ray, float radius, float maxDistance,
                                 LayerMask layers) {
    // A solid with a radius and no extents is a sphere.
    return castInto(buffer, ray, Solid{.Center = ray.Origin, .Radius = radius}, maxDistance, layers);
}

std::optional<RayHit> BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation, float maxDistance, LayerMask layers) {
    return castFirst(ray, Solid{ray.Origin, rotation, halfExtents}, maxDistance, layers);
}

// Colliders come in the order of the roster, not by distance, and triggers are among them.
std::vector<Ref<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers) {
    const Solid sphere{.Center = center, .Radius = radius};
    const Bounds bounds = BoundsOf(sphere);
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& collider : Roster<Collider>::Members()) {
        if (layers.Has(collider->Object()->Layer) && Overlap(bounds, collider->WorldBounds()) &&
            Overlap(sphere, collider->WorldSolid())) {
            found.push_back(collider);
        }
    }
    return found;
}

} // namespace Engine::Physics
