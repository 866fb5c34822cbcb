#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
    Color Tint;
    float Gloss = 0.12f; ///< 0 is matt, 0.85 is car paint.
    float SelfLight = 0; ///< How much of its colour the surface shows whatever the light.
};

/// Triangles in main memory. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise seen from its front.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Where in `Indices` the second and later sub-meshes begin. Each sub-mesh is drawn with its own material.
    std::vector<std::uint32_t> SubMeshStarts;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
    std::size_t SubMeshCount() const { return SubMeshStarts.size() + 1; }
    std::span<const std::uint32_t> SubMesh(std::size_t index) const;
    Bounds ComputeBounds() const;
};

/// A finished mesh. It never changes, so any number of objects can show it.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace Engine
