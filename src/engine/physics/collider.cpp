/*
 * Gives colliders their shape and bounds in the world, worked out when asked for and kept until
 * the object's pose version changes. place asks the derived class for its ScaledSolid in the
 * object's axes, then turns and moves it; Reshape drops the remembered version when the shape
 * itself changes. The references from WorldSolid and WorldBounds show the new placement after a
 * later call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Ref<RigidBody> Collider::Body() const {
    return Object()->GetInParents<RigidBody>();
}

const Solid& Collider::WorldSolid() const {
    place();
    return _solid;
}

const Bounds& Collider::WorldBounds() const {
    place();
    return _bounds;
}

std::optional<SurfaceHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    return IsLive() ? CastRay({ray.Origin, Normalized(ray.Direction)}, maxDistance, WorldSolid()) : std::nullopt;
}

void Collider::OnEnable() {
    Service<PhysicsWorld>();
    Roster<Collider>::Join(this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
}

void Collider::place() const {
    const SceneObject& object = *Object();
    const std::uint32_t version = object.PoseVersion();
    // Stores the new version and compares the old in one go; after Reshape there is none, which
    // never equals a version.
    if (std::exchange(_placedAtVersion, version) == version) {
        return;
    }
    _solid = ScaledSolid(object.WorldScale());
    _solid.Rotation = object.Rotation();
    _solid.Center = object.Position() + _solid.Rotation * _solid.Center;
    _bounds = BoundsOf(_solid);
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    _center = center;
    _size = size;
    Reshape();
}

Solid BoxCollider::ScaledSolid(Vec3 scale) const {
    // A mirrored scale flips the centre, but the extents must stay positive.
    return {.Center = _center * scale, .HalfExtents = glm::abs(_size * scale) / 2.0f};
}

Solid SphereCollider::ScaledSolid(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    return {.Center = _center * scale, .Radius = _radius * std::max({stretch.x, stretch.y, stretch.z})};
}

Solid CapsuleCollider::ScaledSolid(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const float radius = _radius * std::max(stretch.x, stretch.z);
    // The height includes the round ends: unscaled, height 2 and radius 0.5 leave a half shaft of
    // 0.5, and radius 1 or more leaves a sphere.
    const float halfShaft = std::max(0.0f, _height * stretch.y / 2 - radius);
    return {.Center = _center * scale, .HalfExtents = {0, halfShaft, 0}, .Radius = radius};
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // Without this, ScaledSolid would keep the tree of the old mesh.
    _triangles.reset();
    Reshape();
}

Solid MeshCollider::ScaledSolid(Vec3 scale) const {
    if (!_triangles) {
        _triangles = MakeTriangleTree(_mesh);
    }
    return {.Triangles = _triangles, .Scale = scale};
}

} // namespace Engine
