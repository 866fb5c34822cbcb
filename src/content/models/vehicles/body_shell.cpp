/*
 * Builds the car's shell as the half on +X, along with the hood's outline, the wheel wells and the
 * tub. The wall rises from its lower edge over the rounded shoulder, and the deck continues from
 * there to the middle line. Both take their points from the same stations along the body's side,
 * and their heights and normals from `BodySurface`, so the parts meet without a gap or a break in
 * the shading.
 */
#include "content/models/vehicles/body_shell.h"

#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr float WellDepth = 0.27f;

/// A place on the body's outline seen from above, as (x, z).
struct Station {
    Vec2 Position;
    Vec2 Outward;
};

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Shared by the deck and by the wall's ends, so that their points match along the tail and the
// nose.
int deckSteps(float detail) {
    return SegmentCount(6, detail, 2);
}

float cabinOpeningRear(const CarRecipe& car) {
    return car.Cabin.FootRear + car.Cabin.CornerRadius;
}

float cabinOpeningFront(const CarRecipe& car) {
    return car.Cabin.FootFront - car.Cabin.CornerRadius;
}

Station stationAt(const CarRecipe& car, float z) {
    const float radius = z > 0 ? car.NoseRadius : car.TailRadius;
    // `sine` is 0 along the straight side and grows to 1 at the tip. This needs `InverseLerp` to
    // stay within 0 to 1, or the root below would have a negative argument. With a half width of
    // 0.9, a radius of 0.3 and a sine of 0.6 at the nose, the cosine is 0.8, x is 0.84 and the
    // outward direction is (0.8, 0.6).
    const float sine = InverseLerp(car.Nose() - radius, car.Nose(), std::abs(z));
    const float cosine = std::sqrt(1 - sine * sine);
    return {{car.HalfWidth() - radius * (1 - cosine), z}, {cosine, std::copysign(sine, z)}};
}

/// From tail to nose, closer together round the corners and the arches.
std::vector<Station> sideStations(const CarRecipe& car, float detail) {
    // The lower edge jumps between arch and sill, so stations stand this far to either side of the
    // jump; one wide strip would draw it as a slant.
    constexpr float Hair = 0.003f;
    // Decks begin and end at these places, so they must be stations themselves, or a deck would
    // stop short of its limit.
    std::vector<float> zs{cabinOpeningRear(car), cabinOpeningFront(car), car.HoodHinge().z, car.BedFront};
    const int cornerSteps = SegmentCount(7, detail, 3);
    for (int step = 0; step <= cornerSteps; ++step) {
        const float back = 1 - std::sin(fraction(step, cornerSteps) * Pi / 2);
        zs.insert(zs.end(), {car.Nose() - car.NoseRadius * back, car.TailRadius * back - car.Nose()});
    }
    for (const float axle : {car.FrontAxle, car.RearAxle}) {
        for (const Vec2& point : Arc({axle, 0}, car.ArchRadius() - Hair, 0, 180, SegmentCount(10, detail, 5))) {
            zs.push_back(point.x);
        }
        zs.insert(zs.end(), {axle - car.ArchRadius() - Hair, axle + car.ArchRadius() + Hair});
    }
    std::ranges::sort(zs);
    std::vector<Station> stations;
    for (const float z : zs) {
        stations.push_back(stationAt(car, z));
    }
    return stations;
}

/// The side stations, continued across the tail and the nose to the middle line.
std::vector<Station> wallStations(const CarRecipe& car, float detail) {
    std::vector<Station> stations = sideStations(car, detail);
    const Station tail = stations.front();
    const Station nose = stations.back();
    // Scaling x alone moves the end stations to the middle line at the same z. Counting down while
    // adding at both ends leaves x = 0 outermost.
    for (int step = deckSteps(detail) - 1; step >= 0; --step) {
        const Vec2 inwards(fraction(step, deckSteps(detail)), 1);
        stations.insert(stations.begin(), {tail.Position * inwards, tail.Outward});
        stations.push_back({nose.Position * inwards, nose.Outward});
    }
    return stations;
}

float lowerEdgeAt(const CarRecipe& car, float z) {
    // With an arch of 0.4, a wheel radius of 0.33 and a point 0.24 from the axle, the edge is at
    // 0.33 + 0.32 = 0.65; from 0.4 on it is the sill.
    const float fromAxle = std::min(std::abs(z - car.FrontAxle), std::abs(z - car.RearAxle));
    const float arch = car.ArchRadius();
    return fromAxle < arch ? car.WheelRadius + std::sqrt(arch * arch - fromAxle * fromAxle) : car.Sill;
}

