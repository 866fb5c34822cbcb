/*
 * Adds the neckwear that an `Appearance` asks for, laid on the surface of the wearer's trunk.
 * Places are pairs of an azimuth in degrees, 0 in front, and a height, which `Trunk::At` turns
 * into points, so pieces follow the build. `AddNeckwear` picks by style and gives each helper its
 * colour; a style without a case adds nothing.
 */
#include "content/models/people/body.h"

namespace Pellbrook::Content::People {
namespace {

// The shape must be modelled facing +Z, as `Facing` turns that direction outwards from the trunk.
// The piece is returned for the caller to paint.
Piece& layOn(Model& model, const Trunk& trunk, Shape shape, Vec2 place, float lift) {
    return model.Add(std::move(shape)).At(trunk.At(place, lift)).Rotated(trunk.Facing(place));
}

void addRing(Model& model, const Trunk& trunk, float radius, float thickness, Color color) {
    // Only the height is taken from the trunk: the ring rises with a tall build, but its radius
    // ignores the width of the chest.
    model.Add(Torus(radius, thickness))
        .At({0, trunk.At({0, 1.012f}).y, 0.004f})
        .Turned({8, 0, 0})
        .Painted(ClothFinish(color));
}

void addCollar(Model& model, const Trunk& trunk, Color color) {
    const Outline wing = RoundCorners({{-0.036f, 0.026f}, {0, -0.042f}, {0.052f, 0.012f}, {0.03f, 0.04f}}, 0.014f, 2);
    // One wing, at 22 degrees; the mirror makes the other.
    layOn(model, trunk, Extrusion(wing, 0.02f, 0.005f), {22, 0.972f}, 0.012f)
        .Painted(ClothFinish(color))
        .MirroredX()
        .CloseUpOnly();
}

void addTie(Model& model, const Trunk& trunk, Color color) {
    const auto blade = [](float height) {
        // Half the tie's width in degrees. The second term cuts the point: 0.6 at the lower end,
        // 0.74, and 12 at 0.778. From there the first term takes over and narrows the blade to 5
        // at 0.95.
        return std::min(Lerp(12.0f, 5.0f, InverseLerp(0.78f, 0.95f, height)), (height - 0.738f) * 300);
    };
    model.Add(trunk.Panel(0.74f, 0.96f, 0.012f, blade)).Painted(ClothFinish(color));
    // The knot covers the blade's upper end.
    layOn(model, trunk, Ellipsoid({0.022f, 0.022f, 0.016f}), {0, 0.958f}, 0.014f).Painted(color).CloseUpOnly();
}

void addBowTie(Model& model, const Trunk& trunk, Color color) {
    Model bow;
    bow.Add(Extrusion(RoundCorners({{0, 0}, {0.078f, -0.042f}, {0.078f, 0.042f}}, 0.016f, 2), 0.026f, 0.007f))
        .MirroredX();
    bow.Add(Sphere(0.02f)).At({0, 0, 0.004f}).CloseUpOnly();
    model.Add(bow).At(trunk.At({0, 0.955f}, 0.028f)).Turned({-15, 0, 0}).Painted(color);
}

void addScarf(Model& model, const Trunk& trunk, Color color) {
    addRing(model, trunk, 0.1f, 0.044f, color);
    // The knot sits where the hanging end meets the ring, so it has to move with both.
    model.Add(Sphere(0.046f)).At(trunk.At({26, 0.975f}, 0.016f)).Painted(ClothFinish(color));
    layOn(model, trunk, RoundedBox({0.075f, 0.2f, 0.034f}, 0.016f), {24, 0.875f}, 0.018f).Painted(ClothFinish(color));
}

void addBeads(Model& model, const Trunk& trunk, Color color) {
    for (int i = -4; i <= 4; ++i) {
        const auto along = static_cast<float>(i);
        // Nine beads, 10.5 degrees apart, on a parabola: the middle one hangs at 0.915 and the
        // outer ones, at 42 degrees to either side, reach about 0.982.
        const Vec2 place{along * 10.5f, 0.915f + along * along * 0.0042f};
        model.Add(Sphere(0.016f)).At(trunk.At(place, 0.014f)).Painted(Finish{color, 0.8f, 0.2f, 0}).CloseUpOnly();
    }
}

} // namespace

void AddNeckwear(Model& model, const Trunk& trunk, const Appearance& who) {
    const Color color = who.Neck.Tint;
    switch (who.Neck.Style) {
    case NeckStyle::Crew:
        // The neckline is part of the shirt, so it takes a darker shirt colour and `Neck.Tint`
        // plays no part.
        return addRing(model, trunk, 0.08f, 0.018f, Palette::Darker(who.Shirt.Tint, 0.14f));
    case NeckStyle::Collar:
        return addCollar(model, trunk, color);
    case NeckStyle::Tie:
        // Here the tint belongs to the tie, so the collar takes a lighter shade of the shirt.
        addCollar(model, trunk, Palette::Lighter(who.Shirt.Tint, 0.3f));
        return addTie(model, trunk, color);
    case NeckStyle::BowTie:
        return addBowTie(model, trunk, color);
    case NeckStyle::Scarf:
        return addScarf(model, trunk, color);
    case NeckStyle::Beads:
        return addBeads(model, trunk, color);
    }
}

} // namespace Pellbrook::Content::People
