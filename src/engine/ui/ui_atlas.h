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

private:
    AtlasPages _spritePages;
    AtlasPages _glyphPages;
    std::map<std::tuple<SpritePtr, int, bool>, AtlasRegion> _sprites;
    std::map<const GlyphField*, AtlasRegion> _glyphs;
};

} // namespace Engine
