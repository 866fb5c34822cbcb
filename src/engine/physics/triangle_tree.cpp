/*
 * Lets Bullet read a mesh's own index and vertex arrays in place, so the mesh must stay alive and
 * its arrays unmoved while the tree is in use. The search tree over the triangles is built when it
 * is first asked for.
 */
#include "engine/physics/bullet_types.h"
#include "engine/physics/solid.h"

namespace Engine {

TriangleTree::TriangleTree(MeshPtr mesh) : _mesh(std::move(mesh)), _bounds(_mesh->ComputeBounds()) {
    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(_mesh->TriangleCount());
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_mesh->Indices.data());
    view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    view.m_numVertices = static_cast<int>(_mesh->Vertices.size());
    // Needs at least one vertex. `MakeTriangleTree` turns away a mesh without triangles before it
    // gets here.
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(&_mesh->Vertices.front().Position);
    view.m_vertexStride = sizeof(Vertex);
    view.m_vertexType = PHY_FLOAT;
    _triangles.addIndexedMesh(view, PHY_INTEGER);
    _triangles.setPremadeAabb(ToBullet(_bounds.Min), ToBullet(_bounds.Max));
}

btBvhTriangleMeshShape& TriangleTree::Shape() {
    if (!_shape) {
        _shape = std::make_unique<btBvhTriangleMeshShape>(&_triangles, /*useQuantizedAabbCompression=*/true);
    }
    return *_shape;
}

std::shared_ptr<TriangleTree> MakeTriangleTree(MeshPtr mesh) {
    return mesh && mesh->TriangleCount() > 0 ? std::make_shared<TriangleTree>(std::move(mesh)) : nullptr;
}

} // namespace Engine