void addVertex(Mesh& mesh, const BodySurface& surface, Vec2 plan, float y) {
    const Vec3 position(plan.x, y, plan.y);
    mesh.Vertices.push_back({.Position = position, .Normal = surface.NormalAt(position)});
}

Mesh wall(const CarRecipe& car, float detail) {
    const BodySurface surface(car);
    const int flankSteps = SegmentCount(4, detail, 2);
    const int shoulderSteps = SegmentCount(5, detail, 2);
    const std::vector<Station> stations = wallStations(car, detail);
    Mesh mesh;
    for (const auto& [position, outward] : stations) {
        const float bottom = lowerEdgeAt(car, position.y);
        // Over an arch the lower edge may be higher than the shoulder's start; the flank then
        // shrinks to nothing instead of folding over.
        const float flankTop = std::max(bottom, surface.TopAt(position.x, position.y) - car.Shoulder);
        for (int step = 0; step < flankSteps; ++step) {
            const float y = Lerp(bottom, flankTop, fraction(step, flankSteps));
            addVertex(mesh, surface, position - outward * surface.TuckAt(y), y);
        }
        // The bends run from (0, -Shoulder), the top of the flank, to (-Shoulder, 0), where the
        // deck begins. The first stands in for the flank's last step, so a station has `flankSteps
        // + shoulderSteps + 1` points, the row length that `StitchRows` is given.
        for (const Vec2& bend : Arc(Vec2(-car.Shoulder), car.Shoulder, 0, 90, shoulderSteps)) {
            const Vec2 plan = position + outward * bend.x;
            addVertex(mesh, surface, plan, std::max(bottom, surface.TopAt(plan.x, plan.y) + bend.y));
        }
    }
    StitchRows(mesh, 0, stations.size(), flankSteps + shoulderSteps + 1, false);
    WindToNormals(mesh);
    return mesh;
}

/// The top between the middle line and the shoulder, from one station to another.
Mesh deck(const CarRecipe& car, float rear, float front, float detail) {
    const BodySurface surface(car);
    const int steps = deckSteps(detail);
    Mesh mesh;
    for (const auto& [position, outward] : sideStations(car, detail)) {
        if (position.y < rear || position.y > front) {
            continue;
        }
        for (int step = 0; step <= steps; ++step) {
            const Vec2 plan = (position - outward * car.Shoulder) * Vec2(fraction(step, steps), 1);
            addVertex(mesh, surface, plan, surface.TopAt(plan.x, plan.y));
        }
    }
    StitchRows(mesh, 0, mesh.Vertices.size() / (steps + 1), steps + 1, false);
    WindToNormals(mesh);
    return mesh;
}

Model wheelWell(const CarRecipe& car, float axle) {
    const Outline arch = ArchOutline(car, axle, car.ArchRadius(), 6);
    const float back = car.HalfWidth() - WellDepth;
    const Path mouth = BodySurface(car).Trace(Face::Right, arch, -0.02f);
    Mesh well;
    for (int row = 0; row < 3; ++row) {
        for (const Vec3& point : mouth) {
            // The rows are the mouth on the body, the same points pushed in to the back, and one
            // single point that closes the back. Normals aim at the middle of the mouth, so the
            // inside is what is lit.
            const Vec3 rows[] = {point, {back, point.y, point.z}, {back, car.Sill, axle}};
            const Vec3 hollow(car.HalfWidth(), car.WheelRadius, axle);
            well.Vertices.push_back({.Position = rows[row], .Normal = Normalized(hollow - rows[row])});
        }
    }
    StitchRows(well, 0, 3, mouth.size(), false);
    Model model;
    model.Add(FixedShape(std::move(well)));
    return model;
}

} // namespace

Shape HalfBody(const CarRecipe& car, bool withHood) {
    // Holds a pointer to `car`, not a copy, so the recipe must outlive the shape.
    return {[car = &car, withHood](float detail) {
        // A `BedFront` of 0 means no bed, and the deck starts at the tail; otherwise it leaves the
        // bed open behind that line.
        const float tailDeckRear = car->BedFront == 0 ? -car->Nose() : car->BedFront;
        Mesh mesh = wall(*car, detail);
        Append(mesh, deck(*car, tailDeckRear, cabinOpeningRear(*car), detail));
        Append(mesh, deck(*car, cabinOpeningFront(*car), withHood ? car->Nose() : car->HoodHinge().z, detail));
        return mesh;
    }};
}

