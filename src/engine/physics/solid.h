#pragma once

#include "engine/math/geometry.h"
#include "engine/math/rotation.h"

#include <memory>
#include <optional>

namespace Engine {

struct Mesh;
class TriangleTree;

/// A placed shape. Without `Triangles` it is a box grown by `Radius`, which also makes spheres and capsules.
struct Solid {
    Vec3 Center;
    Quat Rotation;
    Vec3 HalfExtents;
    float Radius = 0;
    std::shared_ptr<TriangleTree> Triangles; ///< A surface without an inside, stretched by `Scale`.
    Vec3 Scale{1};

    bool operator==(const Solid&) const = default;
};

/// Where a cast first touches a solid.
struct SurfaceHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// Prepares a mesh for use in a `Solid`; nothing when it has no triangles.
std::shared_ptr<TriangleTree> MakeTriangleTree(std::shared_ptr<const Mesh> mesh);

Bounds BoundsOf(const Solid& solid);

/// Misses a solid that the ray starts inside, and the backs of triangles.
std::optional<SurfaceHit> CastRay(const Ray& ray, float maxDistance, const Solid& target);

/// Slides `mover`, which must not be a mesh, along a unit direction. Misses what it touches from the start.
std::optional<SurfaceHit> Sweep(const Solid& mover, Vec3 direction, float maxDistance, const Solid& target);

bool Overlap(const Solid& a, const Solid& b);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y && a.Min.z <= b.Max.z &&
           b.Min.z <= a.Max.z;
}

/// Whether the ray comes within `margin` of the box before `maxDistance`: the quick test before a cast.
bool PassesNear(const Ray& ray, float maxDistance, float margin, const Bounds& bounds);

} // namespace Engine
