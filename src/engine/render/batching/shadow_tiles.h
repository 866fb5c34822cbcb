#pragma once

#include "engine/render/batching/frustum.h"
#include "engine/render/batching/shadow_region.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// The shadow map's tiles, one bit for each in rows of 64.
using UnseenShadowTiles = std::array<std::uint64_t, 64>;

/// A set of the shadow map's tiles: those whose shadows have changed, say.
class ShadowTiles {
public:
    ShadowTiles() = default;
    explicit ShadowTiles(const Mat4& worldToClip);

    void MarkAll() { _rows.fill(~Row{0}); }

    /// Takes over the tiles of `backlog`, and leaves there those of its own that `drawn` does not have.
    void KeepTo(const ShadowTiles& drawn, UnseenShadowTiles& backlog);

    void Mark(const Bounds& box);

    /// Adds all its tiles to `backlog`.
    void PutOff(UnseenShadowTiles& backlog) const {
        for (int row = 0; row < Tiles; ++row) {
            backlog[row] |= _rows[row];
        }
    }

    /// Adds the tiles of `unseen`, and puts back there those of all its tiles whose shadows `view` cannot see.
    void PutOffUnseen(const Frustum& view, UnseenShadowTiles& unseen);

    bool Touches(const Bounds& box) const;

    /// Whether a surface within `box` reads any of these tiles when it looks up its shadow: filtering and the offset
    /// along its normal reach a few texels beyond it.
    bool ReachesInto(const Bounds& box) const;

    bool IsEmpty() const {
        return std::ranges::all_of(_rows, [](Row row) { return row == 0; });
    }

    /// One rectangle for each unbroken run in a row, in the map's clip space.
    std::vector<Rect> Areas() const;

private:
    using Row = std::uint64_t;
    static constexpr int Tiles = 64;
    static_assert(std::tuple_size_v<UnseenShadowTiles> == Tiles);

    struct Footprint {
        int FirstRow = 0;
        int EndRow = 0;
        Row Columns = 0;
    };

    std::array<Vec3, 8> receiversUnder(int column, int row) const;
    static Row columnsBelow(int end) { return end >= Tiles ? ~Row{0} : (Row{1} << end) - 1; }
    Footprint footprintOf(const Bounds& box, float reach = 0) const;
    bool touches(const Footprint& footprint) const;

    Mat4 _worldToClip{1};
    Mat4 _clipToWorld{1};
    std::array<Row, Tiles> _rows{};
};

} // namespace Engine
