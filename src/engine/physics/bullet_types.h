#pragma once

// Private to this folder.

#include "engine/math/rotation.h"
#include "engine/mesh/mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

/// The triangles of a mesh, sorted in space so that those near a place are quickly found.
class TriangleTree {
public:
    explicit TriangleTree(MeshPtr mesh);

    const Mesh& Source() const { return *_mesh; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// Sorts the triangles on first use: most mesh colliders are never touched.
    btBvhTriangleMeshShape& Shape();

private:
    MeshPtr _mesh;
    Bounds _bounds;
    btTriangleIndexVertexArray _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

} // namespace Engine
