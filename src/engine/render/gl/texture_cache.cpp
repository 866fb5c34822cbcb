#include "engine/render/gl/texture_cache.h"

#include "engine/render/gl/driver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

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

/// The smaller levels of a picture, made here as a software driver makes them: it draws each level in a pass of its own
/// and waits for it, which costs it several milliseconds a level, in the frame that first shows the picture.
void uploadSmallerLevels(const Texture& texture) {
    Bitmap level(glm::max(texture.Size(), 1));
    level.Paste(texture.Pixels(), {0, 0});
    std::ranges::transform(level.Pixels(), level.Pixels().begin(), premultiplied);
    for (int index = 1; level.Size() != Vec2i(1); ++index) {
        level = HalfSize(level);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Size().x, level.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels().data());
    }
}

} // namespace

/// Each pixel the bilinear sample of `larger` at its centre, as a filtered copy at half size takes it.
Bitmap HalfSize(const Bitmap& larger) {
    const Vec2i from = larger.Size();
    const Vec2i to = glm::max(from / 2, 1);
    Bitmap smaller(to);
    const Vec2 step = Vec2(from) / Vec2(to);
    for (int y = 0; y < to.y; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) * step.y - 0.5f;
        const int y0 = std::clamp(static_cast<int>(std::floor(v)), 0, from.y - 1);
        const int y1 = std::min(y0 + 1, from.y - 1);
        const float wy = std::clamp(v - static_cast<float>(y0), 0.0f, 1.0f);
        for (int x = 0; x < to.x; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) * step.x - 0.5f;
            const int x0 = std::clamp(static_cast<int>(std::floor(u)), 0, from.x - 1);
            const int x1 = std::min(x0 + 1, from.x - 1);
            const float wx = std::clamp(u - static_cast<float>(x0), 0.0f, 1.0f);
            const Pixel a = larger.At(x0, y0);
            const Pixel b = larger.At(x1, y0);
            const Pixel c = larger.At(x0, y1);
            const Pixel d = larger.At(x1, y1);
            // Weights of eight bits, and each step rounded to the nearest, as the software driver filters.
            const int weightX = static_cast<int>(wx * 256);
            const int weightY = static_cast<int>(wy * 256);
            const auto lerp = [](int low, int high, int weight) { return low + (((high - low) * weight + 128) >> 8); };
            const auto mix = [&](std::uint8_t Pixel::* channel) {
                const int top = lerp(a.*channel, b.*channel, weightX);
                const int bottom = lerp(c.*channel, d.*channel, weightX);
                return static_cast<std::uint8_t>(lerp(top, bottom, weightY));
            };
            smaller.At(x, y) = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
        }
    }
    return smaller;
}

namespace {

void upload(const Texture& texture, const PixelRect& area) {
    const Vec2i size = area.Size();
    Bitmap part(size);
    part.Paste(texture.Pixels(), -area.Min);
    std::ranges::transform(part.Pixels(), part.Pixels().begin(), premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.Min.x, area.Min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.Pixels().data());
    if (texture.Options().Mipmaps && IsSoftwareDriver()) {
        uploadSmallerLevels(texture);
    } else if (texture.Options().Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

/// Clears the bound texture without making its pixels first: a clear texel is the same multiplied by its alpha.
void clear(Vec2i size) {
    const std::vector<Pixel> clearPixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, clearPixels.data());
}

} // namespace

void TextureCache::Bind(const TexturePtr& texture) {
    const bool isClearBeyondChanges = texture->IsClearBeyondChanges();
    PixelRect changed = texture->TakeChanges();
    auto copy = _copies.find(texture);
    const bool isNew = copy == _copies.end() || copy->second.Size != texture->Size();
    if (isNew) {
        copy = _copies.insert_or_assign(texture, Copy{allocate(*texture), texture->Size()}).first;
    }
    glBindTexture(GL_TEXTURE_2D, copy->second.Picture.Name());
    if (isNew && isClearBeyondChanges && !texture->Options().Mipmaps) {
        clear(texture->Size());
    } else if (isNew) {
        changed = texture->Pixels().Area();
    }
    if (!changed.IsEmpty()) {
        upload(*texture, changed);
    }
}

void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace Engine::Gl
