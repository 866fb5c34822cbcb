/*
 * Describes the cabin wall as formulas and cuts it into meshes. CabinSurface gives the plan,
 * height and corner posts at a rise; a Pane spans two edge functions taken from it and finds its
 * points by blending between them. One rim routine traces the window's outline for frame, seal and
 * glass, shrunk by a different amount for each, so they nest. Edges hold copies of the surface,
 * which still point to the recipe, so it must outlive the panes.
 */
#include "content/models/vehicles/cabin_surface.h"

#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Vehicles {
namespace {

// The rises of the window's sill and head, and how much of the rise its round corners take.
constexpr float WindowSill = 0.14f;
constexpr float SideWindowSill = 0.085f; // Lower, for the driver to rest an arm on.
constexpr float WindowHead = 0.965f;
constexpr float CornerRise = 0.14f;
constexpr float LowerCornerEnd = 0.245f;
constexpr float CornerWidth = 0.12f;
constexpr float WindowMargin = 0.035f;
constexpr float GlassDepth = -0.012f;

Pane endPane(const CarRecipe& car, bool front) {
    const CabinSurface cabin(car);
    const auto edge = [=](float side) {
        return [=](float rise) { return cabin.OnPost(front, 1, rise) * Vec3(side, 1, 1); };
    };
    return {cabin, edge(1), edge(-1), front ? Axis::Forward : -Axis::Forward, WindowSill};
}

} // namespace

Rect CabinSurface::PlanAt(float rise) const {
    constexpr float Bow = 0.4f;
    const CabinMeasures& cabin = _recipe->Cabin;
    // Bows the wall outwards: halfway up, the lean is 0.5 * (0.6 + 0.2) = 0.4 of the whole, so the
    // wall has moved in less than a straight one would.
    const float lean = rise * (1 - Bow + Bow * rise);
    const float half = _recipe->HalfWidth() - LerpUnclamped(0.06f, 0.17f, lean);
    // Unclamped, because normals are measured from points just below the foot and just above the
    // eaves.
    return {{-half, LerpUnclamped(cabin.FootRear, cabin.EavesRear, lean)},
            {half, LerpUnclamped(cabin.FootFront, cabin.EavesFront, lean)}};
}

float CabinSurface::HeightAt(float rise) const {
    // Hides the foot under the body's skin, whose crown dips below the belt at the sides.
    constexpr float SunkIntoBody = 0.075f;
    return LerpUnclamped(_recipe->Belt - SunkIntoBody, _recipe->Cabin.EavesHeight, rise);
}

Vec3 CabinSurface::OnPost(bool front, float turn, float rise) const {
    const Rect plan = PlanAt(rise);
    const float radius = _recipe->Cabin.CornerRadius;
    const float fromEnd = radius * (1 - std::sin(turn * Pi / 2));
    return {plan.Max.x - radius * (1 - std::cos(turn * Pi / 2)), HeightAt(rise),
            front ? plan.Max.y - fromEnd : plan.Min.y + fromEnd};
}

Vec3 CabinSurface::OnSide(float z, float rise) const {
    const float rearmost = OnPost(false, 0, rise).z;
    // Where the rear leans in over a pillar, the pillar stops at the post and doesn't pass behind
    // it; the pane between them may shrink to nothing there.
    return {PlanAt(rise).Max.x, HeightAt(rise), std::max(z, rearmost)};
}

std::vector<float> CabinSurface::Rises() const {
    // These are 0, 0.245, 0.5525, 0.825 and 1. Side windows begin lower but share the cuts. rim
    // reads the middle three by place, as the end of the lower corner, the middle and the start of
    // the upper corner.
    return {0, LowerCornerEnd, (WindowSill + WindowHead) / 2, WindowHead - CornerRise, 1};
}

Pane::Pane(const CabinSurface& cabin, Edge from, Edge to, Vec3 facing, float sill)
    : _from(std::move(from)), _to(std::move(to)), _facing(facing), _sill(sill), _rises(cabin.Rises()) {}

Vertex Pane::At(float across, float rise, float lift) const {
    const auto point = [&](float height) { return LerpUnclamped(_from(height), _to(height), across); };
    // Measured along the foot, since two edges may meet higher up; they must lie apart at rise 0.
    // The product's sign depends on the order of the edges, hence the check against `_facing`.
    Vec3 normal = Normalized(glm::cross(_to(0) - _from(0), point(rise + 0.01f) - point(rise - 0.01f)));
    if (glm::dot(normal, _facing) < 0) {
        normal = -normal;
    }
    return {.Position = point(rise) + normal * lift, .Normal = normal, .Uv = {across, rise}};
}

std::vector<Pane::RimPoint> Pane::rim(float shrink, float detail) const {
    const int cornerSteps = SegmentCount(4.4f, detail, 2);
    const float riseShrink = shrink / glm::distance(_from(0), _from(1));
    std::vector<RimPoint> half;
    const auto add = [&](float fromEdge, float rise, float borderRise) {
        // Turns a distance into a share of the width. In a narrow pane the half stops at the
        // middle, so that the two halves meet and don't cross: 0.155 in a width of 0.2 would be
        // 0.775 and becomes 0.5.
        const float across = std::min(0.5f, fromEdge / std::max(0.01f, glm::distance(_from(rise), _to(rise))));
        half.push_back({{across, rise}, {0, borderRise}});
    };
    const auto addCorner = [&](float fromDegrees, float middleRise, float height, float borderRise) {
        for (const Vec2& bend : Arc(Vec2(0), 1, fromDegrees, fromDegrees - 90, cornerSteps)) {
            // The arc's point on the upright side joins the border straight across; the others
            // share the border's corner and fan out from it.
            const bool onEdge = std::abs(bend.y) < 0.01f;
            add(WindowMargin + CornerWidth + bend.x * (CornerWidth - shrink),
                middleRise + bend.y * (height - riseShrink), onEdge ? middleRise : borderRise);
        }
    };
    addCorner(270, _rises[1], _rises[1] - _sill, 0);
    add(WindowMargin + shrink, _rises[2], _rises[2]);
    addCorner(180, _rises[3], CornerRise, 1);

    std::vector<RimPoint> whole = half;
    // Runs back down the other side to close the loop. Point i has its mirror image i places from
    // the end, which Glass relies on to span the window with the first half alone.
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
        whole.push_back({{1 - point->Window.x, point->Window.y}, {1, point->Border.y}});
    }
    return whole;
}

