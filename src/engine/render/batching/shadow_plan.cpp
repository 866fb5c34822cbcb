#include "engine/render/batching/shadow_plan.h"

#include <bit>

namespace Engine {
namespace {

/// The shadow map as a grid of tiles, one bit for each.
class StaleTiles {
public:
    explicit StaleTiles(const Mat4& worldToClip) : _worldToClip(worldToClip) {}

    void MarkAll() { _rows.fill(~Row{0}); }

    void Mark(const Bounds& box) {
        const Footprint footprint = footprintOf(box);
        for (int row = footprint.FirstRow; row < footprint.EndRow; ++row) {
            _rows[row] |= footprint.Columns;
        }
    }

    bool Touches(const Bounds& box) const {
        const Footprint footprint = footprintOf(box);
        Row stale = 0;
        for (int row = footprint.FirstRow; row < footprint.EndRow; ++row) {
            stale |= _rows[row];
        }
        return (stale & footprint.Columns) != 0;
    }

    /// One rectangle for each unbroken run in a row.
    std::vector<Rect> Areas() const {
        const auto corner = [](int column, int row) { return Vec2(column, row) * (2.0f / Tiles) - 1.0f; };
        std::vector<Rect> areas;
        for (int row = 0; row < Tiles; ++row) {
            for (Row left = _rows[row]; left != 0;) {
                const int first = std::countr_zero(left);
                const int end = first + std::countr_one(left >> first);
                areas.push_back({corner(first, row), corner(end, row + 1)});
                left &= ~columnsBelow(end);
            }
        }
        return areas;
    }

private:
    using Row = std::uint64_t;
    static constexpr int Tiles = 64;

    struct Footprint {
        int FirstRow = 0;
        int EndRow = 0;
        Row Columns = 0;
    };

    static Row columnsBelow(int end) { return end >= Tiles ? ~Row{0} : (Row{1} << end) - 1; }

    Footprint footprintOf(const Bounds& box) const {
        const Bounds clip = box.Transformed(_worldToClip);
        const auto toTiles = [](Vec3 point) { return (glm::clamp(Vec2(point), -1.0f, 1.0f) + 1.0f) * (Tiles / 2.0f); };
        const Vec2 low = toTiles(clip.Min);
        const Vec2 high = toTiles(clip.Max);
        if (!(low.x <= high.x && low.y <= high.y)) {
            return {};
        }
        const Vec2i first(low);
        const Vec2i end(glm::ceil(high));
        return {first.y, end.y, columnsBelow(end.x) & ~columnsBelow(first.x)};
    }

    Mat4 _worldToClip;
    std::array<Row, Tiles> _rows{};
};

} // namespace

ShadowPlan ShadowPlan::Make(const WorldGeometry& geometry, const ShadowRegion& region, bool isRegionNew) {
    StaleTiles stale(region.WorldToClip());
    if (isRegionNew) {
        stale.MarkAll();
    }
    for (const Bounds& change : geometry.ShadowChanges()) {
        stale.Mark(change);
    }

    ShadowPlan plan{.StaleAreas = stale.Areas()};
    if (plan.StaleAreas.empty()) {
        return plan;
    }
    for (PlacedMesh* placed : geometry.Meshes()) {
        if (!placed->CastsShadow || !stale.Touches(placed->WorldBounds)) {
            continue;
        }
        const Vec4 sun = placed->LocalEye({region.TowardsSun, 0});
        for (std::size_t cluster = 0; cluster < placed->ClusterBounds.size(); ++cluster) {
            if (stale.Touches(placed->ClusterBounds[cluster])) {
                plan.Casters.push_back({placed, cluster, sun});
            }
        }
    }
    return plan;
}

} // namespace Engine
