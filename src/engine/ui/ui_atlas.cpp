#include "engine/ui/ui_atlas.h"

#include "engine/math/scalar.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/text/glyph_field.h"

namespace Engine {

namespace {

/// Beyond either limit the sprites are packed afresh, so that those no longer shown do not pile up.
constexpr int MostSpritePages = 4;
constexpr std::size_t MostSprites = 1000;
/// The same for glyphs, where it keeps a text from being spread over many pages and draw calls.
constexpr int MostGlyphPages = 2;
constexpr int MostHalvings = 4;
/// Pictures painted ahead and not yet placed, counted in pixels: about as many as the sprites' pages hold.
constexpr std::size_t MostReadiedPixels = std::size_t{4} << 20;
/// A part of a picture painted ahead: about a millisecond of painting on this machine's slowest runs.
constexpr int PixelsAPart = 16384;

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

/// What is kept of a sprite's painted picture.
Bitmap finished(Bitmap picture, bool isGreyed) {
    if (isGreyed) {
        for (Pixel& pixel : picture.Pixels()) {
            pixel = Pixel::From(Greyed(pixel.ToColor()));
        }
    }
    bleedColors(picture);
    return picture;
}

Bitmap prepare(const Sprite& sprite, int halvings, bool isGreyed) {
    return finished(sprite.Pixels(1 << halvings), isGreyed);
}

} // namespace

Color Greyed(Color color) {
    constexpr Color Dark = Color::Hex(0x2E3668);
    constexpr Color Light = Color::Hex(0xF2F8FF);
    return Lerp(Dark, Light, 0.3f * color.r + 0.55f * color.g + 0.15f * color.b).WithAlpha(color.a);
}

UiAtlas::SpriteKey UiAtlas::keyOf(const SpritePtr& sprite, float shrinkage, bool isGreyed) {
    // Halved a little early, so that a sprite that swells for a moment is not made again at twice the size.
    constexpr float Eagerness = 1.25f;
    const auto halvings = static_cast<int>(std::log2(std::clamp<float>(shrinkage * Eagerness, 1, 1 << MostHalvings)));
    return {sprite, halvings, isGreyed};
}

AtlasRegion UiAtlas::Find(const SpritePtr& sprite, float shrinkage, bool isGreyed) {
    const SpriteKey key = keyOf(sprite, shrinkage, isGreyed);
    UiAtlas& atlas = Service<UiAtlas>();
    if (const auto found = atlas._sprites.find(key); found != atlas._sprites.end()) {
        return found->second;
    }
    if (atlas._spritePages.PageCount() > MostSpritePages || atlas._sprites.size() > MostSprites) {
        atlas._spritePages = {};
        atlas._packedBefore = {std::exchange(atlas._sprites, {}), Time::FrameCount()};
    }
    if (Time::FrameCount() > atlas._packedBefore.Frame + 1) {
        atlas._packedBefore.Sprites.clear();
    }
    std::optional<Bitmap> readied = atlas.takePackedBefore(key);
    if (!readied) {
        readied = atlas.takeReadied(key);
    }
    atlas.forgetReadiedBelow(key);
    const Bitmap picture = readied ? *std::move(readied) : prepare(*sprite, std::get<1>(key), isGreyed);
    return atlas._sprites[key] = atlas._spritePages.Add(picture);
}

/// What the pages before showed is copied from them, not painted again: packed afresh, the atlas would otherwise paint
/// every picture on the screen in one frame.
std::optional<Bitmap> UiAtlas::takePackedBefore(const SpriteKey& key) {
    const auto packed = _packedBefore.Sprites.find(key);
    if (packed == _packedBefore.Sprites.end()) {
        return std::nullopt;
    }
    const Texture& page = *packed->second.Page;
    const Vec2 size(page.Size());
    const Vec2i corner(glm::round(packed->second.Uv.Min * size));
    Bitmap picture(Vec2i(glm::round(packed->second.Uv.Max * size)) - corner);
    picture.Paste(page.Pixels(), -corner);
    _packedBefore.Sprites.erase(packed);
    return picture;
}

/// What was painted ahead for `key`, finished now if it was begun: that is no more work than painting it afresh.
std::optional<Bitmap> UiAtlas::takeReadied(const SpriteKey& key) {
    if (const auto readied = _readied.find(key); readied != _readied.end()) {
        Bitmap picture = std::move(readied->second);
        _readied.erase(readied);
        _readiedPixels -= picture.Pixels().size();
        return picture;
    }
    const auto begun = std::ranges::find(_painting, key, &Painting::Key);
    if (begun == _painting.end()) {
        return std::nullopt;
    }
    const std::function<std::optional<Bitmap>()> paintPart = std::move(begun->PaintPart);
    _painting.erase(begun);
    std::optional<Bitmap> picture;
    while (!picture) {
        picture = paintPart();
    }
    return finished(*std::move(picture), std::get<2>(key));
}

/// A picture drawn at one size has grown past the smaller ones readied for it, or never needed them.
void UiAtlas::forgetReadiedBelow(const SpriteKey& key) {
    const auto& [sprite, halvings, isGreyed] = key;
    for (int smaller = halvings + 1; smaller <= MostHalvings; ++smaller) {
        if (const auto readied = _readied.find({sprite, smaller, isGreyed}); readied != _readied.end()) {
            _readiedPixels -= readied->second.Pixels().size();
            _readied.erase(readied);
        }
        std::erase_if(_painting,
                      [&](const Painting& painting) { return painting.Key == SpriteKey{sprite, smaller, isGreyed}; });
    }
}

void UiAtlas::Ready(const SpritePtr& sprite, float shrinkage, bool isGreyed) {
    const int halvings = std::get<1>(keyOf(sprite, shrinkage, isGreyed));
    // The smallest first, as a picture that pops up is drawn growing.
    for (int smaller = MostHalvings; smaller >= halvings; --smaller) {
        ready({sprite, smaller, isGreyed});
    }
}

void UiAtlas::ready(SpriteKey key) {
    UiAtlas& atlas = Service<UiAtlas>();
    if (atlas._sprites.contains(key) || atlas._readied.contains(key) ||
        std::ranges::find(atlas._painting, key, &Painting::Key) != atlas._painting.end()) {
        return;
    }
    const auto& [sprite, halvings, isGreyed] = key;
    atlas._painting.push_back({key, sprite->PixelsInParts(1 << halvings, PixelsAPart)});
}

bool UiAtlas::PaintPart() {
    UiAtlas& atlas = Service<UiAtlas>();
    if (atlas._painting.empty()) {
        return false;
    }
    if (std::optional<Bitmap> picture = atlas._painting.front().PaintPart()) {
        SpriteKey key = std::move(atlas._painting.front().Key);
        atlas._painting.pop_front();
        const bool isGreyed = std::get<2>(key);
        atlas.keepReadied(std::move(key), finished(*std::move(picture), isGreyed));
    }
    return true;
}

bool UiAtlas::IsPainting() {
    return !Service<UiAtlas>()._painting.empty();
}

void UiAtlas::keepReadied(SpriteKey key, Bitmap picture) {
    // Pictures readied for a screen that never showed are let go, as placed ones are.
    if (_readiedPixels + picture.Pixels().size() > MostReadiedPixels) {
        _readied.clear();
        _readiedPixels = 0;
    }
    _readiedPixels += picture.Pixels().size();
    _readied.emplace(std::move(key), std::move(picture));
}

void UiAtlas::ForgetReadied() {
    UiAtlas& atlas = Service<UiAtlas>();
    atlas._readied.clear();
    atlas._readiedPixels = 0;
    atlas._painting.clear();
}

AtlasRegion UiAtlas::Find(const GlyphField& glyph) {
    UiAtlas& atlas = Service<UiAtlas>();
    if (const auto found = atlas._glyphs.find(&glyph); found != atlas._glyphs.end()) {
        return found->second;
    }
    if (atlas._glyphPages.PageCount() > MostGlyphPages) {
        atlas._glyphPages = {};
        atlas._glyphs.clear();
    }
    Bitmap picture(glyph.Cells);
    std::ranges::transform(glyph.Values, picture.Pixels().begin(),
                           [](std::uint8_t value) { return Pixel{255, 255, 255, value}; });
    return atlas._glyphs[&glyph] = atlas._glyphPages.Add(picture);
}

} // namespace Engine
