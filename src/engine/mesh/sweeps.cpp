/*
 * Makes closed meshes by laying rows of vertices and stitching them together. The public functions
 * just keep their input in a Shape, and the mesh is built when the shape is called with a detail.
 * Lathes and tubes write a normal with each vertex, so their rows must be laid in the order that
 * makes the triangles face the same way. A loft cannot know its direction beforehand: it finds it
 * from the volume, and takes its normals from the faces last.
 */
#include "engine/mesh/sweeps.h"

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/mesh/outline.h"
#include "engine/mesh/surface.h"

namespace Engine {
namespace {

Mesh outward(Mesh mesh) {
    DropSlivers(mesh);
    if (SignedVolume(mesh) < 0) {
        FlipFaces(mesh);
    }
    return mesh;
}

// Adds a fan round a new vertex at the mean of the ring's points. The two caps run opposite ways,
// so that each shared edge is used once in each direction and the whole skin faces one way, as
// SignedVolume needs.
void addCap(Mesh& mesh, std::uint32_t first, std::uint32_t count, bool isEnd) {
    const auto middle = static_cast<std::uint32_t>(mesh.Vertices.size());
    Vec3 sum(0);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t here = first + i;
        const std::uint32_t next = first + (i + 1) % count;
        sum += mesh.Vertices[here].Position;
        mesh.Indices.insert(mesh.Indices.end(), {middle, isEnd ? here : next, isEnd ? next : here});
    }
    mesh.Vertices.push_back({.Position = sum / static_cast<float>(count)});
}

Mesh loft(const std::vector<Path>& rings, float creaseDegrees) {
    const auto columns = static_cast<std::uint32_t>(rings.front().size());
    Mesh mesh;
    for (const Path& ring : rings) {
        for (std::size_t i = 0; i < columns; ++i) {
            // The first ring sets the number of columns. A shorter ring makes at() throw, and
            // further points of a longer one are ignored.
            mesh.Vertices.push_back({.Position = ring.at(i)});
        }
    }
    // Taken before the caps add their middle vertices, which would shift it.
    const auto lastRing = static_cast<std::uint32_t>(mesh.Vertices.size()) - columns;
    StitchRows(mesh, 0, rings.size(), columns, true);
    addCap(mesh, 0, columns, false);
    addCap(mesh, lastRing, columns, true);
    return SmoothNormals(outward(std::move(mesh)), creaseDegrees);
}

struct ProfilePoint {
    Vec2 Position;
    Vec2 Normal;
};

/// A point for each smooth bend of a closed profile, and two for each crease. The first point is repeated last.
std::vector<ProfilePoint> shadeProfile(Outline profile, float creaseDegrees) {
    constexpr float SamePoint = 1e-6f;
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < SamePoint; };
    // An open profile is led to the axis at both ends, which makes the discs. If it already ended
    // there, the doubled points are removed next.
    if (!same(profile.front(), profile.back())) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.emplace_back(0, profile.back().y);
    }
    profile.erase(std::unique(profile.begin(), profile.end(), same), profile.end());
    // The area must be positive, because side normals are taken to the right of the way along.
    // From (0, 0) to (1, 0) that is (0, -1): down, and out of a shape that lies above.
    if (SignedArea(profile) < 0) {
        std::ranges::reverse(profile);
    }

    const std::size_t sides = profile.size() - 1;
    const bool isRing = same(profile.front(), profile.back());
    const float creaseCosine = std::cos(Radians(creaseDegrees));
    const auto sideNormal = [&](std::size_t side) {
        const Vec2 along = profile[side % sides + 1] - profile[side % sides];
        return Normalized(Vec2(along.y, -along.x));
    };
    std::vector<ProfilePoint> points;
    for (std::size_t i = 0; i <= sides; ++i) {
        // On the axis a side meets its own mirror image.
        const Vec2 before = i > 0 || isRing ? sideNormal(i + sides - 1) : sideNormal(0) * Vec2(-1, 1);
        const Vec2 after = i < sides || isRing ? sideNormal(i) : before * Vec2(-1, 1);
        if (glm::dot(before, after) > creaseCosine) {
            points.push_back({profile[i], Normalized(before + after)});
            continue;
        }
        // The first point has no side before it in the list, and the last none after it, so a
        // crease there gets a single point. The cylinder (0, 0), (1, 0), (1, 2), (0, 2) with a
        // crease of 50 degrees gives 1 + 2 + 2 + 1 = 6 points.
        if (i > 0) {
            points.push_back({profile[i], before});
        }
        if (i < sides) {
            points.push_back({profile[i], after});
        }
    }
    return points;
}

Mesh lathe(const Outline& profile, float creaseDegrees, int segments) {
    const std::vector<ProfilePoint> points = shadeProfile(profile, creaseDegrees);
    const Outline spokes = Circle(1, segments);
    Mesh mesh;
    for (const ProfilePoint& point : points) {
        for (const Vec2& spoke : spokes) {
            // A spoke's y goes to X and its x to Z, so an anticlockwise circle runs from +Z
            // towards +X. With rows that rise up the outer side, StitchRows then faces the
            // triangles away from the axis.
            const auto spun = [spoke](Vec2 v) { return Vec3(v.x * spoke.y, v.y, v.x * spoke.x); };
            mesh.Vertices.push_back({.Position = spun(point.Position), .Normal = spun(point.Normal)});
        }
    }
    StitchRows(mesh, 0, points.size(), spokes.size(), true);
    // Both rows of a crease lie in the same place, and rows on the axis shrink to a point. The
    // empty triangles that this makes go here.
    DropSlivers(mesh);
    return mesh;
}

