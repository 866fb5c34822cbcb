/*
 * Checks the steps that make a mesh cheaper to draw: reordering its triangles, simplifying it and
 * keeping far and shadow caster versions of it. Reordering and simplifying renumber vertices, so
 * the helpers turn triangles into values made of their corners' contents and compare those instead
 * of indices. Most tests start from the same two-part mesh, since sub-meshes must come through
 * each step. Order matters only inside a run, a stretch of RunTriangles triangles, which is why
 * one helper ignores order and another keeps it.
 */
#include "engine/mesh/draw_order.h"
#include "engine/mesh/far_versions.h"
#include "engine/mesh/kit.h"
#include "engine/mesh/simplify.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace Engine {
namespace {

using Corner = std::tuple<float, float, float, float, float, float>;
using Triangle = std::array<Corner, 3>;

// Identifies a vertex by some of its contents, compared exactly. Blue tint and the other parts of
// the normal are left out, so a change in those alone goes unnoticed.
Corner cornerOf(const Vertex& vertex) {
    return {vertex.Position.x, vertex.Position.y, vertex.Position.z, vertex.Tint.r, vertex.Tint.g, vertex.Normal.y};
}

/// A triangle by what its corners are, starting at the least, so that turning its corners round leaves it the same.
Triangle triangleAt(const Mesh& mesh, std::size_t first) {
    Triangle corners;
    for (std::size_t k = 0; k < 3; ++k) {
        corners[k] = cornerOf(mesh.Vertices[mesh.Indices[first + k]]);
    }
    // Rotating keeps the cyclic order: (b, c, a) becomes (a, b, c), but the flipped (a, c, b)
    // stays different, so a reversed winding is still caught.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    return corners;
}

/// The triangles of each run of each sub-mesh, in no order.
std::vector<std::multiset<Triangle>> runsOf(const Mesh& mesh) {
    std::vector<std::multiset<Triangle>> runs;
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::span<const std::uint32_t> indices = mesh.SubMesh(subMesh);
        // The sub-mesh is a view into the mesh's own indices, so the pointer difference is its
        // offset there, which triangleAt needs.
        const std::size_t begin = static_cast<std::size_t>(indices.data() - mesh.Indices.data());
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            // Runs are counted anew from the start of each sub-mesh, so the last run of one may be
            // short and none spans two.
            if (first % (3 * RunTriangles) == 0) {
                runs.emplace_back();
            }
            runs.back().insert(triangleAt(mesh, begin + first));
        }
    }
    return runs;
}

/// How many times a vertex shader that remembers the last 16 vertices runs.
std::size_t shadedVertices(const Mesh& mesh) {
    constexpr std::size_t Remembered = 16;
    // A first in, first out cache: a hit does not renew an entry's stay. For the indices 0 1 2 0 2
    // 3 the count is 4, since the second 0 and 2 are still remembered.
    std::deque<std::uint32_t> recent;
    std::size_t shaded = 0;
    for (const std::uint32_t index : mesh.Indices) {
        if (std::ranges::find(recent, index) == recent.end()) {
            ++shaded;
            recent.push_back(index);
            if (recent.size() > Remembered) {
                recent.pop_front();
            }
        }
    }
    return shaded;
}

/// Round pieces in two sub-meshes, the second blue, with their triangles in the order they were built.
Mesh piecesInTwoSubMeshes() {
    Model model;
    model.Add(Sphere(1)).Painted(Colors::White).Repeated(3, {3, 0, 0});
    model.Add(Torus(1, 0.3f)).Painted(Color::Hex(0xC04020)).At({0, 3, 0});
    Mesh mesh = model.Build();
    Model blue;
    blue.Add(Sphere(0.8f)).Painted(Color::Hex(0x2040C0)).At({0, -3, 0});
    // Must be read before the append, while the index count is still the place where the blue part
    // will begin.
    const std::uint32_t start = static_cast<std::uint32_t>(mesh.Indices.size());
    Append(mesh, blue.Build(), Mat4(1));
    mesh.SubMeshStarts.push_back(start);
    return mesh;
}

