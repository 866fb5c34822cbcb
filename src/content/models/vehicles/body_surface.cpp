/*
 * Turns the recipe's measures into a distance function for the painted body, negative inside and
 * zero on the skin, and lays things on it. A point on a face becomes a ray from outside, which
 * vertexOn steps along the distance until it touches. Seams, mounted parts, decals and bands get
 * their positions and normals that way. The surface holds a pointer to the recipe, so the recipe
 * must outlive it and the shapes that copy it.
 */
#include "content/models/vehicles/body_surface.h"

#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr float Crown = 0.05f;
constexpr float Tuck = 0.06f;

/// Starts outside any car and heads for the face.
Ray approach(Face face, Vec2 at) {
    constexpr float Outside = 3;
    switch (face) {
    case Face::Left:
        return {{-Outside, at.y, at.x}, Axis::Right};
    case Face::Right:
        return {{Outside, at.y, at.x}, -Axis::Right};
    case Face::Front:
        return {{at, Outside}, -Axis::Forward};
    case Face::Rear:
        return {{at, -Outside}, Axis::Forward};
    case Face::Top:
        break;
    }
    return {{at.x, Outside, at.y}, -Axis::Up};
}

/// The distance to a corner whose sides lie `beyond` away, rounded by `radius`.
float roundedCorner(Vec2 beyond, float radius) {
    // The rounding's center lies `radius` inside both sides. With a radius of 0.1, a point on the
    // sharp corner gets 0.141 - 0.1 = 0.041, so it is outside, while a point on one side far from
    // the corner gets 0.
    const Vec2 fromCenter = beyond + radius;
    return glm::length(glm::max(fromCenter, 0.0f)) + std::min(std::max(fromCenter.x, fromCenter.y), 0.0f) - radius;
}

} // namespace

float BodySurface::TopAt(float x, float z) const {
    const CarRecipe& car = *_recipe;
    // Goes from 0 at the cabin's front foot to 1 at the nose; squaring it below makes the drop
    // start without a crease.
    const float nose = std::max(0.0f, (z - car.Cabin.FootFront) / (car.Nose() - car.Cabin.FootFront));
    const float tail = std::max(0.0f, (car.RearAxle - z) / (car.RearAxle + car.Nose()));
    const float across = std::abs(x) / car.HalfWidth();
    const float wing = SmoothStep(0.25f, 0.7f, across) * SmoothStep(0, 0.8f, nose);
    return car.Belt + Crown * (0.7f - across * across) - car.NoseDrop * nose * nose - car.TailDrop * tail * tail +
           car.WingRise * wing;
}

float BodySurface::TuckAt(float y) const {
    const float low = InverseLerp(_recipe->Belt - 0.25f, _recipe->Sill, y);
    return Tuck * low * low;
}

float BodySurface::distanceTo(Vec3 point) const {
    const CarRecipe& car = *_recipe;
    const Vec2 beyondPlan(std::abs(point.x) - car.HalfWidth(), std::abs(point.z) - car.Nose());
    // Adding the tuck to the distance draws the wall inwards.
    const float beyondWall = roundedCorner(beyondPlan, point.z > 0 ? car.NoseRadius : car.TailRadius) + TuckAt(point.y);
    // Held to the plan, because rays start far outside it, where the squared terms would carry the
    // top far from its height at the edge.
    const float top =
        TopAt(std::clamp(point.x, -car.HalfWidth(), car.HalfWidth()), std::clamp(point.z, -car.Nose(), car.Nose()));
    return roundedCorner({beyondWall, point.y - top}, car.Shoulder);
}

Vec3 BodySurface::NormalAt(Vec3 point) const {
    constexpr float Step = 0.004f;
    const auto slope = [&](Vec3 axis) { return distanceTo(point + axis * Step) - distanceTo(point - axis * Step); };
    return Normalized(Vec3(slope(Axis::Right), slope(Axis::Up), slope(Axis::Forward)));
}

