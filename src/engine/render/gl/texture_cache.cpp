#include "engine/render/gl/texture_cache.h"

#include <bit>

namespace Engine::Gl {
namespace {

Image allocate(const Texture& texture) {
    const Vec2i size = glm::max(texture.Size(), 1);
    const int allLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    Image image = MakeImage(GL_RGBA8, size, texture.Options().Mipmaps ? allLevels : 1);
    if (texture.Options().Repeats) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return image;
}

Pixel premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

void upload(const Texture& texture, const PixelRect& area) {
    const Vec2i size = area.Size();
    Bitmap part(size);
    part.Paste(texture.Pixels(), -area.Min);
    std::ranges::transform(part.Pixels(), part.Pixels().begin(), premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.Min.x, area.Min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.Pixels().data());
    if (texture.Options().Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

void TextureCache::Bind(const TexturePtr& texture) {
    PixelRect changed = texture->TakeChanges();
    auto copy = _copies.find(texture);
    if (copy == _copies.end() || copy->second.Size != texture->Size()) {
        copy = _copies.insert_or_assign(texture, Copy{allocate(*texture), texture->Size()}).first;
        changed = texture->Pixels().Area();
    }
    glBindTexture(GL_TEXTURE_2D, copy->second.Picture.Name());
    if (!changed.IsEmpty()) {
        upload(*texture, changed);
    }
}

void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace Engine::Gl
