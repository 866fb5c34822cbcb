/*
 * Sweeps a tube along a spline through the hose's links and rebuilds its mesh whenever the course
 * changes or fuel shows. The late update advances the flow and places the lead. The presentation
 * phase then reads where the constraints have put the links and redraws. What was drawn last is
 * remembered, so a hose at rest costs only a comparison.
 */
#include "content/levels/fuelling/fuel_hose.h"

#include "content/palette.h"
#include "content/station/models/pump.h"
#include "engine/mesh/kit.h"
#include "engine/mesh/surface.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/time.h"

namespace Pellbrook::Content {
namespace {

using Station::HoseRadius;

constexpr int Sides = 10;
constexpr int RingsPerSpan = 16;
constexpr float LeadReach = 0.5f;
/// Beyond the sleeve the hose runs on this far, and sags this much, before it makes for the first link.
constexpr float ElbowReach = 0.1f;
constexpr float ElbowSag = 0.06f;
/// The height over which it eases down onto the ground.
constexpr float GroundEase = 0.06f;

constexpr float FlowLagSeconds = 0.12f;
constexpr float GulpSpeed = 1.1f; ///< Metres a second.
constexpr float GulpSpacing = 0.3f;
constexpr float GulpSwell = 0.5f;
constexpr float ShiverDegrees = 0.9f;
constexpr float ShiversPerMetre = 9;

// A smooth maximum: far above the ground it changes almost nothing, and it never goes below the
// hose's radius. A height of 0 becomes 0.03, and -0.06 becomes about 0.012.
Vec3 aboveGround(Vec3 point) {
    const float height = point.y - HoseRadius;
    point.y = HoseRadius + (height + std::hypot(height, GroundEase)) / 2;
    return point;
}

/// 1 in the middle of a gulp, and 0 between two.
float gulpAt(float metres) {
    return SmoothStep(0, 1, std::cos(2 * Pi * metres / GulpSpacing));
}

void addRing(Mesh& mesh, Vec3 center, Vec3 across, Vec3 along, float gulp) {
    const Vec3 other = glm::cross(along, across);
    const float fuelShown = SmoothStep(0.1f, 0.6f, gulp);
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        const Vec3 normal = across * std::cos(angle) + other * std::sin(angle);
        mesh.Vertices.push_back({.Position = center + normal * HoseRadius * (1 + GulpSwell * gulp),
                                 .Normal = normal,
                                 .Tint = Lerp(Palette::Tyre, Palette::Amber, fuelShown),
                                 .Gloss = 0.4f,
                                 .SelfLight = 0.4f * fuelShown});
    }
}

Mesh hoseMesh(const Path& line, float flow, float pumpedMetres) {
    Mesh mesh;
    mesh.Vertices.reserve(line.size() * Sides);
    // A skew start, so that a hose setting out along a main axis still leaves a usable sideways
    // part.
    Vec3 across = Normalized(Vec3(1, 2, 3));
    float metres = pumpedMetres;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const Vec3 before = line[index == 0 ? 0 : index - 1];
        const Vec3 along = Normalized(line[std::min(index + 1, line.size() - 1)] - before);
        // Carrying one side along the line keeps the rings from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        // The pumped length shifts the pattern towards the start of the line, at the nozzle: a
        // gulp 0.3 along moves to 0.2 once 0.1 has been pumped.
        metres += glm::distance(before, line[index]);
        addRing(mesh, line[index], across, along, flow * gulpAt(metres));
    }
    StitchRows(mesh, 0, line.size(), Sides, true);
    return mesh;
}

} // namespace

void FuelHose::OnCreate() {
    placeLead();
    redraw();
    // The links are in place only after the constraints.
    Frame::On(FramePhase::Presentation).Subscribe(this, [this] {
        if (IsLive()) {
            redraw();
        }
    });
}

void FuelHose::OnLateUpdate() {
    _flow = MoveTowards(_flow, _isFlowing ? 1 : 0, Time::Delta() / FlowLagSeconds);
    _pumpedMetres += _flow * GulpSpeed * Time::Delta();
    // When the flow reaches 0, the drawn flow is still above it for one more update, which sets
    // the nozzle back to exactly 0.
    if (_flow != 0 || _drawnFlow != 0) {
        _nozzle->SetLocalEuler({_flow * ShiverDegrees * std::sin(2 * Pi * ShiversPerMetre * _pumpedMetres), 0, 0});
    }
    placeLead();
}

void FuelHose::placeLead() {
    const Vec3 outwards = Normalized(_sleeveEnd->Position() - _sleeveStart->Position());
    // Dropping y keeps the lead level with the sleeve's end, however steeply the nozzle is tilted.
    _lead->SetPosition(_sleeveEnd->Position() + outwards * Vec3(LeadReach, 0, LeadReach));
}

std::vector<Vec3> FuelHose::course() const {
    const Vec3 start = _sleeveStart->Position();
    const Vec3 end = _sleeveEnd->Position();
    // The elbow also leans 12% of the level distance towards the first link. There must be at
    // least one link.
    const Vec3 onward = (_links.front()->Position() - end) * Vec3(0.12f, 0, 0.12f);
    std::vector<Vec3> points{start, end, end + Normalized(end - start) * ElbowReach + onward - Axis::Up * ElbowSag};
    for (const ObjectRef& link : _links) {
        points.push_back(link->Position());
    }
    return points;
}

void FuelHose::redraw() {
    std::vector<Vec3> points = course();
    if (points == _drawnCourse && _flow == 0 && _drawnFlow == 0) {
        return;
    }
    Path line = Spline(points, RingsPerSpan);
    const Mat4 toSkin = glm::inverse(_skin->Object()->WorldMatrix());
    for (Vec3& point : line) {
        // The lift comes before the change into the skin's space, because the ground is a height
        // in the world.
        point = TransformPoint(toSkin, aboveGround(point));
    }
    _skin->SetMesh(Share(hoseMesh(line, _flow, _pumpedMetres)));
    // The points are kept as `course` gave them, before smoothing and lifting, since that is what
    // the next call compares.
    _drawnCourse = std::move(points);
    _drawnFlow = _flow;
}

} // namespace Pellbrook::Content
