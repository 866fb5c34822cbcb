#include "engine/ui/ui_atlas.h"

#include "engine/math/scalar.h"
#include "engine/runtime/application.h"
#include "engine/text/glyph_field.h"

namespace Engine {

namespace {

/// Beyond either limit the sprites are packed afresh, so that those no longer shown do not pile up.
constexpr int MostSpritePages = 3;
constexpr std::size_t MostSprites = 1000;
constexpr int MostHalvings = 4;

Vec4 premultiplied(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, 255) * (static_cast<float>(pixel.a) / (255 * 255));
}

Color straight(Vec4 sum, float alpha) {
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha} : Colors::Clear;
}

/// Each new pixel is the mean of the area that it covers.
Bitmap shrunk(const Bitmap& source, int factor) {
    Bitmap result((source.Size() + factor - 1) / factor);
    const Vec2 step = Vec2(source.Size()) / Vec2(result.Size());
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const Vec2 low = Vec2(x, y) * step;
            const Vec2 high = low + step;
            const Vec2i end = glm::min(Vec2i(glm::ceil(high)), source.Size());
            Vec4 sum{};
            for (int row = static_cast<int>(low.y); row < end.y; ++row) {
                for (int column = static_cast<int>(low.x); column < end.x; ++column) {
                    const Vec2 covered = glm::min(Vec2(column, row) + 1.0f, high) - glm::max(Vec2(column, row), low);
                    sum += premultiplied(source.At(column, row)) * (covered.x * covered.y);
                }
            }
            result.At(x, y) = Pixel::From(straight(sum, sum.a / (step.x * step.y)));
        }
    }
    return result;
}

/// Gives clear pixels the colour of a neighbour, or filtering would draw a dark fringe round the picture.
void bleedColors(Bitmap& picture) {
    const std::array<Vec2i, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a > 0) {
                continue;
            }
            for (const Vec2i& side : sides) {
                if (picture.Contains(x + side.x, y + side.y) && picture.At(x + side.x, y + side.y).a > 0) {
                    picture.At(x, y) = picture.At(x + side.x, y + side.y);
                    picture.At(x, y).a = 0;
                }
            }
        }
    }
}

Bitmap prepare(const Sprite& sprite, int halvings, bool isGreyed) {
    Bitmap picture = halvings > 0 ? shrunk(sprite.Pixels(), 1 << halvings) : sprite.Pixels();
    if (isGreyed) {
        for (Pixel& pixel : picture.Pixels()) {
            pixel = Pixel::From(Greyed(pixel.ToColor()));
        }
    }
    bleedColors(picture);
    return picture;
}

} // namespace

Color Greyed(Color color) {
    constexpr Color Dark = Color::Hex(0x262B52);
    constexpr Color Light = Color::Hex(0xEEF2FF);
    return Lerp(Dark, Light, 0.3f * color.r + 0.55f * color.g + 0.15f * color.b).WithAlpha(color.a);
}

AtlasRegion UiAtlas::Find(const SpritePtr& sprite, float shrinkage, bool isGreyed) {
    constexpr float Eagerness = 1.1f;
    const auto halvings = static_cast<int>(std::log2(std::clamp<float>(shrinkage * Eagerness, 1, 1 << MostHalvings)));
    const std::tuple key{sprite, halvings, isGreyed};

    UiAtlas& atlas = Service<UiAtlas>();
    if (const auto found = atlas._sprites.find(key); found != atlas._sprites.end()) {
        return found->second;
    }
    if (atlas._spritePages.PageCount() > MostSpritePages || atlas._sprites.size() > MostSprites) {
        atlas._spritePages = {};
        atlas._sprites.clear();
    }
    return atlas._sprites[key] = atlas._spritePages.Add(prepare(*sprite, halvings, isGreyed));
}

AtlasRegion UiAtlas::Find(const GlyphField& glyph) {
    UiAtlas& atlas = Service<UiAtlas>();
    AtlasRegion& region = atlas._glyphs[&glyph];
    if (!region.Page) {
        Bitmap picture(glyph.Cells);
        std::ranges::transform(glyph.Values, picture.Pixels().begin(),
                               [](std::uint8_t value) { return Pixel{255, 255, 255, value}; });
        region = atlas._glyphPages.Add(picture);
    }
    return region;
}

} // namespace Engine
