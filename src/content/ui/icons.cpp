/*
 * Makes the icon sprites and keeps them for reuse. Drawings come from SVG files named after enum
 * values, and stickers from emoji that get a dark rim here. Both are looked up in the IconCache
 * service first and made only when their entry is still empty. Register offers the emoji to Assets
 * by name, as functions that fetch the sprite.
 */
#include "content/ui/icons.h"

#include "content/ui/theme.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts.h"
#include "engine/text/lettering.h"

namespace Pellbrook::Content {
namespace {

const Vec2 NaturalSize(128);
// More pixels than the natural size of 128 units, so that an icon stays sharp when shown larger:
// 224 gives 1.75 pixels per unit.
constexpr int IconPixels = 224;
constexpr int EmotePixels = 320;
constexpr int StickerRim = 4; // pixels

using SpritesByName = std::map<std::string, SpritePtr, std::less<>>;

// Two maps, so that the name of a file and the text of an emoji cannot clash.
struct IconCache {
    SpritesByName Drawings;
    SpritesByName Stickers;
};

// Turns the name of an enum value into that of its file: "FuelPump" becomes "fuel_pump". Every
// capital but a leading one gets an underscore, so a run of capitals is split into letters.
std::string snakeCase(std::string_view name) {
    std::string snake;
    // Unsigned, because std::isupper and std::tolower are undefined for negative values.
    for (const unsigned char letter : name) {
        if (std::isupper(letter) != 0 && !snake.empty()) {
            snake += '_';
        }
        snake += static_cast<char>(std::tolower(letter));
    }
    return snake;
}

SpritePtr drawing(const std::string& name, int pixels) {
    // The name alone is the key, so the pixel size of the first request for a name holds for later
    // ones. A new name starts with a null sprite, which is filled through the reference.
    SpritePtr& sprite = Service<IconCache>().Drawings[name];
    if (!sprite) {
        sprite = MakeSprite(NaturalSize, [name, pixels] { return DrawIconFile(name, pixels); });
    }
    return sprite;
}

/// How much of a pixel the picture's silhouette covers once it has grown by the rim.
float rimCoverage(const Bitmap& picture, int x, int y) {
    float coverage = 0;
    for (int dy = -StickerRim; dy <= StickerRim; ++dy) {
        for (int dx = -StickerRim; dx <= StickerRim; ++dx) {
            if (picture.Contains(x + dx, y + dy)) {
                // Weights a neighbour by distance: full up to 3.5 pixels, half at 4, nothing at
                // the corners of the square. This makes the rim round, with a soft edge.
                const float reach = Clamp01(StickerRim + 0.5f - glm::length(Vec2(dx, dy)));
                // Takes the strongest neighbour and not the sum, so a faint pixel is not made
                // solid by others around it.
                coverage = std::max(coverage, reach * static_cast<float>(picture.At(x + dx, y + dy).a) / 255);
            }
        }
    }
    return coverage;
}

Bitmap outlined(const Bitmap& glyph) {
    // A square with room for the rim on every side: a glyph of 100 by 120 gives 128.
    const int side = std::max(glyph.Width(), glyph.Height()) + 2 * StickerRim;
    Bitmap picture({side, side});
    picture.Paste(glyph, (picture.Size() - glyph.Size()) / 2);
    // A second bitmap, because the rim is worked out from the untouched picture. Writing into that
    // picture would let the rim grow from itself.
    Bitmap sticker(picture.Size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color own = picture.At(x, y).ToColor();
            // An opaque pixel is covered already, which spares it the search through 81
            // neighbours.
            const float alpha = own.a == 1 ? 1 : rimCoverage(picture, x, y);
            // Lays the picture over ink: a pixel with an alpha of 0.25 takes a quarter of its own
            // colour and three quarters of ink.
            sticker.At(x, y) = Pixel::From(Lerp(UiColors::Ink, own, own.a).WithAlpha(alpha));
        }
    }
    return sticker;
}

} // namespace

Bitmap DrawIconFile(std::string_view name, int side) {
    const std::string path = fmt::format("icons/{}.svg", name);
    const std::optional<std::string> document = Assets::ReadText(path);
    if (!document) {
        throw ContentError(fmt::format("{}: the file cannot be read", Assets::PathOf(path).string()));
    }
    try {
        return Bitmap::FromSvg(*document, {side, side});
    } catch (const Error& error) {
        // Thrown anew to put the path in front of the message, which tells which drawing is at
        // fault.
        throw ContentError(fmt::format("{}: {}", Assets::PathOf(path).string(), error.what()));
    }
}

SpritePtr Icons::Get(Icon icon) {
    // Both overloads use the same cache and folder, so an Icon and a JobIcon of the same name
    // share one drawing.
    return drawing(snakeCase(EnumName(icon)), IconPixels);
}

SpritePtr Icons::Get(JobIcon icon) {
    return drawing(snakeCase(EnumName(icon)), IconPixels);
}

SpritePtr Icons::Sticker(std::string_view emoji) {
    const std::string text(emoji);
    SpritePtr& sprite = Service<IconCache>().Stickers[text];
    if (!sprite) {
        sprite = MakeSprite(NaturalSize, [text] { return outlined(EmojiPicture(Fonts::Current(), text)); });
    }
    return sprite;
}

SpritePtr Icons::Emoji(EmojiType type) {
    // Built afresh on each call, which fetches every sprite in the list; after the first call they
    // come from the cache. A type that is not listed gives null.
    const std::map<EmojiType, SpritePtr> pictures{
        {EmojiType::Axe, Sticker("🪓")},
        {EmojiType::Banana, Sticker("🍌")},
        {EmojiType::Battery, Get(JobIcon::Battery)},
        {EmojiType::DollarBag, Sticker("💰")},
        {EmojiType::Explosion, Sticker("💥")},
        {EmojiType::Gasoline, Get(Icon::FuelPump)},
        {EmojiType::Glitter, Sticker("✨")},
        {EmojiType::ShoppingCart, Get(JobIcon::Cart)},
        {EmojiType::Soap, Get(JobIcon::Soap)},
        {EmojiType::Spanner, Get(JobIcon::Spanner)},
        {EmojiType::Sponge, Get(JobIcon::Sponge)},
        {EmojiType::Thunder, Sticker("⚡")},
        {EmojiType::WadOfBills, Sticker("💵")},
        {EmojiType::Wheel, Get(JobIcon::Wheel)},
        {EmojiType::Coffee, Get(JobIcon::Coffee)},
        {EmojiType::Parking, Get(JobIcon::Parking)},
        {EmojiType::Delivery, Get(JobIcon::Tanker)},
        {EmojiType::CarWindClean, Get(JobIcon::Windshield)},
    };
    return pictures.contains(type) ? pictures.at(type) : nullptr;
}

SpritePtr Icons::Emote(EmotionType type) {
    return drawing("emote_" + snakeCase(EnumName(type)), EmotePixels);
}

void Icons::Register() {
    for (const EmojiType type : EnumValues<EmojiType>()) {
        // None has no entry in Emoji(), so it is not registered.
        if (type != EmojiType::None) {
            Assets::Register<Sprite>("Emoji/Emoji" + EnumName(type), [type] { return Emoji(type); });
        }
    }
}

} // namespace Pellbrook::Content