Shape HalfHood(const CarRecipe& car) {
    return {[car = &car](float detail) { return deck(*car, car->HoodHinge().z, car->Nose(), detail); }};
}

Outline HoodOutline(const CarRecipe& car) {
    constexpr int AcrossSteps = 12;
    Outline right;
    for (const auto& [position, outward] : sideStations(car, 1)) {
        const Vec2 point = position - outward * car.Shoulder;
        if (position.y >= car.HoodHinge().z && (right.empty() || glm::distance(point, right.back()) > 0.05f)) {
            right.push_back(point);
        }
    }
    Outline rim = right;
    for (int step = 1; step < AcrossSteps; ++step) {
        // Runs across the nose from right to left, with factors from 5/6 to -5/6; the ends are
        // already in the sides.
        rim.push_back(right.back() * Vec2(1 - 2 * fraction(step, AcrossSteps), 1));
    }
    for (auto point = right.rbegin(); point != right.rend(); ++point) {
        rim.emplace_back(-point->x, point->y);
    }
    for (int step = 1; step < AcrossSteps; ++step) {
        rim.push_back(right.front() * Vec2(2 * fraction(step, AcrossSteps) - 1, 1));
    }
    return rim;
}

Outline ArchOutline(const CarRecipe& car, float axle, float radius, int segments) {
    return Joined({{{axle + radius, car.Sill}},
                   Arc({axle, car.WheelRadius}, radius, 0, 180, segments),
                   {{axle - radius, car.Sill}}});
}

Model Underbody(const CarRecipe& car) {
    Model model;
    model.Add(wheelWell(car, car.FrontAxle)).MirroredX().Painted(Finishes::Recess);
    model.Add(wheelWell(car, car.RearAxle)).MirroredX().Painted(Finishes::Recess);
    model.Add(Box({car.Width - 2 * WellDepth, 0.08f, car.Length - 0.4f}))
        .At({0, car.Sill, 0})
        .Painted(Finishes::Recess);
    return model;
}

Shape Tub(const CarRecipe& car, float rear, float front, float floor, float cornerRadius) {
    constexpr int SideSteps = 4;
    const BodySurface surface(car);
    const float rimWidth = car.Width - 2 * car.Shoulder + 0.02f;
    const float wellWidth = car.Width - 2 * WellDepth - 0.02f;
    const auto ring = [&](float width, float belowTop) {
        const Outline plan = Shifted(RoundedRectangle({width, front - rear}, cornerRadius, 3), {0, (front + rear) / 2});
        Path path;
        // A corner of 3 segments has 4 points, so the fourth begins a straight side; with 4 steps
        // on such a side, a ring has 12 + 16 = 28 points.
        for (std::size_t i = 0; i < plan.size(); ++i) {
            // The straight sides are divided too, so that the rim follows the swell of the body.
            const int steps = i % 4 == 3 ? SideSteps : 1;
            for (int step = 0; step < steps; ++step) {
                const Vec2 at = Lerp(plan[i], plan[(i + 1) % plan.size()], fraction(step, steps));
                path.emplace_back(at.x, std::max(floor, surface.TopAt(at.x, at.y) - belowTop), at.y);
            }
        }
        return path;
    };
    // From a thin slit in the middle of the bottom, out to its edge, up the sides and out to the
    // rim just under the body's top. The rings need equal numbers of points, since they are
    // stitched as rows of one length.
    const Path rings[] = {ring(0.001f, car.Belt), ring(wellWidth, car.Belt), ring(wellWidth, 0.1f),
                          ring(rimWidth - 0.04f, 0.08f), ring(rimWidth, 0.006f)};
    Mesh mesh;
    for (const Path& path : rings) {
        for (const Vec3& point : path) {
            mesh.Vertices.push_back({.Position = point});
        }
    }
    StitchRows(mesh, 0, std::size(rings), rings[0].size(), true);
    // The mesh is finished here, so unlike `HalfBody` the shape keeps no hold on `car`.
    return FixedShape(SmoothNormals(std::move(mesh), 30));
}

} // namespace Pellbrook::Content::Vehicles
