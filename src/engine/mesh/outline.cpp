/*
 * Builds flat point lists for other shapes to extrude, turn or sweep. The closed figures run from
 * +X towards +Y and do not repeat their first point, so the functions that take a polygon wrap
 * round from the last point to the first. Most curves come from Arc, whose pieces Joined strings
 * together in the order given. Upright and Flat carry the result into space.
 */
#include "engine/mesh/outline.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Each span is a cubic shaped by the points on either side of it. At the two ends the missing
// neighbour is replaced by the end point itself. Fewer than three points come back unchanged;
// three points at 4 segments per span give 2 * 4 + 1 = 9.
template <class Point>
std::vector<Point> catmullRom(const std::vector<Point>& points, int segmentsPerSpan) {
    if (points.size() < 3) {
        return points;
    }
    std::vector<Point> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a = points[i == 0 ? 0 : i - 1];
        const Point b = points[i];
        const Point c = points[i + 1];
        const Point d = points[std::min(i + 2, points.size() - 1)];
        const Point square = 2.0f * a - 5.0f * b + 4.0f * c - d;
        const Point cube = 3.0f * (b - c) + d - a;
        for (int step = 0; step < segmentsPerSpan; ++step) {
            const float t = fraction(step, segmentsPerSpan);
            // Gives b at t = 0 and c at t = 1, so the curve passes through the points themselves.
            curve.push_back(b + 0.5f * t * (c - a + t * (square + t * cube)));
        }
    }
    // Each span stops short of its end, which the next span adds as its start; the last point has
    // no next span.
    curve.push_back(points.back());
    return curve;
}

} // namespace

Outline Circle(float radius, int segments) {
    return Ellipse(Vec2(radius), segments);
}

Outline Ellipse(Vec2 radii, int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) {
        outline.push_back(direction(360 * fraction(i, segments)) * radii);
    }
    return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments) {
    // Staying under half the shorter side keeps the four arc centres apart: a 2 by 1 rectangle
    // with radius 0.8 gets 0.499, and centres at x = ±0.501 and y = ±0.001.
    radius = std::min(radius, std::min(size.x, size.y) * 0.499f);
    const Vec2 inner = size * 0.5f - radius;
    // Without a radius each arc would repeat one point, so the four corners are returned directly,
    // in the same order as the arcs.
    if (radius <= 0) {
        return {inner, {-inner.x, inner.y}, -inner, {inner.x, -inner.y}};
    }
    return Joined({Arc(inner, radius, 0, 90, cornerSegments), Arc({-inner.x, inner.y}, radius, 90, 180, cornerSegments),
                   Arc(-inner, radius, 180, 270, cornerSegments),
                   Arc({inner.x, -inner.y}, radius, 270, 360, cornerSegments)});
}

