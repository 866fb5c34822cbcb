/*
 * Turns a glyph's outline into a byte grid of signed distances and keeps the grids in one map,
 * keyed by face, glyph and fattening. A single mutex covers lookup and making alike, so a second
 * thread waits while a field is made.
 */
#include "engine/text/glyph_field.h"

#include "engine/math/scalar.h"

#include <mutex>

namespace Engine {

namespace {

constexpr float CurveTolerance = 0.001f;

GlyphField makeField(const PlacedGlyph& glyph) {
    constexpr float Reach = GlyphField::Reach * GlyphField::CellsPerEm;
    const float fatten = glyph.Source.Fatten * GlyphField::CellsPerEm;

    Contours outline;
    outline.Append(glyph.Source.Face->GlyphOutline(glyph.Id, CurveTolerance), {}, GlyphField::CellsPerEm);
    const Rect bounds = outline.ComputeBounds();
    // The margin of 9 cells (0.1875 * 48) plus the fattening lets the values run out before the
    // rim.
    const Vec2 low = glm::floor(bounds.Min - Reach - fatten);
    const Vec2 high = glm::ceil(bounds.Max + Reach + fatten);

    GlyphField field{.Area = {low / GlyphField::CellsPerEm, high / GlyphField::CellsPerEm}, .Cells = high - low};
    // Adding the fattening moves the edge outwards. A cell on the moved edge gives 127.5, stored
    // as 128.
    for (const float distance : SignedDistances(outline, low, field.Cells, Reach + fatten)) {
        field.Values.push_back(
            static_cast<std::uint8_t>(std::lround(255 * InverseLerp(-Reach, Reach, distance + fatten))));
    }
    return field;
}

} // namespace

const GlyphField& GlyphField::Of(const PlacedGlyph& glyph) {
    static std::mutex mutex;
    static std::map<std::tuple<const FontFace*, std::uint32_t, float>, GlyphField> fields;

    const std::scoped_lock lock(mutex);
    const std::tuple key{glyph.Source.Face, glyph.Id, glyph.Source.Fatten};
    auto found = fields.find(key);
    if (found == fields.end()) {
        found = fields.emplace(key, makeField(glyph)).first;
    }
    return found->second;
}

} // namespace Engine
