#pragma once

#include "engine/ui/atlas_pages.h"
#include "engine/ui/sprite.h"

#include <deque>
#include <map>

namespace Engine {

struct GlyphField;

/// A colour as it looks on a disabled button.
Color Greyed(Color color);

/// The textures that the UI is drawn from, filled as things are first drawn. A sprite is stored halved as often as
/// suits the size it is seen at, which keeps it smooth without the cost of mipmaps.
class UiAtlas {
public:
    /// `shrinkage` is how many of the sprite's pixels fall on one real pixel.
    static AtlasRegion Find(const SpritePtr& sprite, float shrinkage, bool isGreyed);
    static AtlasRegion Find(const GlyphField& glyph);

    /// Paints the picture that `Find` with the same arguments will place, and those of each smaller size that it is
    /// kept at, and keeps them aside until then, so that a screen readied ahead, or a part of it that pops up, does not
    /// paint in the frame that first shows it. Placing is left to `Find`, in the order that things are drawn, so that
    /// the atlas is laid out as it would be without.
    /// A large picture is begun here and painted a part at a time by `PaintPart`.
    static void Ready(const SpritePtr& sprite, float shrinkage, bool isGreyed);
    /// Paints one part, about a millisecond's work, of the picture readied longest ago. False when none is waiting.
    static bool PaintPart();
    static bool IsPainting();
    /// Lets go of the pictures readied and not placed since, also those half painted.
    static void ForgetReadied();

private:
    using SpriteKey = std::tuple<SpritePtr, int, bool>;

    struct Painting {
        SpriteKey Key;
        std::function<std::optional<Bitmap>()> PaintPart;
    };

    static SpriteKey keyOf(const SpritePtr& sprite, float shrinkage, bool isGreyed);
    static void ready(SpriteKey key);
    void keepReadied(SpriteKey key, Bitmap picture);
    std::optional<Bitmap> takeReadied(const SpriteKey& key);
    std::optional<Bitmap> takePackedBefore(const SpriteKey& key);
    void forgetReadiedBelow(const SpriteKey& key);

    AtlasPages _spritePages;
    AtlasPages _glyphPages;
    std::map<SpriteKey, AtlasRegion> _sprites;
    /// Where the sprites lay before the atlas was last packed afresh, kept for the frame that did it and the next.
    struct {
        std::map<SpriteKey, AtlasRegion> Sprites;
        std::int64_t Frame = -1;
    } _packedBefore;
    std::map<SpriteKey, Bitmap> _readied; ///< Painted ahead, not yet placed.
    std::deque<Painting> _painting;       ///< Begun ahead, not yet whole: the oldest first.
    std::size_t _readiedPixels = 0;
    std::map<const GlyphField*, AtlasRegion> _glyphs;
};

} // namespace Engine
