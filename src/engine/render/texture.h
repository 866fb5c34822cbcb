#pragma once

#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

#include <memory>

namespace Engine {

struct TextureOptions {
    bool Mipmaps = false; ///< For pictures shown at less than half their size. Slower to draw and to paint on.
    bool Repeats = false; ///< Tiles outside 0..1 instead of stretching its edge.
};

/// A picture that can be drawn and painted on. The renderer takes over what has changed when it next draws it.
/// Texel (0, 0) and the texture coordinate (0, 0) are the bottom left corner.
class Texture {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});

    const Bitmap& Pixels() const { return _pixels; }
    Vec2i Size() const { return _pixels.Size(); }
    const TextureOptions& Options() const { return _options; }

    /// The texture coordinates of an area of texels.
    Rect UvOf(const PixelRect& area) const;

    /// A position outside the texture paints nothing.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    void Paste(const Bitmap& source, Vec2i corner);

    /// Lends the pixels for changes inside `area`. Their size must stay.
    Bitmap& Edit(const PixelRect& area);

    /// Replaces the picture with one of any size.
    void Replace(Bitmap pixels);

    /// For the renderer: the area that has changed since the last call.
    PixelRect TakeChanges();

    /// Whether every texel outside the changes not yet taken is clear, as in a texture made by `MakeClearTexture`
    /// that nothing has replaced: its first copy need be no more than cleared and given those changes.
    bool IsClearBeyondChanges() const { return _isClearBeyondChanges; }

private:
    friend std::shared_ptr<Texture> MakeClearTexture(Vec2i size);

    Bitmap _pixels;
    TextureOptions _options;
    PixelRect _changed;
    bool _isClearBeyondChanges = false;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap pixels, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(pixels), options);
}

/// A texture of clear texels that is painted on bit by bit, as an atlas is. The renderer uploads only what is painted.
TexturePtr MakeClearTexture(Vec2i size);

} // namespace Engine
