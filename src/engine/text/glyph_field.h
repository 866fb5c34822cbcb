#pragma once

#include "engine/text/text_layout.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A glyph as a grid of distances to its edge, from which it can be drawn sharply at any size, with any outline.
struct GlyphField {
    static constexpr float CellsPerEm = 48;
    /// Ems from the edge at which the values end: 0 is this far outside, 255 this far inside.
    static constexpr float Reach = 0.1875f;

    Rect Area; ///< What the grid covers, in ems from the glyph's origin.
    Vec2i Cells{};
    std::vector<std::uint8_t> Values; ///< Rows run upwards.

    /// The field of a glyph, made on first use and kept for the whole process.
    static const GlyphField& Of(const PlacedGlyph& glyph);
};

} // namespace Engine
