/*
 * Copies pictures into shared pages, in rows of similar height. Add sizes the picture with its
 * border, reserve finds it a place on a shelf or opens one, and the region returned leaves the
 * border out.
 */
#include "engine/ui/atlas_pages.h"

namespace Engine {

namespace {

const Vec2i PageSize{1024, 1024};
constexpr int ShelfStep = 16;

} // namespace

AtlasRegion AtlasPages::Add(const Bitmap& picture) {
    // A border that repeats the picture's edge keeps its neighbours out of the filter.
    const Vec2i size = picture.Size() + 2;
    // Three quarters of a page is 768, so a picture of up to 766 pixels a side still goes in with
    // its border.
    if (glm::any(glm::greaterThan(size, PageSize * 3 / 4))) {
        return {MakeTexture(picture), {{0, 0}, {1, 1}}};
    }
    const Vec2i corner = reserve(size);
    Bitmap& pixels = _page->Edit({corner, corner + size});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i source = glm::clamp(Vec2i(x, y) - 1, Vec2i(0), picture.Size() - 1);
            pixels.At(corner.x + x, corner.y + y) = picture.At(source.x, source.y);
        }
    }
    return {_page, _page->UvOf({corner + 1, corner + size - 1})};
}

Vec2i AtlasPages::reserve(Vec2i size) {
    // Height 35 rounds up to 48, and a shelf from 48 to 72 high will take it, which limits the
    // waste.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.Used + size.x <= PageSize.x) {
            return {std::exchange(shelf.Used, shelf.Used + size.x), shelf.Bottom};
        }
    }
    int bottom = _shelves.empty() ? 0 : _shelves.back().Bottom + _shelves.back().Height;
    // The shelves describe the current page only, so they go when it is replaced.
    if (!_page || bottom + height > PageSize.y) {
        _page = MakeClearTexture(PageSize);
        _shelves.clear();
        ++_pageCount;
        bottom = 0;
    }
    _shelves.push_back({.Bottom = bottom, .Height = height, .Used = size.x});
    return {0, bottom};
}

} // namespace Engine
