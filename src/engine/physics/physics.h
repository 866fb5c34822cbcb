#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"

#include <span>

namespace Engine {

struct RayHit {
    Ref<Engine::Collider> Collider;
    ObjectRef Object; ///< The collider's.
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// Questions to the live colliders, as they stand now. Casts also hit triggers, and skip a collider that they start
/// inside. A direction may have any length. Lists of hits come nearest first.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = {});
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = {});

/// Fills `buffer` with the nearest hits, allocating nothing, and returns the filled part.
std::span<RayHit> RaycastInto(std::span<RayHit> buffer, const Ray& ray, float maxDistance = Unlimited,
                              LayerMask layers = {});
std::span<RayHit> SphereCastInto(std::span<RayHit> buffer, const Ray& ray, float radius, float maxDistance = Unlimited,
                                 LayerMask layers = {});

/// Slides a box whose centre starts at the ray's origin.
std::optional<RayHit> BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation, float maxDistance = Unlimited,
                              LayerMask layers = {});

std::vector<Ref<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers = {});

} // namespace Physics
} // namespace Engine