Outline Star(float outerRadius, float innerRadius, int tips) {
    Outline outline;
    for (int i = 0; i < 2 * tips; ++i) {
        // Tips and notches alternate, half a tip's angle apart: five tips make ten points at steps
        // of 36 degrees, starting straight up.
        outline.push_back(direction(90 + 180 * fraction(i, tips)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

Outline Drop(float radius) {
    // The arc starts and ends about where lines from the tip touch the circle: acos(1 / 1.65) is
    // close to 53 degrees either side of straight up, hence 143 and 397. The straight flanks
    // therefore run into it without a visible kink.
    return Joined({{{0, 1.65f * radius}}, Arc(Vec2(0), radius, 143, 397, 18)});
}

Outline Heart(float width) {
    const float lobe = width * 0.27f;
    // Sets the outer edge of each lobe at half the width. The left arc mirrors the right one: 180
    // - 130 = 50 and 180 + 42 = 222.
    const Vec2 center(width / 2 - lobe, width * 0.17f);
    return Joined({{{0, -width * 0.46f}},
                   Arc(center, lobe, -42, 130, 8),
                   {{0, width * 0.3f}},
                   Arc({-center.x, center.y}, lobe, 50, 222, 8)});
}

Outline Cross(float size, float barWidth) {
    Outline outline;
    Vec2 arm(1, 0);
    for (int i = 0; i < 4; ++i) {
        const Vec2 next(-arm.y, arm.x);
        // Two corners at the arm's end, then the inner corner before the next arm. With size 3 and
        // bar width 1 the first arm adds (1.5, -0.5), (1.5, 0.5) and (0.5, 0.5).
        outline.insert(outline.end(), {(arm * size - next * barWidth) * 0.5f, (arm * size + next * barWidth) * 0.5f,
                                       (arm + next) * barWidth * 0.5f});
        arm = next;
    }
    return outline;
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments) {
    Outline outline;
    for (int i = 0; i <= segments; ++i) {
        outline.push_back(center + direction(Lerp(fromDegrees, toDegrees, fraction(i, segments))) * radius);
    }
    return outline;
}

Outline Joined(std::initializer_list<Outline> parts) {
    Outline outline;
    for (const Outline& part : parts) {
        outline.insert(outline.end(), part.begin(), part.end());
    }
    return outline;
}

Outline Shifted(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) {
        point += offset;
    }
    return outline;
}

Outline RoundCorners(const Outline& polygon, float reach, int cornerSegments) {
    Outline outline;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 corner = polygon[i];
        const auto towards = [&](Vec2 neighbour) {
            // Two corners share each side, so each may use just under half of it; their curves
            // then never meet or swap order.
            return MoveTowards(corner, neighbour, std::min(reach, glm::distance(corner, neighbour) * 0.49f));
        };
        const Vec2 from = towards(polygon[(i + polygon.size() - 1) % polygon.size()]);
        const Vec2 to = towards(polygon[(i + 1) % polygon.size()]);
        for (int step = 0; step <= cornerSegments; ++step) {
            const float t = fraction(step, cornerSegments);
            // A quadratic curve that leaves and arrives along the two sides, with the corner as
            // its control point.
            outline.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return outline;
}

Outline Inset(const Outline& polygon, float distance) {
    // Limits how far the point of a sharp corner travels.
    constexpr float SharpestMitre = 0.4f;
    // The offset below points to the left of travel, which is inside only for a positive area; the
    // other winding needs the sign turned.
    const float inwards = SignedArea(polygon) > 0 ? distance : -distance;
    Outline outline;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 in = Normalized(polygon[i] - polygon[(i + polygon.size() - 1) % polygon.size()]);
        const Vec2 out = Normalized(polygon[(i + 1) % polygon.size()] - polygon[i]);
        // Lengthens the offset at a corner so that both sides move by the full distance. For a
        // right angle the sum (1, 1) is divided by 1, a shift of one distance along each axis; on
        // a straight run (2, 0) is divided by 2.
        const Vec2 mitre = (in + out) / std::max(SharpestMitre, 1 + glm::dot(in, out));
        outline.push_back(polygon[i] + Vec2(-mitre.y, mitre.x) * inwards);
    }
    return outline;
}

float SignedArea(const Outline& polygon) {
    float doubled = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 next = polygon[(i + 1) % polygon.size()];
        doubled += polygon[i].x * next.y - polygon[i].y * next.x;
    }
    return doubled / 2;
}

Outline SmoothProfile(const Outline& points, int segmentsPerSpan) {
    return catmullRom(points, segmentsPerSpan);
}

Path Spline(const Path& points, int segmentsPerSpan) {
    return catmullRom(points, segmentsPerSpan);
}

Path Upright(const Outline& outline, float z) {
    Path path;
    for (const Vec2& point : outline) {
        path.emplace_back(point, z);
    }
    return path;
}

Path Flat(const Outline& outline, float y) {
    Path path;
    for (const Vec2& point : outline) {
        // Laying y along Z reverses the winding as seen from above: a ring that ran
        // counterclockwise now runs clockwise.
        path.emplace_back(point.x, y, point.y);
    }
    return path;
}

} // namespace Engine
