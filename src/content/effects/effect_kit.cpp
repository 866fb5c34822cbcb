/*
 * Turns particle styles into finished effects: each style takes its picture from `PictureOf` and
 * its course over a life from the shared curves, then `Assemble` lays the caller's options over
 * the styles and adds one particle system to the object.
 */
#include "content/effects/effect_kit.h"

#include "content/ui/icons.h"
#include "core/game.h"
#include "engine/render/texture.h"

namespace Pellbrook::Content::Effects {
namespace {

constexpr int PicturePixels = 128;

struct PictureCache {
    std::map<Shape, TexturePtr> Pictures;
};

// `Ring` is read from "particle_ring", but `Star` from plain "star", so renaming an enumerator
// changes the file looked for.
std::string fileOf(Shape shape) {
    std::string name = EnumName(shape);
    name[0] = static_cast<char>(std::tolower(name[0]));
    return shape == Shape::Star || shape == Shape::Heart ? name : "particle_" + name;
}

} // namespace

TexturePtr PictureOf(Shape shape) {
    // A new shape gets an empty entry here, which is drawn below once; later styles share that
    // texture.
    TexturePtr& picture = Service<PictureCache>().Pictures[shape];
    if (!picture) {
        picture = MakeTexture(DrawIconFile(fileOf(shape), PicturePixels), {.Mipmaps = true});
    }
    return picture;
}

Curve PopsUp() {
    return {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.65f, 1}, {1, 0, Ease::InQuad}};
}

Curve Twinkles() {
    return {{0, 0}, {0.3f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
}

Curve GrowsFrom(float start) {
    return {{0, start}, {1, 1, Ease::OutCubic}};
}

Curve FadesFrom(float from, float level) {
    return {{from, level}, {1, 0, Ease::Linear}};
}

// `Tint` replaces a style's whole colour list but leaves `EndTint` alone, and `IsOnScreen`
// overrides any `FanAxis` the style chose.
Effect Assemble(Builder object, const Options& options, std::vector<ParticleStyle> styles) {
    for (ParticleStyle& style : styles) {
        style.Area = options.Area.value_or(style.Area);
        if (options.IsOnScreen) {
            style.FanAxis = Axis::Forward;
        }
        if (options.Tint) {
            style.Colors = {*options.Tint};
        }
    }
    return object.Scaled(options.Scale)
        .Add<ParticleSystem>({._styles = std::move(styles),
                              ._playsWhenEnabled = options.Starts != Start::OnPlay,
                              ._destroysObjectWhenStopped = options.Starts == Start::OnceThenVanish});
}

} // namespace Pellbrook::Content::Effects
