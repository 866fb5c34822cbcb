/*
 * Describes a head as a surface over azimuth and elevation in degrees, and lays spots, strokes,
 * covers and locks on it. The public constructor turns a face shape into a function from place to
 * point, and everything else reaches the surface through At. The shapes hold a copy of the skull
 * and build their mesh later, once the detail is known, so they do not depend on the skull they
 * came from.
 */
#include "content/models/people/skull.h"

namespace Pellbrook::Content::People {
namespace {

struct Proportions {
    Vec3 Radii;
    float Squareness; ///< 2 is an ellipsoid.
    float Jaw;        ///< How much wider the lower half is.
};

Proportions proportionsOf(FaceShape shape) {
    switch (shape) {
    case FaceShape::Round:
        return {{0.272f, 0.245f, 0.25f}, 2.3f, 0.05f};
    case FaceShape::Oval:
        return {{0.252f, 0.255f, 0.245f}, 2.35f, -0.04f};
    case FaceShape::Heart:
        return {{0.266f, 0.252f, 0.245f}, 2.3f, -0.15f};
    case FaceShape::Square:
        return {{0.245f, 0.25f, 0.238f}, 2.9f, 0.03f};
    case FaceShape::Long:
        return {{0.228f, 0.268f, 0.235f}, 2.6f, -0.03f};
    case FaceShape::Pear:
        return {{0.245f, 0.252f, 0.245f}, 2.45f, 0.2f};
    }
    return {};
}

// (0, 0) looks along +Z, out of the face; azimuth 90 is +X and elevation 90 straight up.
Vec3 directionOf(Vec2 place) {
    const float ring = std::cos(Radians(place.y));
    return {ring * std::sin(Radians(place.x)), std::sin(Radians(place.y)), ring * std::cos(Radians(place.x))};
}

Vec3 pointOn(const Proportions& head, Vec2 place) {
    const Vec3 direction = directionOf(place);
    const Vec3 powers = glm::pow(glm::abs(direction), Vec3(head.Squareness));
    // Stretches the direction until its powers add up to 1, then applies the radii. A squareness
    // of 2 changes nothing; at 2.9 the point at azimuth 45 moves out by 11%, which makes the
    // corners.
    Vec3 point = direction * head.Radii * std::pow(powers.x + powers.y + powers.z, -1 / head.Squareness);
    // Only the width changes, from nothing at a height of 0.35 to the full share at -0.8: a Pear
    // ends 1.2 times as wide, a Heart 0.85 times.
    point.x *= 1 + head.Jaw * SmoothStep(0.35f, -0.8f, direction.y);
    return point;
}

float azimuthAt(float u) {
    // Puts the ends of u at the back of the head and the face in the middle.
    return u * 360 - 180;
}

} // namespace

Skull::Skull(FaceShape shape, Vec3 center)
    : Skull([head = proportionsOf(shape), center](Vec2 place) { return center + pointOn(head, place); }, center) {}

Vec3 Skull::At(Vec2 place, float lift) const {
    // The lift follows the place's direction from the centre, which is not quite the surface's
    // normal; Facing finds that one.
    return _surface(place) + directionOf(place) * lift;
}

Quat Skull::Facing(Vec2 place) const {
    // Measures the slope between points a degree to either side. The place must be off the poles,
    // where a step in azimuth leads nowhere.
    const Vec3 across = At(place + Vec2(1, 0)) - At(place - Vec2(1, 0));
    const Vec3 up = At(place + Vec2(0, 1)) - At(place - Vec2(0, 1));
    return LookRotation(glm::cross(Normalized(across), Normalized(up)), up);
}

Shape Skull::Whole() const {
    return {[*this](float detail) {
        const auto point = [&](float u, float v) { return At({azimuthAt(u), 90 - v * 180}); };
        return Patch(point, SegmentCount(36, detail, 12), SegmentCount(24, detail, 8), _center).Tessellate(1);
    }};
}

Shape Skull::Spot(Vec2 middle, const Outline& outline, float lift) const {
    Outline rim = outline;
    // The rim ends up wound one way however the outline was drawn, so the triangles face the same
    // way too.
    if (SignedArea(rim) > 0) {
        std::ranges::reverse(rim);
    }
    return {[=, *this](float detail) {
        const bool isCoarse = detail < 1;
        const std::size_t stride = isCoarse ? 2 : 1;
        const int rings = isCoarse ? 1 : 2;
        Mesh mesh;
        // Ring 0 puts all its points on the middle, and the flat triangles this causes are dropped
        // below.
        for (int ring = 0; ring <= rings; ++ring) {
            for (std::size_t i = 0; i < rim.size(); i += stride) {
                const Vec2 place = middle + rim[i] * (static_cast<float>(ring) / static_cast<float>(rings));
                mesh.Vertices.push_back({.Position = At(place, lift), .Normal = Facing(place) * Axis::Forward});
            }
        }
        // The row length comes from the vertices made, since the stride thins them: 10 outline
        // points give rows of 5 when coarse.
        StitchRows(mesh, 0, rings + 1, mesh.Vertices.size() / (rings + 1), true);
        DropSlivers(mesh);
        return mesh;
    }};
}

Shape Skull::Stroke(const Outline& places, float startRadius, float endRadius, float lift) const {
    return {[=, *this](float detail) {
        Path path;
        for (const Vec2& place : detail < 1 || places.size() < 3 ? places : SmoothProfile(places, 3)) {
            path.push_back(At(place, lift));
        }
        return Tube(path, startRadius, endRadius).Tessellate(detail);
    }};
}

Shape Skull::Cover(const Edge& edge, const Thickness& thickness, float hang) const {
    constexpr float RollShare = 0.2f;
    constexpr float RollDegrees = 6;
    const auto outside = [hang, *this](Vec2 place, float lift) {
        // Above the middle of the head, or without a hang, the cover follows the skull; below, it
        // falls free.
        if (hang <= 0 || place.y >= 0) {
            return At(place, lift);
        }
        // It swells a little before it curls under.
        const float fall = -place.y / 90;
        // The cube keeps the cloth wide for long before it turns in. At elevation -45, fall is
        // 0.5: it takes its width from elevation -6.5, with 1.5 times the lift, and sits half of
        // `hang` below the centre.
        const Vec3 above = At({place.x, -52 * fall * fall * fall}, lift * (1 + 0.5f * std::sin(fall * Pi)));
        return Vec3(above.x, _center.y - hang * fall, above.z);
    };
    const auto point = [=, *this](float u, float v) {
        const float azimuth = azimuthAt(u);
        const float end = edge(azimuth);
        // The last fifth of v rolls the edge: the thickness shrinks with the cosine while the
        // cloth curls down.
        const float roll = InverseLerp(1 - RollShare, 1, v);
        const float elevation =
            Lerp(90.0f, end + RollDegrees, v / (1 - RollShare)) - RollDegrees * std::sin(roll * Pi / 2);
        const Vec2 place{azimuth, elevation};
        // The edge ends 0.012 beneath the surface, which closes the gap between cover and head. It
        // goes no lower than elevation -70.
        const Vec3 root = At({azimuth, std::max(end, -70.0f)}, -0.012f);
        return Lerp(outside(place, thickness(place) * std::cos(roll * Pi / 2)), root, SmoothStep(0.75f, 1, roll));
    };
    return {[point, center = _center](float detail) {
        const bool isCoarse = detail < 1;
        return Patch(point, isCoarse ? 18 : 48, isCoarse ? 6 : 20, center).Tessellate(1);
    }};
}

Shape Skull::Lock(const Path& spine, float halfWidth, float halfDepth) const {
    return {[=, *this](float detail) {
        const Path places = Spline(spine, detail < 1 ? 2 : 4);
        const Outline section = Circle(1, detail < 1 ? 4 : 8);
        const std::size_t last = places.size() - 1;
        // Spine points hold azimuth, elevation and lift, not a position.
        const auto pointAt = [&](std::size_t i) { return At(Vec2(places[i]), places[i].z); };
        std::vector<Path> rings;
        for (std::size_t i = 0; i <= last; ++i) {
            const Vec3 along = Normalized(pointAt(std::min(i + 1, last)) - pointAt(i == 0 ? 0 : i - 1));
            // Square to both the lock and the way out of the head, so the lock lies flat on its
            // width.
            const Vec3 across = Normalized(glm::cross(along, directionOf(Vec2(places[i]))));
            const Vec3 out = glm::cross(across, along);
            // Needs at least two places, or there is no length to divide by.
            const float t = static_cast<float>(i) / static_cast<float>(last);
            // Both ends keep 12% of the thickness, and the lock is fullest about 40% along, nearer
            // its start.
            const float swell = 0.12f + 0.88f * std::pow(std::abs(std::sin(Pi * std::pow(t, 0.75f))), 0.8f);
            Path& ring = rings.emplace_back();
            for (const Vec2& spoke : section) {
                ring.push_back(pointAt(i) + (across * spoke.x * halfWidth + out * spoke.y * halfDepth) * swell);
            }
        }
        return Loft(rings, 170).Tessellate(detail);
    }};
}

} // namespace Pellbrook::Content::People
