/*
 * Lays text out when needed and draws its glyphs as quads cut from distance fields in the atlas.
 * The setters clear the remembered typeface to mark the layout stale; Layout compares that and the
 * rectangle with the current ones and sets the text again if either differs. Draw gathers the
 * quads of every coat, lets BendCorners move all corners together, and then hands the quads to the
 * batch in the same order.
 */
#include "engine/ui/text.h"

#include "engine/text/fonts.h"
#include "engine/text/glyph_field.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/ui_atlas.h"

namespace Engine {

namespace {

/// One coat of paint over all the glyphs. Rims come first, so that none covers a neighbouring letter.
struct Coat {
    Color Tint;
    float Growth; ///< Ems.
    float Drop;   ///< Ems.
};

// Returns the coats from the bottom up: dropped rim, rim, fill. An opaque rim under a fill of
// alpha 0.5 gets alpha 0.25.
std::vector<Coat> coatsOf(const TextStyle& style, Color fill) {
    std::vector<Coat> coats;
    // Coats overlap, so a rim that fades faster than the letters keeps fading text from turning dark.
    const Color rim = style.Rim.WithAlpha(style.Rim.a * fill.a * fill.a);
    if (rim.a > 0 && style.RimDrop > 0) {
        coats.push_back({rim, style.RimWidth, style.RimDrop});
    }
    if (rim.a > 0 && style.RimWidth > 0) {
        coats.push_back({rim, style.RimWidth, 0});
    }
    coats.push_back({fill, 0, 0});
    return coats;
}

} // namespace

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _laidOutWith = nullptr;
    }
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    _tint = style.Fill;
    _laidOutWith = nullptr;
}

const TextLayout& Text::Layout() {
    const Typeface& typeface = Fonts::Current();
    const Rect area = Rectangle()->Area();
    if (_laidOutWith != &typeface || _laidOutIn != area) {
        _layout = LayOutText(typeface, _text, _style.Format, area);
        _laidOutWith = &typeface;
        _laidOutIn = area;
    }
    return _layout;
}

float Text::PreferredWidth() const {
    // Measures afresh on each call and leaves the cached layout alone.
    return LayOutText(Fonts::Current(), _text, _style.Format).Extent.x;
}

void Text::Draw(CanvasBatch& batch) {
    const TextLayout& layout = Layout();
    std::vector<DrawStyle> styles;
    std::vector<std::array<DrawVertex, 4>> quads;
    std::vector<Vec3> positions;
    for (const Coat& coat : coatsOf(_style, _tint)) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            const GlyphField& field = GlyphField::Of(glyph);
            const AtlasRegion region = UiAtlas::Find(field);
            // Ems become units through the layout's size: a drop of 0.1 at size 40 lowers the
            // glyph by 4.
            const Vec2 origin = glyph.Origin - Vec2(0, coat.Drop * layout.Size);
            const Rect area{origin + field.Area.Min * layout.Size, origin + field.Area.Max * layout.Size};
            styles.push_back({.Picture = region.Page, .Mode = DrawMode::DistanceField});
            for (DrawVertex& corner : quads.emplace_back(QuadCorners(area, region.Uv, coat.Tint))) {
                // Growth as a share of twice the field's reach: growing by half the reach gives
                // 0.25.
                corner.Dilation = coat.Growth / (2 * GlyphField::Reach);
                positions.push_back(corner.Position);
            }
        }
    }
    // Corners lie in one flat list, four to a quad, in the order the quads were made; the loop
    // below relies on that to put them back.
    BendCorners(positions);
    auto position = positions.begin();
    for (std::size_t index = 0; index < quads.size(); ++index) {
        for (DrawVertex& corner : quads[index]) {
            corner.Position = *position++;
        }
        batch.AddGlyph(styles[index], quads[index]);
    }
}

std::function<void()> Text::Readying(const CanvasBatch& /*batch*/) {
    // The layout is settled now and its glyphs are copied, so the returned function does not
    // depend on this text staying unchanged or alive.
    return [glyphs = Layout().Glyphs] {
        for (const PlacedGlyph& glyph : glyphs) {
            GlyphField::Of(glyph);
        }
    };
}

// A run that draws nothing should still report the characters that no font has.
void Text::OnLateUpdate() {
    // Checks only the typeface mark; a rectangle that changed size is noticed at the next call of
    // Layout, such as the one in Draw.
    if (!_laidOutWith) {
        Layout();
    }
}

} // namespace Engine
