/*
 * Keeps painted sprites in a map that lasts as long as the process, under names that `NameOf`
 * helps to build.
 */
#include "content/ui/sprite_cache.h"

namespace Pellbrook::Content {

SpritePtr SharedSprite(const std::string& name, const SpriteFrame& frame, std::function<void(Painter&)> paint,
                       float pixelsPerUnit) {
    static std::map<std::string, SpritePtr> sprites;
    // A new name gets an empty entry, filled below through this reference. For a known name the
    // frame and `paint` are ignored.
    SpritePtr& sprite = sprites[name];
    if (!sprite) {
        sprite = PaintSprite(frame, std::move(paint), pixelsPerUnit);
    }
    return sprite;
}

std::string NameOf(const Hue& hue) {
    std::string name;
    for (const Color& shade : {hue.Top, hue.Bottom, hue.Lip, hue.Rim}) {
        const Pixel pixel = Pixel::From(shade);
        name += fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }
    return name;
}

} // namespace Pellbrook::Content
