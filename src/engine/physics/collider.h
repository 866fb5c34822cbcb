#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace Engine {

class RigidBody;

/// A shape that casts hit and other colliders meet. It follows its object's pose and scale.
/// A trigger stops nothing; it only tells a `TriggerListener` what has entered it.
class Collider : public Component {
public:
    virtual bool IsTrigger() const = 0;
    virtual void SetTrigger(bool isTrigger) = 0;

    /// The rigid body on its object or the nearest one above; empty when there is none.
    Ref<RigidBody> Body() const;

    /// Where it is now.
    const Solid& WorldSolid() const;
    const Bounds& WorldBounds() const;

    /// Casts against this collider alone. One that is switched off is never hit.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Its shape in its object's axes, at the given scale.
    virtual Solid ScaledSolid(Vec3 scale) const = 0;
    void Reshape() { _placedAtVersion.reset(); }

private:
    void place() const;

    mutable Solid _solid;
    mutable Bounds _bounds;
    mutable std::optional<std::uint32_t> _placedAtVersion;
};

template <class FieldsType>
class AuthoredCollider : public Authored<FieldsType, Collider> {
public:
    bool IsTrigger() const override { return this->_isTrigger; }
    void SetTrigger(bool isTrigger) override { this->_isTrigger = isTrigger; }
};

struct BoxColliderFields {
    Vec3 _center;
    Vec3 _size{1};
    bool _isTrigger = false;
};

class BoxCollider : public AuthoredCollider<BoxColliderFields> {
public:
    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }
    void SetBox(Vec3 center, Vec3 size);

private:
    Solid ScaledSolid(Vec3 scale) const override;
};

struct SphereColliderFields {
    Vec3 _center;
    float _radius = 0.5f;
    bool _isTrigger = false;
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public AuthoredCollider<SphereColliderFields> {
public:
    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }

private:
    Solid ScaledSolid(Vec3 scale) const override;
};

struct CapsuleColliderFields {
    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2; ///< Along Y, from tip to tip.
    bool _isTrigger = false;
};

class CapsuleCollider : public AuthoredCollider<CapsuleColliderFields> {
    Solid ScaledSolid(Vec3 scale) const override;
};

struct MeshColliderFields {
    std::shared_ptr<const Mesh> _mesh;
    bool _isTrigger = false;
};

/// The surface of a mesh; rays hit only its front. Rigid bodies bump into its convex hull.
class MeshCollider : public AuthoredCollider<MeshColliderFields> {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh);

private:
    Solid ScaledSolid(Vec3 scale) const override;

    mutable std::shared_ptr<TriangleTree> _triangles;
};

} // namespace Engine
