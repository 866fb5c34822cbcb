/*
 * Builds shapes, groups and cached meshes and checks what must hold for any tessellation of them
 * rather than exact vertices. Solids go through the closedness and winding helpers and a signed
 * volume, sheets through the winding helper and a facing direction. The cache tests count calls of
 * their build functions; each uses keys of its own, since cached meshes can outlast the test that
 * asked for them.
 */
#include "engine/mesh/kit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <thread>

namespace Engine {
namespace {

/// Every edge is matched by one that runs the other way.
bool isClosed(const Mesh& mesh) {
    using Point = std::array<long, 3>;
    // Corners are compared by rounded position, not by index, because vertices at one place may be
    // split for their normals or tints. The factor makes a step of about 0.0001.
    const auto pointAt = [&](std::size_t corner) {
        const Vec3 p = mesh.Vertices[mesh.Indices[corner]].Position * 9973.0f;
        return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (std::size_t corner = 0; corner < mesh.Indices.size(); ++corner) {
        const Point from = pointAt(corner);
        // The next corner of the same triangle: after corner 5 comes 3 + 6 % 3 = 3, which closes
        // the second triangle.
        const Point to = pointAt(corner / 3 * 3 + (corner + 1) % 3);
        // An edge and its reverse cancel in both entries. An edge without a partner leaves 1 and
        // -1 behind.
        ++balance[{from, to}];
        --balance[{to, from}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

// Compares the cross product of two sides with the sum of the corner normals. Written as a negated
// "greater than", the test also fails on a triangle without area and on NaN.
bool normalsFollowWinding(const Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[first + k]]; };
        const Vec3 face = glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        if (!(glm::dot(face, corner(0).Normal + corner(1).Normal + corner(2).Normal) > 0)) {
            return false;
        }
    }
    return true;
}

TEST(MeshKit, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    const Outline square = RoundedRectangle({1, 1}, 0);
    // An L with an area of 2 + 1 = 3, listed clockwise, so the extrusion has to cope with that
    // winding as well as with the inner corner.
    const Outline clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Outline> windows = {Shifted(square, {-1, 0}), Shifted(square, {1, 0})};
    const struct {
        const char* Name;
        Shape Solid;
        float Volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f, 0.2f), 5.9f},
        {"plate", Plate({2, 1}, 0.1f, 0.1f), 0.197f},
        {"sphere", Sphere(1), 4.19f},
        {"superellipsoid", Superellipsoid({1, 1, 0.5f}, 4), 3.24f},
        {"cylinder", Cylinder(1, 2, 0.1f), 6.26f},
        {"cone", Cone(1, 3), 3.14f},
        {"capsule", Capsule(0.5f, 2), 1.31f},
        {"torus", Torus(1, 0.25f), 1.23f},
        {"lathe from the top down", Lathe({{1, 1}, {1, 0}}), 3.14f},
        {"lathed ring", Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}), 9.42f},
        {"concave extrusion", Extrusion(clockwiseL, 1, 0.03f), 3},
        {"extrusion with holes", Extrusion(RoundedRectangle({4, 2}, 0.1f), 1, 0.03f, windows), 6},
        {"loft", Loft({Upright(square, 2), Upright(square, 0)}), 2},
        {"bent tube", Tube(Spline({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}}), 0.2f), 0.55f},
    };
    for (const auto& [name, solid, volume] : cases) {
        SCOPED_TRACE(name);
        // The 5 percent leaves room for flat facets and rounded edges. The expected values follow
        // from geometry: the capsule is 2 tall in all, so a cylinder of 0.785 and a ball of 0.524
        // make 1.31.
        EXPECT_NEAR(SignedVolume(solid.Tessellate(1)), volume, volume * 0.05f);
        for (const float detail : {0.4f, 1.0f}) {
            Model model;
            // A mirroring scale turns every triangle inside out unless the build reverses the
            // winding, which would show as a negative volume.
            model.Add(solid).Scaled({-1, 1, 1});
            const Mesh mirrored = model.Build(detail);
            EXPECT_TRUE(isClosed(mirrored));
            EXPECT_TRUE(normalsFollowWinding(mirrored));
            EXPECT_GT(SignedVolume(mirrored), 0);
        }
    }
}

TEST(MeshKit, SheetsFaceTheWayTheyPromise) {
    // The same sloping function serves both patches below; only the last argument differs, and it
    // decides which side is the front: {0, -1, 0} gives a sheet facing up.
    const auto slope = [](float u, float v) { return Vec3(u, 0, v); };
    const std::pair<Shape, Vec3> cases[] = {
        {Quad({1, 1}), -Axis::Forward},
        {FlatPolygon(Heart(1)), Axis::Up},
        {ContactDecal({1, 2}, 0.3f), Axis::Up},
        {Patch(slope, 4, 4, {0, -1, 0}), Axis::Up},
        {Patch(slope, 4, 4, {0, 1, 0}), -Axis::Up},
    };
    for (const auto& [sheet, facing] : cases) {
        const Mesh mesh = sheet.Tessellate(1);
        EXPECT_TRUE(normalsFollowWinding(mesh));
        // One vertex is enough for the direction, within about 8 degrees; the winding check above
        // ties the triangles to their normals.
        EXPECT_GT(glm::dot(mesh.Vertices.front().Normal, facing), 0.99f);
    }
}

