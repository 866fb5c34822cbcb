/*
 * Finds the bounds of placed solids, where a ray or a sliding solid first meets one, and whether
 * two overlap. Sweeps and overlaps break both solids into convex pieces, a box or single
 * triangles, and measure each pair with Bullet's distance solver. Rays at sharp boxes and at
 * meshes take a direct route instead. Casts and sweeps that meet several pieces keep the nearest
 * hit within the limit.
 */
#include "engine/physics/solid.h"

#include "engine/physics/bullet_types.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <functional>

namespace Engine {
namespace {

// A sweep counts a gap this small as closed. Each advance aims for half of it, so that the pieces
// end up close but apart and the solver can still give a normal.
constexpr double TouchingGap = 1e-5; // metres
// A sweep that uses up its steps still reports a hit, at the place it has reached.
constexpr int MaxSweepSteps = 32;

/// A convex part of a solid: a sharp core, grown by a radius.
struct Piece {
    // Borrowed from whoever hands out the piece, so a piece must not be kept after the visit.
    const btConvexShape& Core;
    btTransform Pose;
    double Radius = 0;
};

struct Gap {
    double Width = 0;
    btVector3 Point;  ///< On the second piece.
    btVector3 Normal; ///< From the second piece to the first.
};

/// The stretch of a ray that lies inside a box.
struct Crossing {
    float Enter = std::numeric_limits<float>::lowest();
    float Exit = std::numeric_limits<float>::max();
    int EnterAxis = 0;
};

class TriangleVisitor : public btTriangleCallback {
public:
    using Visit = std::function<void(Vec3, Vec3, Vec3)>;

    TriangleVisitor(const Mat4& toWorld, Visit visit) : _toWorld(toWorld), _visit(std::move(visit)) {}

    void processTriangle(btVector3* corners, int, int) override {
        const auto corner = [&](int index) { return TransformPoint(_toWorld, FromBullet(corners[index])); };
        _visit(corner(0), corner(1), corner(2));
    }

private:
    Mat4 _toWorld;
    Visit _visit;
};

Mat4 meshMatrix(const Solid& solid) {
    return ComposeMatrix(solid.Center, solid.Rotation, solid.Scale);
}

bool isCollapsed(const Solid& mesh) {
    return mesh.Scale.x * mesh.Scale.y * mesh.Scale.z == 0;
}

// `region` is in world space and narrows down only the triangles of a mesh; a box is visited
// wherever it lies.
void forEachPiece(const Solid& solid, const Bounds& region, const std::function<void(const Piece&)>& visit) {
    if (!solid.Triangles) {
        btBoxShape core(ToBullet(solid.HalfExtents));
        core.setMargin(0);
        visit({core, ToBullet(solid.Center, solid.Rotation), solid.Radius});
    } else if (!isCollapsed(solid)) {
        const Mat4 toWorld = meshMatrix(solid);
        const Bounds local = region.Transformed(glm::inverse(toWorld));
        TriangleVisitor visitor(toWorld, [&](Vec3 a, Vec3 b, Vec3 c) {
            visit({btTriangleShape(ToBullet(a), ToBullet(b), ToBullet(c)), btTransform::getIdentity()});
        });
        solid.Triangles->Shape().processAllTriangles(&visitor, ToBullet(local.Min), ToBullet(local.Max));
    }
}

/// Nothing when the pieces touch.
std::optional<Gap> gapBetween(const Piece& a, const Piece& b) {
    btGjkEpaSolver2::sResults result;
    // The solver fails when the cores overlap, and cores no further apart than both radii touch as
    // well. What remains has a distance above zero, which the division below relies on.
    if (!btGjkEpaSolver2::Distance(&a.Core, a.Pose, &b.Core, b.Pose, {1, 0, 0}, result) ||
        result.distance <= a.Radius + b.Radius) {
        return std::nullopt;
    }
    const btVector3 normal = (result.witnesses[0] - result.witnesses[1]) / result.distance;
    return Gap{result.distance - a.Radius - b.Radius, result.witnesses[1] + normal * b.Radius, normal};
}

/// Advances to the plane that separates the pieces, again and again, until the gap has closed.
std::optional<SurfaceHit> sweepPiece(Piece mover, const btVector3& direction, double maxDistance, const Piece& target) {
    std::optional<Gap> gap = gapBetween(mover, target);
    if (!gap) {
        return std::nullopt;
    }
    double travelled = 0;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        // How much of the gap one metre of travel closes: 1 head-on, 0.5 at 60 degrees to the
        // normal, where a gap of 2 m takes 4 m of travel.
        const double closing = -direction.dot(gap->Normal);
        // Convex pieces cannot meet while the mover stays on its side of the separating plane.
        // Moving along or away from that plane is therefore a miss, and so is reaching it beyond
        // the limit.
        if (closing <= 0 || travelled + gap->Width / closing > maxDistance) {
            return std::nullopt;
        }
        if (gap->Width <= TouchingGap) {
            break;
        }
        const double advance = (gap->Width - TouchingGap / 2) / closing;
        travelled += advance;
        mover.Pose.getOrigin() += direction * advance;
        const std::optional<Gap> next = gapBetween(mover, target);
        // Pieces that touch have no gap to measure, so the hit takes its point and normal from the
        // gap before this advance.
        if (!next) {
            break;
        }
        gap = next;
    }
    return SurfaceHit{FromBullet(gap->Point), FromBullet(gap->Normal), static_cast<float>(travelled)};
}

// Narrows down the whole line, the part behind the origin included, by one pair of faces at a
// time. From -5 along +1, faces at -1 and 1 give an entry at 4 and an exit at 6.
std::optional<Crossing> crossBox(const Ray& ray, Vec3 min, Vec3 max) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.Direction[axis] == 0) {
            if (ray.Origin[axis] < min[axis] || ray.Origin[axis] > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float toMin = (min[axis] - ray.Origin[axis]) / ray.Direction[axis];
        const float toMax = (max[axis] - ray.Origin[axis]) / ray.Direction[axis];
        if (std::min(toMin, toMax) > crossing.Enter) {
            crossing.Enter = std::min(toMin, toMax);
            crossing.EnterAxis = axis;
        }
        crossing.Exit = std::min(crossing.Exit, std::max(toMin, toMax));
    }
    return crossing.Enter <= crossing.Exit ? std::optional(crossing) : std::nullopt;
}