/// Lays rings along a path, carrying their orientation from one to the next so that the tube does not twist.
class TubeSkin {
public:
    explicit TubeSkin(int sides) : _spokes(Circle(1, sides)) {}

    /// `lean` tips the ring over the end of the tube: 0 is a plain ring, and +-1 the pole of a cap.
    void AddRing(Vec3 center, Vec3 heading, float radius, float lean = 0) {
        // Takes out the part of the last ring's direction that lies along the new heading, which
        // must have length 1. Nothing is left on the first ring, or after a turn straight onto
        // that direction, and a fresh one is chosen.
        _across = Normalized(_across - heading * glm::dot(_across, heading));
        if (_across == Vec3(0)) {
            _across = LookRotation(heading) * Axis::Right;
        }
        const Vec3 other = glm::cross(heading, _across);
        const float rise = std::sin(lean * Pi / 2);
        // The cosine of a quarter turn is not quite 0 in floats. An exact 0 puts all the pole's
        // vertices in one place, so that its empty triangles are dropped.
        const float spread = std::abs(lean) == 1 ? 0 : std::cos(lean * Pi / 2);
        for (const Vec2& spoke : _spokes) {
            const Vec3 normal = (_across * spoke.x + other * spoke.y) * spread + heading * rise;
            _mesh.Vertices.push_back({.Position = center + normal * radius, .Normal = normal});
        }
    }

    // Call it after the last AddRing. Copying the vertices closes the hoop exactly, even if the
    // carried orientation comes back turned; the last strip takes up the difference.
    void RepeatFirstRing() {
        for (std::size_t i = 0; i < _spokes.size(); ++i) {
            _mesh.Vertices.push_back(_mesh.Vertices[i]);
        }
    }

    Mesh Stitch() {
        StitchRows(_mesh, 0, _mesh.Vertices.size() / _spokes.size(), _spokes.size(), true);
        DropSlivers(_mesh);
        // The mesh is moved out, so a skin can be stitched once.
        return std::move(_mesh);
    }

private:
    Outline _spokes;
    Vec3 _across{0};
    Mesh _mesh;
};

int tubeSides(float radius, float detail) {
    return SegmentCount(std::min(1 + 42 * std::sqrt(radius), 28.0f), detail, 4);
}

Vec3 headingAt(Vec3 before, Vec3 here, Vec3 after) {
    // Both ways count equally, however long they are: a right-angled bend gets a heading at 45
    // degrees. At the end of a path two points are the same, and that way must add nothing.
    return Normalized(Normalized(here - before) + Normalized(after - here));
}

Mesh tube(const Path& path, float startRadius, float endRadius, float detail) {
    const int sides = tubeSides(std::max(startRadius, endRadius), detail);
    // A cap spans a quarter of a circle, so its steps match those round the tube: 12 sides give 3
    // rings, both 30 degrees apart.
    const int capRings = std::max(1, (sides + 1) / 4);
    const std::size_t last = path.size() - 1;
    TubeSkin skin(sides);
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 heading = headingAt(path[i == 0 ? 0 : i - 1], path[i], path[std::min(i + 1, last)]);
        // The path needs at least two points, or this divides by zero.
        const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(last));
        // Inner points get one plain ring. The first point starts at the pole behind it, lean -1,
        // and the last ends at the pole ahead, lean 1.
        for (int ring = i == 0 ? -capRings : 0; ring <= (i == last ? capRings : 0); ++ring) {
            skin.AddRing(path[i], heading, radius, static_cast<float>(ring) / static_cast<float>(capRings));
        }
    }
    return skin.Stitch();
}

Mesh hoop(const Path& ring, float radius, float detail) {
    TubeSkin skin(tubeSides(radius, detail));
    const std::size_t count = ring.size();
    for (std::size_t i = 0; i < count; ++i) {
        skin.AddRing(ring[i], headingAt(ring[(i + count - 1) % count], ring[i], ring[(i + 1) % count]), radius);
    }
    skin.RepeatFirstRing();
    return skin.Stitch();
}

} // namespace

Shape Lathe(Outline profile, float creaseDegrees, int segments) {
    return {[=, profile = std::move(profile)](float detail) {
        // The widest point decides the count when no number of segments is given.
        const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
        const int count = segments > 0 ? SegmentCount(static_cast<float>(segments), detail, std::min(segments, 6))
                                       : CircleSegments(radius, detail);
        return lathe(profile, creaseDegrees, count);
    }};
}

Shape Loft(std::vector<Path> rings, float creaseDegrees) {
    return {[=, rings = std::move(rings)](float) { return loft(rings, creaseDegrees); }};
}

Shape Tube(Path path, float radius) {
    return Tube(std::move(path), radius, radius);
}

Shape Tube(Path path, float startRadius, float endRadius) {
    return {[=, path = std::move(path)](float detail) { return tube(path, startRadius, endRadius, detail); }};
}

Shape Hoop(Path ring, float radius) {
    return {[=, ring = std::move(ring)](float detail) { return hoop(ring, radius, detail); }};
}

} // namespace Engine