TEST(MeshKit, AContactDecalIsPlainerBelowFullDetailAndNoFinerAbove) {
    const Shape decal = ContactDecal({1, 2}, 0.3f);
    const Bounds full = decal.Tessellate(1).ComputeBounds();
    const Bounds plain = decal.Tessellate(0.5f).ComputeBounds();
    EXPECT_LT(decal.Tessellate(0.5f).TriangleCount(), decal.Tessellate(1).TriangleCount());
    EXPECT_EQ(decal.Tessellate(2).TriangleCount(), decal.Tessellate(1).TriangleCount());
    EXPECT_LT(glm::length(plain.Size() - full.Size()), 0.01f) << "it covers the same ground";
}

TEST(MeshKit, GroupsPlaceCopyAndPaintTheirParts) {
    constexpr Color Red{1, 0, 0, 1};
    constexpr Color Blue{0, 0, 1, 1};
    Model arm;
    arm.Add(Box(Vec3(1))).At({0, 0, 2});
    arm.Add(Box(Vec3(1))).Painted(Blue);
    arm.Add(Sphere(9)).CloseUpOnly();
    Model model;
    // The turn carries the box at z = 2 to x = 2 and the move to x = 3, so it ends at 3.5, and its
    // mirror image at -3.5. The sphere of radius 9 would burst these bounds if it were built at
    // this detail.
    model.Add(arm).At({1, 0, 0}).Turned({0, 90, 0}).MirroredX().Painted(Red).Shaded(0);

    const Mesh mesh = model.Build(0.5f);

    EXPECT_NEAR(mesh.ComputeBounds().Min.x, -3.5f, 1e-4f);
    EXPECT_NEAR(mesh.ComputeBounds().Max.x, 3.5f, 1e-4f);
    for (const Vertex& vertex : mesh.Vertices) {
        // The unpainted box spans 2.5 to 3.5 and takes the group's red; the other spans 0.5 to 1.5
        // and keeps its own blue.
        EXPECT_EQ(vertex.Tint, std::abs(vertex.Position.x) > 2 ? Red : Blue);
    }
}

TEST(MeshKit, OcclusionDarkensOnlyWhatIsHemmedIn) {
    Model model;
    // The two spheres leave a gap of 2 * 0.57 - 1 = 0.14, so the vertices nearest x = 0 face each
    // other closely and the farthest look into the open.
    model.Add(Sphere(0.5f)).At({0.57f, 0, 0}).MirroredX().Shaded(0);

    const Mesh mesh = BakeOcclusion(model.Build(), 0.04f);

    const auto byReach = [](const Vertex& vertex) { return std::abs(vertex.Position.x); };
    EXPECT_LT(std::ranges::min(mesh.Vertices, {}, byReach).Tint.r, 0.9f);
    EXPECT_GT(std::ranges::max(mesh.Vertices, {}, byReach).Tint.r, 0.98f);
}

TEST(MeshKit, ACachedMeshIsBuiltOnceAndMayUseAnother) {
    const auto inner = [] { return Box(Vec3(1)).Tessellate(1); };
    // This build asks the cache for another mesh while its own is under way, which would hang if
    // the cache held a plain lock during builds.
    const auto outer = [&] { return *CachedMesh("Test/Inner", inner); };
    EXPECT_EQ(CachedMesh("Test/Outer", outer), CachedMesh("Test/Outer", outer));
    EXPECT_NE(CachedMesh("Test/Outer", outer), CachedMesh("Test/Inner", inner));
}

TEST(MeshKit, ReleasedMeshesLiveOnWhileShownAndAreBuiltAgainAfter) {
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return Box(Vec3(1)).Tessellate(1);
    };
    const MeshPtr shown = CachedMesh("Test/Shown", build);
    CachedMesh("Test/Dropped", build);
    ASSERT_EQ(builds, 2);

    // Until the next release, a mesh that nothing shows is kept for whoever asks again.
    CachedMesh("Test/Dropped", build);
    EXPECT_EQ(builds, 2);

    // Only the variable above still holds a mesh, so that one survives with its address and the
    // other has to be built a third time.
    ReleaseUnusedMeshes();
    EXPECT_EQ(CachedMesh("Test/Shown", build), shown);
    EXPECT_EQ(builds, 2);
    const MeshPtr rebuilt = CachedMesh("Test/Dropped", build);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(rebuilt->Vertices.size(), shown->Vertices.size());
}

TEST(MeshKit, AMeshAskedForWhileAnotherThreadBuildsItIsThatThreadsMesh) {
    std::atomic<int> builds = 0;
    std::promise<void> started;
    const auto slowBuild = [&] {
        // Only the first build may set the promise: a second set_value would throw and hide the
        // real failure, a count of 2.
        if (builds++ == 0) {
            started.set_value();
        }
        // Long enough for the other thread to ask while this one builds.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return Box(Vec3(1)).Tessellate(1);
    };
    std::future<MeshPtr> worker = std::async(std::launch::async, [&] { return CachedMesh("Test/Slow", slowBuild); });
    // Ensures that the worker is already inside its build, so the request below meets an
    // unfinished mesh.
    started.get_future().wait();
    const MeshPtr mine = CachedMesh("Test/Slow", slowBuild);
    EXPECT_EQ(mine, worker.get());
    EXPECT_EQ(builds, 1);
}

TEST(MeshKit, AFailedBuildIsRaisedAndTheNextAskBuildsAgain) {
    int builds = 0;
    const auto failing = [&]() -> Mesh {
        ++builds;
        throw std::runtime_error("no model");
    };
    EXPECT_THROW(CachedMesh("Test/Failing", failing), std::runtime_error);
    // The failure must not be remembered under the key: the second ask runs the function again,
    // and a working function then succeeds with the same key.
    EXPECT_THROW(CachedMesh("Test/Failing", failing), std::runtime_error);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(CachedMesh("Test/Failing", [] { return Box(Vec3(1)).Tessellate(1); }));
}

} // namespace
} // namespace Engine
