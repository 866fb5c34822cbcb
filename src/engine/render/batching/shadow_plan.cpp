#include "engine/render/batching/shadow_plan.h"

#include "engine/render/batching/frustum.h"

#include <bit>

namespace Engine {
namespace {

/// Metres: the heights between which surfaces are taken to show shadows, as `ShadowRegion` takes them.
constexpr float LowestReceiver = -0.5f;
constexpr float TallestReceiver = 8;

/// The shadow map as a grid of tiles, one bit for each.
class StaleTiles {
public:
    explicit StaleTiles(const Mat4& worldToClip) : _worldToClip(worldToClip), _clipToWorld(glm::inverse(worldToClip)) {}

    void MarkAll() { _rows.fill(~Row{0}); }

    /// Takes over the tiles of `backlog`, and leaves there those of its own that `drawn` does not have.
    void KeepTo(const StaleTiles& drawn, UnseenShadowTiles& backlog) {
        for (int row = 0; row < Tiles; ++row) {
            const Row all = _rows[row] | backlog[row];
            _rows[row] = all & drawn._rows[row];
            backlog[row] = all & ~drawn._rows[row];
        }
    }

    void Mark(const Bounds& box) {
        const Footprint footprint = footprintOf(box);
        for (int row = footprint.FirstRow; row < footprint.EndRow; ++row) {
            _rows[row] |= footprint.Columns;
        }
    }

    /// Adds the tiles of `unseen`, and puts back there those of all stale tiles whose shadows `view` cannot see.
    void PutOffUnseen(const Frustum& view, UnseenShadowTiles& unseen) {
        for (int row = 0; row < Tiles; ++row) {
            _rows[row] |= unseen[row];
            unseen[row] = 0;
            for (Row left = _rows[row]; left != 0; left &= left - 1) {
                const int column = std::countr_zero(left);
                if (!view.Touches(receiversUnder(column, row))) {
                    unseen[row] |= Row{1} << column;
                }
            }
            _rows[row] &= ~unseen[row];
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
    static_assert(std::tuple_size_v<UnseenShadowTiles> == Tiles);

    struct Footprint {
        int FirstRow = 0;
        int EndRow = 0;
        Row Columns = 0;
    };

    /// The corners of the stretch of a tile's column, along the sun's rays, where surfaces can take a shadow.
    std::array<Vec3, 8> receiversUnder(int column, int row) const {
        // Filtering and the offset along the normal read a few texels across a tile's border.
        constexpr float Reach = 4.0f * 2 / ShadowRegion::Resolution;
        constexpr float Side = 2.0f / Tiles;
        const Vec2 low = Vec2(column, row) * Side - 1.0f - Reach;
        const Vec2 high = low + Side + 2 * Reach;
        std::array<Vec3, 8> corners;
        std::size_t count = 0;
        for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
            const Vec3 nearSun(_clipToWorld * Vec4(corner, -1, 1));
            const Vec3 away = Vec3(_clipToWorld * Vec4(corner, 1, 1)) - nearSun;
            for (const float height : {LowestReceiver, TallestReceiver}) {
                const float along = std::abs(away.y) > 1e-4f ? (height - nearSun.y) / away.y : 0.5f;
                corners[count++] = nearSun + away * std::clamp(along, 0.0f, 1.0f);
            }
        }
        return corners;
    }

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
    Mat4 _clipToWorld;
    std::array<Row, Tiles> _rows{};
};

} // namespace

ShadowPlan ShadowPlan::Make(const WorldGeometry& geometry, const ShadowRegion& region, bool isRegionNew,
                            const Mat4& viewToClip, ShadowBacklog& backlog) {
    const Mat4 worldToClip = region.WorldToClip();
    StaleTiles stale(worldToClip);
    StaleTiles still(worldToClip);
    if (isRegionNew) {
        stale.MarkAll();
        still.MarkAll();
        backlog = {};
    }
    for (const Bounds& change : geometry.ShadowChanges()) {
        stale.Mark(change);
    }
    for (const Bounds& change : geometry.StillShadowChanges()) {
        still.Mark(change);
    }
    stale.PutOffUnseen(Frustum(viewToClip), backlog.Unseen);
    // Every tile of the map of what stands still that has changed is also stale in the shadow map, so is drawn there
    // by the time the shadow map's tile is.
    still.KeepTo(stale, backlog.StillMap);

    ShadowPlan plan{.StillAreas = still.Areas(), .StaleAreas = stale.Areas()};
    if (plan.StaleAreas.empty()) {
        return plan;
    }
    for (PlacedMesh* placed : geometry.Meshes()) {
        const StaleTiles& tiles = placed->IsMoving ? stale : still;
        if (!placed->CastsShadow || !tiles.Touches(placed->WorldBounds)) {
            continue;
        }
        std::vector<ClusterRef>& casters = placed->IsMoving ? plan.Casters : plan.StillCasters;
        const Vec4 sun = placed->LocalEye({region.TowardsSun, 0});
        for (std::size_t cluster = 0; cluster < placed->ClusterBounds.size(); ++cluster) {
            if (tiles.Touches(placed->ClusterBounds[cluster])) {
                casters.push_back({placed, cluster, sun});
            }
        }
    }
    return plan;
}

} // namespace Engine