TEST(MeshDrawOrder, KeepsEveryTriangleInItsRunAndShadesFewerVertices) {
    const Mesh built = piecesInTwoSubMeshes();
    ASSERT_GT(built.TriangleCount(), 4 * RunTriangles);
    const Mesh ordered = OrderedForDrawing(built);

    EXPECT_EQ(ordered.SubMeshStarts, built.SubMeshStarts);
    EXPECT_EQ(runsOf(ordered), runsOf(built)) << "a triangle that left its run would widen both runs' bounds";
    EXPECT_EQ(ordered.Vertices.size(), built.Vertices.size()) << "every vertex is used";
    // Asks for a saving of more than a tenth; keeping the triangles alone would also be met by a
    // mesh returned unchanged.
    EXPECT_LT(shadedVertices(ordered), shadedVertices(built) * 9 / 10);
    // The vertices come in the order they are first used.
    std::uint32_t next = 0;
    for (const std::uint32_t index : ordered.Indices) {
        // Each index is either known or exactly the next new one: 0 1 2 2 1 3 passes, while 0 2
        // fails as 2 is greater than 1.
        ASSERT_LE(index, next);
        next = std::max(next, index + 1);
    }
}

/// The triangles of a stretch of the indices, in their order.
std::vector<Triangle> trianglesIn(const Mesh& mesh, std::size_t first, std::size_t count) {
    std::vector<Triangle> triangles;
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        triangles.push_back(triangleAt(mesh, first + 3 * triangle));
    }
    return triangles;
}

// A long mesh shares its runs out among threads: each must come out as it would alone.
TEST(MeshDrawOrder, OrdersEachRunOfALongMeshAsItWouldAlone) {
    Model model;
    model.Add(Sphere(1)).Painted(Colors::White).Repeated(60, {3, 0, 0});
    const Mesh built = model.Build();
    // The division drops a partial run at the end, so each run compared below has its full
    // RunTriangles triangles.
    const std::size_t runs = built.TriangleCount() / RunTriangles;
    ASSERT_GT(runs, 64U);
    const Mesh ordered = OrderedForDrawing(built);

    for (std::size_t run = 0; run < runs; run += 7) {
        SCOPED_TRACE(run);
        const std::size_t first = 3 * RunTriangles * run;
        // Holds all the vertices but the indices of one run. The results have different vertex
        // numbers, which does not matter as triangles are compared by content, here in their
        // drawing order.
        Mesh alone{.Vertices = built.Vertices};
        alone.Indices.assign(built.Indices.begin() + static_cast<std::ptrdiff_t>(first),
                             built.Indices.begin() + static_cast<std::ptrdiff_t>(first + 3 * RunTriangles));
        EXPECT_EQ(trianglesIn(ordered, first, RunTriangles), trianglesIn(OrderedForDrawing(alone), 0, RunTriangles));
    }
}

TEST(MeshDrawOrder, DropsUnusedVerticesAndLeavesABrokenMeshAsItIs) {
    Mesh withSpare = piecesInTwoSubMeshes();
    const std::size_t used = withSpare.Vertices.size();
    withSpare.Vertices.push_back({.Position = {9, 9, 9}});
    EXPECT_EQ(OrderedForDrawing(withSpare).Vertices.size(), used);

    Mesh broken = piecesInTwoSubMeshes();
    // One past the last vertex. A single bad index is enough for the whole mesh to come back
    // untouched, rather than be read out of bounds.
    broken.Indices[5] = static_cast<std::uint32_t>(broken.Vertices.size());
    const Mesh kept = OrderedForDrawing(broken);
    EXPECT_EQ(kept.Indices, broken.Indices);
    EXPECT_EQ(kept.Vertices.size(), broken.Vertices.size());
    EXPECT_TRUE(OrderedForDrawing(Mesh{}).Vertices.empty());
}

TEST(MeshSimplifier, KeepsAShareOfTheTrianglesWithTheOriginalsVerticesAndSubMeshes) {
    const Mesh built = piecesInTwoSubMeshes();
    const Mesh plain = Simplified(built, 0.3f, 0.05f);

    ASSERT_EQ(plain.SubMeshCount(), built.SubMeshCount());
    for (std::size_t subMesh = 0; subMesh < built.SubMeshCount(); ++subMesh) {
        // The share is judged for each sub-mesh, so that one cannot pay for the other. The range
        // around 0.3 is wide because the error limit also has a say.
        const double kept =
            static_cast<double>(plain.SubMesh(subMesh).size()) / static_cast<double>(built.SubMesh(subMesh).size());
        EXPECT_GT(kept, 0.1) << subMesh;
        EXPECT_LT(kept, 0.6) << subMesh;
    }
    std::set<Corner> original;
    for (const Vertex& vertex : built.Vertices) {
        original.insert(cornerOf(vertex));
    }
    // The match is exact, so the simplifier may pick among the old vertices but not move or blend
    // them.
    EXPECT_TRUE(std::ranges::all_of(plain.Vertices, [&](const Vertex& v) { return original.contains(cornerOf(v)); }));
    const Bounds before = built.ComputeBounds();
    const Bounds after = plain.ComputeBounds();
    EXPECT_LT(glm::length(after.Min - before.Min) + glm::length(after.Max - before.Max), 0.1f);
}

