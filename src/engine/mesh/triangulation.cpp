/*
 * Cuts a polygon into triangles by clipping ears. All points go into one list, and loops of
 * indices run anticlockwise round the polygon and clockwise round its holes, so that the inside
 * lies to the left of both. Cuts join the holes to the boundary from right to left, and corners
 * are then clipped from the single loop that results.
 */
#include "engine/mesh/triangulation.h"

#include "engine/mesh/outline.h"

#include <numeric>

namespace Engine {
namespace {

using Loop = std::vector<std::uint32_t>;

/// Positive when the way from `a` through `b` to `c` bends left.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle. Subtracting and multiplying in double keeps the sign
    // right for nearly straight bends.
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

Loop addLoop(Outline& points, const Outline& outline, bool anticlockwise) {
    Loop loop(outline.size());
    std::iota(loop.begin(), loop.end(), static_cast<std::uint32_t>(points.size()));
    if ((SignedArea(outline) > 0) != anticlockwise) {
        // The loop is reversed and not the points, so that the resulting indices still count in
        // the caller's order.
        std::ranges::reverse(loop);
    }
    points.insert(points.end(), outline.begin(), outline.end());
    return loop;
}

bool crosses(const Outline& points, const Loop& loop, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = points[loop[i]];
        const Vec2 b = points[loop[(i + 1) % loop.size()]];
        // The strict comparisons let lines touch: a cut may end on a corner without crossing the
        // edges that meet there.
        if (turn(from, to, a) * turn(from, to, b) < 0 && turn(a, b, from) * turn(a, b, to) < 0) {
            return true;
        }
    }
    return false;
}

bool opensTowards(const Outline& points, const Loop& loop, std::size_t at, Vec2 target) {
    const Vec2 before = points[loop[(at + loop.size() - 1) % loop.size()]];
    const Vec2 corner = points[loop[at]];
    const Vec2 after = points[loop[(at + 1) % loop.size()]];
    const bool leftOfIn = turn(before, corner, target) > 0;
    const bool leftOfOut = turn(corner, after, target) > 0;
    // At a convex corner the inside is left of both edges, at a reflex one left of either. Earlier
    // cuts put the same point in the boundary twice, and this picks the copy that faces the
    // target.
    return turn(before, corner, after) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// Makes the hole part of the boundary, by a cut from its first and rightmost point to the nearest one in view.
void bridge(const Outline& points, Loop& boundary, Loop hole) {
    const Vec2 from = points[hole.front()];
    std::size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const Vec2 to = points[boundary[i]];
        const float distance = glm::distance(from, to);
        // Looking only to the right of the hole's rightmost point keeps the cut from passing
        // through the hole itself.
        if (to.x >= from.x && distance < nearestDistance && opensTowards(points, boundary, i, from) &&
            !crosses(points, boundary, from, to)) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // The cut is walked both ways, so its two ends appear twice. Boundary 0 1 2 3 and hole 4 5 6
    // 7, joined at 1, become 0 1 4 5 6 7 4 1 2 3.
    hole.insert(hole.end(), {hole.front(), boundary[nearest]});
    boundary.insert(boundary.begin() + static_cast<std::ptrdiff_t>(nearest) + 1, hole.begin(), hole.end());
}

bool isEar(const Outline& points, const Loop& loop, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, c) > 0 && std::ranges::none_of(loop, [&](std::uint32_t index) {
               const Vec2 p = points[index];
               // Compared by position and not by index, because a point doubled by a cut would
               // otherwise block its own ear.
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

std::vector<std::uint32_t> clipEars(const Outline& points, Loop loop) {
    std::vector<std::uint32_t> triangles;
    std::size_t at = 0;
    std::size_t misses = 0;
    while (loop.size() >= 3) {
        at %= loop.size();
        const std::uint32_t a = loop[(at + loop.size() - 1) % loop.size()];
        const std::uint32_t b = loop[at];
        const std::uint32_t c = loop[(at + 1) % loop.size()];
        // A polygon that touches itself may have no ear left; clipping anyway makes sure of an end.
        if (misses > loop.size() || isEar(points, loop, points[a], points[b], points[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        // After a clip this also steps over the next corner, which spreads the triangles instead
        // of fanning them from one point. A pentagon 0 1 2 3 4 gives 4 0 1, then 1 2 3, then 3 4
        // 1.
        ++at;
    }
    return triangles;
}

} // namespace

std::vector<std::uint32_t> Triangulate(const Outline& polygon, const std::vector<Outline>& holes) {
    Outline points;
    Loop boundary = addLoop(points, polygon, true);
    const auto xOf = [&](std::uint32_t index) { return points[index].x; };
    std::vector<Loop> inner;
    for (const Outline& hole : holes) {
        Loop& loop = inner.emplace_back(addLoop(points, hole, false));
        // bridge expects the rightmost point at the front, and the sort below compares the holes
        // by it.
        std::ranges::rotate(loop, std::ranges::max_element(loop, {}, xOf));
    }
    // From right to left, no cut can cross a hole that is still to come.
    std::ranges::sort(inner, std::greater{}, [&](const Loop& loop) { return xOf(loop.front()); });
    for (Loop& hole : inner) {
        bridge(points, boundary, std::move(hole));
    }
    return clipEars(points, std::move(boundary));
}

} // namespace Engine