std::optional<SurfaceHit> castAtBox(const Ray& ray, float maxDistance, const Solid& box) {
    const Quat toLocal = glm::conjugate(box.Rotation);
    const Ray local{toLocal * (ray.Origin - box.Center), toLocal * ray.Direction};
    const std::optional<Crossing> crossing = crossBox(local, -box.HalfExtents, box.HalfExtents);
    // A negative entry means that the ray starts inside the box or has left it behind.
    if (!crossing || crossing->Enter < 0 || crossing->Enter > maxDistance) {
        return std::nullopt;
    }
    Vec3 normal;
    normal[crossing->EnterAxis] = local.Direction[crossing->EnterAxis] > 0 ? -1 : 1;
    return SurfaceHit{ray.At(crossing->Enter), box.Rotation * normal, crossing->Enter};
}

std::optional<SurfaceHit> castAtTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // Lets no ray slip between two neighbours.
    constexpr float EdgeSlack = 1e-5f;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(ray.Direction, normal);
    // A ray from behind or along the plane misses, and so does a triangle without area, whose
    // normal is zero. This also keeps zero out of the division below.
    if (approach >= 0) {
        return std::nullopt;
    }
    const float distance = glm::dot(a - ray.Origin, normal) / approach;
    const Vec3 point = ray.At(distance);
    const auto isWithin = [&](Vec3 from, Vec3 to) {
        // Dividing both sides by the squared normal gives the point's height over this edge as a
        // share of the triangle's own, so the slack works alike for large and small triangles.
        return glm::dot(glm::cross(to - from, point - from), normal) >= -EdgeSlack * glm::dot(normal, normal);
    };
    if (distance < 0 || !isWithin(a, b) || !isWithin(b, c) || !isWithin(c, a)) {
        return std::nullopt;
    }
    return SurfaceHit{point, glm::normalize(normal), distance};
}

void keepNearer(std::optional<SurfaceHit>& best, const std::optional<SurfaceHit>& hit, float maxDistance) {
    if (hit && hit->Distance <= (best ? best->Distance : maxDistance)) {
        best = hit;
    }
}

/// A distance from `origin` that lies beyond all of the solid.
float reachPast(Vec3 origin, const Solid& solid) {
    const Bounds bounds = BoundsOf(solid);
    return glm::distance(origin, bounds.Center()) + glm::length(bounds.Size());
}

