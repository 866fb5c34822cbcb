/*
 * Holds a 64 by 64 set of shadow map tiles as one 64-bit word per row, so that sets are joined and
 * split a row at a time. World boxes go through the map's transform to become a rectangle of
 * tiles, which marking and both overlap tests share. A second set, held by the caller, carries the
 * tiles whose drawing is put off; tiles pass between the two and none is lost. What remains is
 * handed out as rectangles to draw.
 */
#include "engine/render/batching/shadow_tiles.h"

#include <bit>

namespace Engine {
namespace {

/// Metres: the heights between which surfaces are taken to show shadows, as `ShadowRegion` takes them.
constexpr float LowestReceiver = -0.5f;
constexpr float TallestReceiver = 8;

/// In the map's clip space: how far beyond its own place a surface reads the map, through filtering and the offset
/// along its normal.
constexpr float ReceiverReach = 4.0f * 2 / ShadowRegion::Resolution;

} // namespace

ShadowTiles::ShadowTiles(const Mat4& worldToClip)
    : _worldToClip(worldToClip), _clipToWorld(glm::inverse(worldToClip)) {}

// Splits the union of both sets by what was drawn. With tiles 0110 here, 1000 in the backlog and
// 0011 drawn, 0010 stays here and 1100 goes to the backlog.
void ShadowTiles::KeepTo(const ShadowTiles& drawn, UnseenShadowTiles& backlog) {
    for (int row = 0; row < Tiles; ++row) {
        const Row all = _rows[row] | backlog[row];
        _rows[row] = all & drawn._rows[row];
        backlog[row] = all & ~drawn._rows[row];
    }
}

void ShadowTiles::Mark(const Bounds& box) {
    const Footprint footprint = footprintOf(box);
    for (int row = footprint.FirstRow; row < footprint.EndRow; ++row) {
        _rows[row] |= footprint.Columns;
    }
}

void ShadowTiles::PutOffUnseen(const Frustum& view, UnseenShadowTiles& unseen) {
    for (int row = 0; row < Tiles; ++row) {
        _rows[row] |= unseen[row];
        // Emptied once its bits are taken over, so that the loop puts back just the tiles out of
        // view.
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

bool ShadowTiles::Touches(const Bounds& box) const {
    return touches(footprintOf(box));
}

bool ShadowTiles::ReachesInto(const Bounds& box) const {
    return touches(footprintOf(box, ReceiverReach));
}

std::vector<Rect> ShadowTiles::Areas() const {
    const auto corner = [](int column, int row) { return Vec2(column, row) * (2.0f / Tiles) - 1.0f; };
    std::vector<Rect> areas;
    for (int row = 0; row < Tiles; ++row) {
        for (Row left = _rows[row]; left != 0;) {
            const int first = std::countr_zero(left);
            // For a row of 01101100, first is 2, the shifted row 011011 starts with two ones, so
            // end is 4, and 01100000 is left for the next round.
            const int end = first + std::countr_one(left >> first);
            areas.push_back({corner(first, row), corner(end, row + 1)});
            left &= ~columnsBelow(end);
        }
    }
    return areas;
}

/// The corners of the stretch of a tile's column, along the sun's rays, where surfaces can take a shadow.
std::array<Vec3, 8> ShadowTiles::receiversUnder(int column, int row) const {
    constexpr float Side = 2.0f / Tiles;
    const Vec2 low = Vec2(column, row) * Side - 1.0f - ReceiverReach;
    const Vec2 high = low + Side + 2 * ReceiverReach;
    std::array<Vec3, 8> corners;
    std::size_t count = 0;
    for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        const Vec3 nearSun(_clipToWorld * Vec4(corner, -1, 1));
        const Vec3 away = Vec3(_clipToWorld * Vec4(corner, 1, 1)) - nearSun;
        for (const float height : {LowestReceiver, TallestReceiver}) {
            // With a ray from height 50 down to -50, the heights 8 and -0.5 lie at 0.42 and 0.505
            // of its length. A nearly level ray would divide by almost nothing, so its middle is
            // taken.
            const float along = std::abs(away.y) > 1e-4f ? (height - nearSun.y) / away.y : 0.5f;
            corners[count++] = nearSun + away * std::clamp(along, 0.0f, 1.0f);
        }
    }
    return corners;
}

ShadowTiles::Footprint ShadowTiles::footprintOf(const Bounds& box, float reach) const {
    const Bounds clip = box.Transformed(_worldToClip);
    const auto toTiles = [](Vec2 point) { return (glm::clamp(point, -1.0f, 1.0f) + 1.0f) * (Tiles / 2.0f); };
    const Vec2 low = toTiles(Vec2(clip.Min) - reach);
    const Vec2 high = toTiles(Vec2(clip.Max) + reach);
    // Negated so that NaN coordinates, which fail every such comparison, also give an empty
    // footprint instead of reaching the conversion to integers.
    if (!(low.x <= high.x && low.y <= high.y)) {
        return {};
    }
    const Vec2i first(low);
    const Vec2i end(glm::ceil(high));
    // Columns from 10.2 to 12.5 give first 10 and end 13, so bits 10, 11 and 12. A box wholly
    // beside the map is clamped to one edge, where both masks are equal and no column is left.
    return {first.y, end.y, columnsBelow(end.x) & ~columnsBelow(first.x)};
}

bool ShadowTiles::touches(const Footprint& footprint) const {
    Row stale = 0;
    for (int row = footprint.FirstRow; row < footprint.EndRow; ++row) {
        stale |= _rows[row];
    }
    return (stale & footprint.Columns) != 0;
}

} // namespace Engine