TEST(MeshSimplifier, TakesNothingAwayThatWouldMoveTheSurfaceMoreThanAllowed) {
    Model box;
    box.Add(Box({1, 1, 1}));
    const Mesh cube = box.Build();
    // A cube has no corner to spare: taking one away would cut into it by far more than 0.05, so
    // all triangles stay although only a tenth was asked for.
    EXPECT_EQ(Simplified(cube, 0.1f, 0.05f).TriangleCount(), cube.TriangleCount());

    Model ball;
    ball.Add(Sphere(1));
    const Mesh sphere = ball.Build();
    EXPECT_GT(Simplified(sphere, 0.1f, 0.0001f).TriangleCount(), Simplified(sphere, 0.1f, 0.05f).TriangleCount());
}

TEST(MeshSimplifier, ACasterLosesWhatOnlyColoursAndNormalsKeptButKeepsItsShapeAndSubMeshes) {
    // Every triangle with corners of its own, in a colour of its own, as a faceted and painted model has them.
    const Mesh smooth = piecesInTwoSubMeshes();
    Mesh faceted{.SubMeshStarts = smooth.SubMeshStarts};
    for (const std::uint32_t index : smooth.Indices) {
        Vertex& corner = faceted.Vertices.emplace_back(smooth.Vertices[index]);
        // The index count is read before this corner is added, so all three corners of a triangle
        // get the same red, one of seven levels: corners 21 to 23 belong to triangle 7 and get 0.
        corner.Tint = Color(static_cast<float>(faceted.Indices.size() / 3 % 7) / 7, 0.5f, 0.5f);
        faceted.Indices.push_back(static_cast<std::uint32_t>(faceted.Indices.size()));
    }
    constexpr float Error = 0.01f;
    // Even when asked to keep nothing, the ordinary simplifier holds on to over nine tenths here,
    // because colours and normals differ across the edges.
    EXPECT_GT(Simplified(faceted, 0, Error).TriangleCount(), faceted.TriangleCount() * 9 / 10);

    const Mesh caster = SimplifiedCaster(faceted, Error);
    ASSERT_EQ(caster.SubMeshCount(), faceted.SubMeshCount());
    for (std::size_t subMesh = 0; subMesh < faceted.SubMeshCount(); ++subMesh) {
        EXPECT_GT(caster.SubMesh(subMesh).size(), 0U) << subMesh;
        EXPECT_LT(caster.SubMesh(subMesh).size(), faceted.SubMesh(subMesh).size() * 3 / 4) << subMesh;
    }
    const Bounds before = faceted.ComputeBounds();
    const Bounds after = caster.ComputeBounds();
    const float size = glm::length(before.Size());
    // The allowance grows with the mesh: two corners of the bounds, each allowed 0.01 of the
    // diagonal.
    EXPECT_LT(glm::length(after.Min - before.Min) + glm::length(after.Max - before.Max), 2 * Error * size);
}

TEST(MeshFarVersions, AreBuiltOnceSharedAndLetGoWithTheirNearMesh) {
    Model ball;
    ball.Add(Sphere(1));
    MeshPtr near = Share(ball.Build());
    const FarDetail half{.Share = 0.5f, .Error = 0.05f};

    MeshPtr far = FarVersionOf(near, half);
    ASSERT_TRUE(far);
    const MeshPtr caster = CasterVersionOf(near, half.Error);
    EXPECT_EQ(CasterVersionOf(near, half.Error), caster);
    EXPECT_NE(caster, far) << "a caster is a copy of its own";
    EXPECT_LT(far->TriangleCount(), near->TriangleCount());
    EXPECT_NE(FarVersionOf(near, {.Share = 0.25f, .Error = 0.05f}), far);
    // A weak pointer tells whether the far mesh is alive without keeping it so.
    const std::weak_ptr<const Mesh> watched = far;
    far.reset();
    // The test no longer holds the far mesh. Had it been dropped and built again, the weak pointer
    // would give null and the two would differ.
    EXPECT_EQ(FarVersionOf(near, half), watched.lock()) << "kept while its near mesh lives";

    // The caster is still held here, and that must not keep the near mesh or its other versions
    // alive.
    near.reset();
    ReleaseUnusedMeshes();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(FarVersionOf(nullptr, half));
}

} // namespace
} // namespace Engine
