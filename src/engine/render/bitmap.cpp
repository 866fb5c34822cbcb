/*
 * Blends colours into pixels, combines rectangles, and fills and pastes pictures row by row.
 */
#include "engine/render/bitmap.h"

#include "engine/base/error.h"
#include "engine/math/scalar.h"

namespace Engine {

void Pixel::Cover(Color color) {
    // Taking the colour as it is over a fully clear pixel also keeps the division below from
    // meeting an alpha of zero.
    if (color.a >= 1 || a == 0) {
        *this = From(color);
        return;
    }
    const Color below = ToColor();
    // Half over half gives an alpha of 0.75, of which the new colour weighs 0.5 / 0.75, or two
    // thirds.
    const float alpha = color.a + below.a * (1 - color.a);
    *this = From(Lerp(below, color, color.a / alpha).WithAlpha(alpha));
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle still has corners, which would stretch the result if they took part.
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() ? other : *this;
    }
    return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

Bitmap::Bitmap(Vec2i size, Color fill) : _size(size) {
    if (size.x < 0 || size.y < 0) {
        Raise("A picture cannot be {} by {} pixels", size.x, size.y);
    }
    _pixels.assign(offset(0, size.y), Pixel::From(fill));
}

void Bitmap::Fill(Color color) {
    std::ranges::fill(_pixels, Pixel::From(color));
}

void Bitmap::Paste(const Bitmap& source, Vec2i corner) {
    const PixelRect area = Area().Intersection({corner, corner + source.Size()});
    if (area.IsEmpty()) {
        return;
    }
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        // The area is in this picture's coordinates, so the corner is subtracted to find the
        // source pixel: pasted at x = -3, a row starts from source column 3.
        const Pixel* row = &source._pixels[source.offset(area.Min.x - corner.x, y - corner.y)];
        std::copy_n(row, area.Size().x, &At(area.Min.x, y));
    }
}

} // namespace Engine