Vertex BodySurface::vertexOn(Face face, Vec2 at, float lift) const {
    constexpr int MostSteps = 24;
    constexpr float Touching = 0.0003f;
    const Ray ray = approach(face, at);
    Vec3 point = ray.Origin;
    float distance = distanceTo(point);
    for (int step = 0; step < MostSteps && std::abs(distance) > Touching; ++step) {
        const Vec3 next = point + ray.Direction * distance;
        const float nextDistance = distanceTo(next);
        if (nextDistance > distance && distance > 0) {
            break; // The ray passes the body by: the nearest point of the skin will do.
        }
        point = next;
        distance = nextDistance;
    }
    const Vec3 normal = NormalAt(point);
    // Taking off the distance that is left puts both a near touch and a missed ray on the skin, or
    // very close: 0.0002 left and a lift of 0.004 move the point by 0.0038.
    return {.Position = point + normal * (lift - distance), .Normal = normal};
}

Vec3 BodySurface::On(Face face, Vec2 at, float lift) const {
    return vertexOn(face, at, lift).Position;
}

Path BodySurface::Trace(Face face, const Outline& line, float lift) const {
    Path path;
    for (const Vec2& point : line) {
        path.push_back(On(face, point, lift));
    }
    return path;
}

Piece& BodySurface::Mount(Model& model, Face face, Vec2 at, Model part, float straighten) const {
    const Vertex skin = vertexOn(face, at, 0);
    const Vec3 heading = Lerp(skin.Normal, -approach(face, at).Direction, straighten);
    // The skin's normal on top is close to up, which would leave the roll undefined, so forward
    // takes its place.
    const Quat rotation = LookRotation(heading, face == Face::Top ? Axis::Forward : Axis::Up);
    return model.Add(std::move(part)).Rotated(rotation).At(skin.Position);
}

Shape BodySurface::Decal(Face face, const Outline& outline, float lift, int rings) const {
    // Copies the surface, as the shape may be tessellated after the surface is gone.
    return {[=, *this](float detail) {
        constexpr std::size_t FewestThinnedPoints = 20;
        if (detail >= 0.75f) {
            return decal(face, outline, lift, rings);
        }
        // In a wide view the body is coarser too, so the paint is lifted further to stay on top of it.
        Outline thinned;
        for (std::size_t i = 0; i < outline.size(); i += outline.size() < FewestThinnedPoints ? 1 : 2) {
            thinned.push_back(outline[i]);
        }
        return decal(face, thinned, 2 * lift, (rings + 1) / 2);
    }};
}

Mesh BodySurface::decal(Face face, const Outline& outline, float lift, int rings) const {
    Vec2 middle(0);
    for (const Vec2& point : outline) {
        middle += point / static_cast<float>(outline.size());
    }
    Mesh mesh;
    // The first row is the middle repeated once per rim point, so that it can be stitched to the
    // rings as a row of equal length.
    mesh.Vertices.assign(outline.size(), vertexOn(face, middle, lift));
    for (int ring = 1; ring <= rings; ++ring) {
        const float reach = static_cast<float>(ring) / static_cast<float>(rings);
        for (const Vec2& point : outline) {
            mesh.Vertices.push_back(vertexOn(face, Lerp(middle, point, reach), lift));
        }
    }
    StitchRows(mesh, 0, rings + 1, outline.size(), true);
    WindToNormals(mesh);
    return mesh;
}

Shape BodySurface::Band(Face face, Rect area, Vec2i steps, float lift) const {
    Mesh mesh;
    for (int row = 0; row <= steps.y; ++row) {
        for (int column = 0; column <= steps.x; ++column) {
            // Both steps must be at least 1, as they divide the area; steps of (4, 1) give two
            // rows of five vertices.
            mesh.Vertices.push_back(vertexOn(face, area.Min + area.Size() * Vec2(column, row) / Vec2(steps), lift));
        }
    }
    StitchRows(mesh, 0, steps.y + 1, steps.x + 1, false);
    return FixedShape(std::move(mesh));
}

} // namespace Pellbrook::Content::Vehicles
