#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// Where a picture lies in an atlas.
struct AtlasRegion {
    TexturePtr Page;
    Rect Uv;
};

/// Packs pictures side by side on shelves, opening a new page when one is full.
class AtlasPages {
public:
    /// A picture too large for a page gets a texture of its own.
    AtlasRegion Add(const Bitmap& picture);

    int PageCount() const { return _pageCount; }

private:
    struct Shelf {
        int Bottom = 0;
        int Height = 0;
        int Used = 0;
    };

    Vec2i reserve(Vec2i size);

    TexturePtr _page;
    std::vector<Shelf> _shelves;
    int _pageCount = 0;
};

} // namespace Engine
