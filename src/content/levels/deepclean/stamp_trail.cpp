#include "content/levels/deepclean/stamp_trail.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Pellbrook::Content {
namespace {

/// Enough sides that the edge of a wiped stroke reads as round.
constexpr int Sides = 16;
/// Cells of the trail's plane, in stamp radii: fine enough that a stamp which covers no new cell adds no wiping that
/// shows.
constexpr float CellInRadii = 0.25f;
constexpr float CoveredInRadii = 0.9f;

} // namespace

// Scrubbing back and forth stacks stamps on stamps, and each costs its whole area in drawing: only those that wipe
// somewhere new are drawn.
void StampTrail::Add(Vec3 position, Quat rotation) {
    const Vec3 centre = Object()->ToLocal(position);
    const Quat turn = glm::inverse(Object()->Rotation()) * rotation;
    if (!coverCells(Vec2(glm::inverse(turn) * centre))) {
        return;
    }
    if (_count % StampsPerPiece == 0) {
        _piece = SceneObject::Create("Stamps", Object());
        _piece->Add<MeshRenderer>({._materials = {_mask}, ._castsShadow = false});
        _building = {};
    }
    // In the trail's space, which does not move while it is drawn.
    const auto first = static_cast<std::uint32_t>(_building.Vertices.size());
    _building.Vertices.push_back({.Position = centre, .Normal = turn * -Axis::Forward, .Tint = Colors::White});
    for (int side = 0; side < Sides; ++side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / Sides;
        const Vec3 rim = centre + turn * Vec3(std::cos(angle), std::sin(angle), 0) * _radius;
        _building.Vertices.push_back({.Position = rim, .Normal = turn * -Axis::Forward, .Tint = Colors::White});
        const auto next = static_cast<std::uint32_t>((side + 1) % Sides);
        _building.Indices.insert(_building.Indices.end(),
                                 {first, first + 1 + static_cast<std::uint32_t>(side), first + 1 + next});
    }
    ++_count;
    _isChanged = true;
}

bool StampTrail::coverCells(Vec2 centre) {
    const float cell = _radius * CellInRadii;
    const float reach = _radius * CoveredInRadii;
    const Vec2i low(glm::floor((centre - reach) / cell));
    const Vec2i high(glm::ceil((centre + reach) / cell));
    bool isNew = false;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (glm::distance(Vec2(x, y) * cell, centre) <= reach) {
                const std::int64_t key = (static_cast<std::int64_t>(y) << 32) ^ static_cast<std::uint32_t>(x);
                isNew = _covered.insert(key).second || isNew;
            }
        }
    }
    return isNew;
}

void StampTrail::OnLateUpdate() {
    if (_isChanged && _piece) {
        _piece->Get<MeshRenderer>()->SetMesh(Share(_building));
        _isChanged = false;
    }
}

void StampMark::OnEnable() {
    if (!_isDrawn) {
        _trail->Add(Object()->Position(), Object()->Rotation());
        _isDrawn = true;
    }
}

} // namespace Pellbrook::Content
