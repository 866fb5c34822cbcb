/*
 * Keeps a picture in memory with one rectangle that bounds what has changed. The painting methods
 * go through Edit, which grows the rectangle, and TakeChanges hands it over and starts again from
 * nothing.
 */
#include "engine/render/texture.h"

namespace Engine {

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _pixels(std::move(pixels)), _options(options), _changed(_pixels.Area()) {}

Rect Texture::UvOf(const PixelRect& area) const {
    return {Vec2(area.Min) / Vec2(Size()), Vec2(area.Max) / Vec2(Size())};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (_pixels.Contains(x, y)) {
        Edit({{x, y}, {x + 1, y + 1}}).At(x, y) = Pixel::From(color);
    }
}

void Texture::Fill(Color color) {
    Edit(_pixels.Area()).Fill(color);
}

void Texture::Paste(const Bitmap& source, Vec2i corner) {
    Edit({corner, corner + source.Size()}).Paste(source, corner);
}

Bitmap& Texture::Edit(const PixelRect& area) {
    // Clipping keeps a paste that hangs over the edge from marking texels that do not exist. Edits
    // of texels (0, 0) and (9, 9) together mark a 10 by 10 area.
    _changed = _changed.Union(area.Intersection(_pixels.Area()));
    return _pixels;
}

void Texture::Replace(Bitmap pixels) {
    _pixels = std::move(pixels);
    _changed = _pixels.Area();
    _isClearBeyondChanges = false;
}

PixelRect Texture::TakeChanges() {
    // Once changes are taken, painted texels may lie outside the pending area, so the promise no
    // longer holds.
    _isClearBeyondChanges = false;
    return std::exchange(_changed, {});
}

TexturePtr MakeClearTexture(Vec2i size) {
    auto texture = std::make_shared<Texture>(Bitmap(size));
    // The constructor has marked the whole picture as changed.
    texture->_changed = {};
    texture->_isClearBeyondChanges = true;
    return texture;
}

} // namespace Engine
