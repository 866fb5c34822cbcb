#pragma once

#include "engine/ui/atlas_pages.h"
#include "engine/ui/sprite.h"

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
    static void Ready(const SpritePtr& sprite, float shrinkage, bool isGreyed);
    /// Lets go of the pictures readied and not placed since.
    static void ForgetReadied();

private:
    using SpriteKey = std::tuple<SpritePtr, int, bool>;

    static SpriteKey keyOf(const SpritePtr& sprite, float shrinkage, bool isGreyed);
    static void ready(SpriteKey key);
    void forgetReadiedBelow(const SpriteKey& key);

    AtlasPages _spritePages;
    AtlasPages _glyphPages;
    std::map<SpriteKey, AtlasRegion> _sprites;
    std::map<SpriteKey, Bitmap> _readied; ///< Painted ahead, not yet placed.
    std::size_t _readiedPixels = 0;
    std::map<const GlyphField*, AtlasRegion> _glyphs;
};

} // namespace Engine