std::optional<SurfaceHit> castAtMesh(const Ray& ray, float maxDistance, const Solid& mesh) {
    if (isCollapsed(mesh)) {
        return std::nullopt;
    }
    const Mat4 toWorld = meshMatrix(mesh);
    const Mat4 toLocal = glm::inverse(toWorld);
    // An odd number of negative scales turns the triangles inside out; swapping two corners makes
    // them face the right way again.
    const bool isMirrored = glm::determinant(toWorld) < 0;
    const Vec3 end = ray.At(std::min(maxDistance, reachPast(ray.Origin, mesh)));
    std::optional<SurfaceHit> best;
    TriangleVisitor visitor(toWorld, [&](Vec3 a, Vec3 b, Vec3 c) {
        keepNearer(best, isMirrored ? castAtTriangle(ray, a, c, b) : castAtTriangle(ray, a, b, c), maxDistance);
    });
    mesh.Triangles->Shape().performRaycast(&visitor, ToBullet(TransformPoint(toLocal, ray.Origin)),
                                           ToBullet(TransformPoint(toLocal, end)));
    return best;
}

} // namespace

Bounds BoundsOf(const Solid& solid) {
    if (solid.Triangles) {
        return solid.Triangles->LocalBounds().Transformed(meshMatrix(solid));
    }
    const Mat3 axes = glm::mat3_cast(solid.Rotation);
    // Each world axis adds up the absolute shares of the three box axes: half extents of 1, turned
    // 45 degrees about Z, reach 1.414 on X and Y. The radius adds the same everywhere.
    const Vec3 reach = Mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * solid.HalfExtents + solid.Radius;
    return {solid.Center - reach, solid.Center + reach};
}

std::optional<SurfaceHit> CastRay(const Ray& ray, float maxDistance, const Solid& target) {
    if (target.Triangles) {
        return castAtMesh(ray, maxDistance, target);
    }
    if (target.Radius == 0) {
        return castAtBox(ray, maxDistance, target);
    }
    return Sweep({.Center = ray.Origin}, ray.Direction, maxDistance, target);
}

std::optional<SurfaceHit> Sweep(const Solid& mover, Vec3 direction, float maxDistance, const Solid& target) {
    Bounds path = BoundsOf(mover);
    // Ends the path beyond the target, so that a huge `maxDistance` does not swell the region
    // searched for triangles.
    const Vec3 travel = direction * std::min(maxDistance, reachPast(mover.Center, target) + glm::length(path.Size()));
    path.Include(Bounds{path.Min + travel, path.Max + travel});
    std::optional<SurfaceHit> best;
    forEachPiece(mover, path, [&](const Piece& moving) {
        forEachPiece(target, path, [&](const Piece& still) {
            // Touching at the start is judged piece by piece: a mover that rests on one triangle
            // of a mesh can still hit another.
            keepNearer(best, sweepPiece(moving, ToBullet(direction), maxDistance, still), maxDistance);
        });
    });
    return best;
}

// A mesh counts as a surface here: a box that floats inside a closed one without reaching a
// triangle does not overlap it.
bool Overlap(const Solid& a, const Solid& b) {
    bool touches = false;
    forEachPiece(a, BoundsOf(b), [&](const Piece& first) {
        if (touches) {
            return;
        }
        btVector3 min;
        btVector3 max;
        first.Core.getAabb(first.Pose, min, max);
        const auto radius = static_cast<float>(first.Radius);
        forEachPiece(b, {FromBullet(min) - radius, FromBullet(max) + radius},
                     [&](const Piece& second) { touches = touches || !gapBetween(first, second); });
    });
    return touches;
}

bool PassesNear(const Ray& ray, float maxDistance, float margin, const Bounds& bounds) {
    // Rounding must not lose a hit on a flat solid's edge.
    constexpr float Slack = 1e-4f;
    const std::optional<Crossing> crossing =
        crossBox(ray, bounds.Min - (margin + Slack), bounds.Max + (margin + Slack));
    // Testing the exit keeps a ray that starts inside: an entry at -1 with an exit at 2 passes,
    // while a box wholly behind the origin does not.
    return crossing && crossing->Exit >= 0 && crossing->Enter <= maxDistance;
}

} // namespace Engine