Mesh Pane::Blank() const {
    Mesh mesh;
    for (const float rise : _rises) {
        mesh.Vertices.insert(mesh.Vertices.end(), {At(0, rise), At(1, rise)});
    }
    StitchRows(mesh, 0, _rises.size(), 2, false);
    WindToNormals(mesh);
    return mesh;
}

Mesh Pane::Frame(float detail) const {
    const std::vector<RimPoint> points = rim(0, detail);
    Mesh mesh;
    for (const auto part : {&RimPoint::Border, &RimPoint::Window}) {
        for (const RimPoint& point : points) {
            mesh.Vertices.push_back(At((point.*part).x, (point.*part).y));
        }
    }
    StitchRows(mesh, 0, 2, points.size(), true);
    WindToNormals(mesh);
    return mesh;
}

Mesh Pane::Seal(float detail) const {
    struct Bead {
        float Shrink;
        float Lift;
        float InwardTilt;
    };
    const std::vector<Bead> beads = detail < 0.75f ? std::vector<Bead>{{-0.005f, 0.004f, 0}, {0.025f, GlassDepth, 0.5f}}
                                                   : std::vector<Bead>{{-0.012f, -0.002f, -1},
                                                                       {0.002f, 0.011f, 0},
                                                                       {0.02f, 0, 2},
                                                                       {0.016f, -0.035f, 4},
                                                                       {-0.012f, -0.04f, 4}};
    const Vec3 middle = At(0.5f, 0.5f).Position;
    Mesh mesh;
    for (const Bead& bead : beads) {
        for (const RimPoint& point : rim(bead.Shrink, detail)) {
            Vertex vertex = At(point.Window.x, point.Window.y, bead.Lift);
            // The two rows behind the glass, at -0.035 and -0.04, face into the cabin, so their
            // normals are turned round. The factor of 4 balances their tilt of 4, for a slant of
            // about 45 degrees.
            const Vec3 normal = vertex.Normal * (bead.Lift < 2 * GlassDepth ? -4.0f : 1.0f);
            vertex.Normal = Normalized(normal + Normalized(middle - vertex.Position) * bead.InwardTilt);
            mesh.Vertices.push_back(vertex);
        }
    }
    StitchRows(mesh, 0, beads.size(), mesh.Vertices.size() / beads.size(), true);
    WindToNormals(mesh);
    return mesh;
}

Mesh Pane::Glass(float detail) const {
    const std::vector<RimPoint> points = rim(0.008f, detail);
    Mesh mesh;
    for (std::size_t i = 0; i < points.size() / 2; ++i) {
        const Vec2 at = points[i].Window;
        mesh.Vertices.insert(mesh.Vertices.end(), {At(at.x, at.y, GlassDepth), At(1 - at.x, at.y, GlassDepth)});
    }
    StitchRows(mesh, 0, points.size() / 2, 2, false);
    WindToNormals(mesh);
    return mesh;
}

Mesh Pane::Streak(float start, float width) const {
    constexpr float Slant = 0.2f;
    constexpr float Depth = GlassDepth / 2;
    Mesh mesh;
    // Cut where the pane is cut, so that the strip follows its bend. With `start` 0.14 it leans
    // from 0.157 at a side window's sill to 0.333 at the head.
    for (const float rise : {_sill, _rises[1], _rises[2], _rises[3], WindowHead}) {
        const float across = start + Slant * rise;
        mesh.Vertices.insert(mesh.Vertices.end(), {At(across, rise, Depth), At(across + width, rise, Depth)});
    }
    StitchRows(mesh, 0, mesh.Vertices.size() / 2, 2, false);
    WindToNormals(mesh);
    return mesh;
}

Pane Windshield(const CarRecipe& car) {
    return endPane(car, true);
}

Pane RearWindow(const CarRecipe& car) {
    return endPane(car, false);
}

std::vector<Pane> SidePanes(const CarRecipe& car, float side) {
    const CabinSurface cabin(car);
    const Vec3 mirror(side, 1, 1);
    std::vector<Pane::Edge> edges{[=](float rise) { return cabin.OnPost(true, 0, rise) * mirror; }};
    for (const float z : car.Cabin.Pillars) {
        edges.emplace_back([=](float rise) { return cabin.OnSide(z, rise) * mirror; });
    }
    edges.emplace_back([=](float rise) { return cabin.OnPost(false, 0, rise) * mirror; });

    std::vector<Pane> panes;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // Neighbors share one edge function and so meet exactly. Without pillars there is a single
        // pane from post to post.
        panes.emplace_back(cabin, edges[i], edges[i + 1], Axis::Right * side, SideWindowSill);
    }
    return panes;
}

} // namespace Pellbrook::Content::Vehicles
