/*
 * Models small fittings that the code for the ends and sides of a car puts in place. Each is built
 * about its own origin and faces +Z, so a caller can mount it on any face. Sizes are in metres,
 * and finer pieces are marked to show close up only.
 */
#include "content/models/vehicles/fittings.h"

#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {

// The profiles are (distance from the axis, height) in units of the radius, and one turn at the
// end makes up into ahead. With a radius of 0.165 the lens bulges 0.54 * 0.165 = 0.089 in front of
// the origin.
Model RoundLamp(float radius) {
    const auto scaled = [radius](Outline profile) {
        for (Vec2& point : profile) {
            point *= radius;
        }
        return Lathe(std::move(profile), 70);
    };
    Model lying;
    lying.Add(scaled({{1, -0.2f}, {1.02f, 0.1f}, {0.95f, 0.22f}, {0.84f, 0.2f}}))
        .Painted(Finishes::Chrome)
        .CloseUpOnly();
    lying.Add(scaled({{0.86f, 0}, {0.84f, 0.22f}})).Painted(Finishes::Plastic);
    lying.Add(scaled({{0.74f, 0.21f}, {0.6f, 0.38f}, {0.33f, 0.5f}, {0, 0.54f}})).Painted(Finishes::Headlamp);
    Model model;
    model.Add(std::move(lying)).Turned({90, 0, 0});
    return model;
}

Model OblongLamp(Vec2 size, const Finish& lens) {
    // Below half of the shorter side, so the rounded corners never meet.
    const float radius = std::min(size.x, size.y) * 0.42f;
    Model model;
    model.Add(Extrusion(RoundedRectangle(size, radius, 3), 0.16f, 0.012f))
        .At({0, 0, -0.055f})
        .Painted(Finishes::Plastic)
        .CloseUpOnly();
    // The lens is given by half sizes, 0.02 less than the housing's, which leaves a dark rim
    // around it.
    model.Add(Superellipsoid({size / 2.0f - 0.02f, 0.04f}, 3.4f)).At({0, 0, 0.012f}).Painted(lens);
    return model;
}

Model Grille(Vec2 size, int bars) {
    const float radius = std::min(0.09f, size.y * 0.45f);
    // The bars split the height into one more gap than there are bars. A height of 0.36 with 4
    // bars gives a pitch of 0.072, with bars from -0.108 to 0.108.
    const float pitch = size.y / static_cast<float>(bars + 1);
    Model model;
    model.Add(Extrusion(RoundedRectangle(size, radius, 3), 0.16f)).At({0, 0, -0.065f}).Painted(Finishes::Recess);
    model.Add(Hoop(Upright(RoundedRectangle(size, radius, 3), 0.012f), 0.018f)).Painted(Finishes::Chrome).CloseUpOnly();
    model.Add(Box({size.x - 0.04f, 0.02f, 0.02f}))
        .At({0, pitch - size.y / 2, 0.015f})
        .Repeated(bars, {0, pitch, 0})
        .Painted(Finishes::Chrome);
    return model;
}

Model NumberPlate(Color color) {
    Model model;
    model.Add(Plate({0.38f, 0.14f}, 0.025f, 0.03f)).Painted(color).Glowing(0.15f);
    // Two marks at 0.055 and 0.115, mirrored, make a row of four.
    model.Add(Box({0.035f, 0.07f, 0.004f}))
        .At({0.055f, 0, 0.015f})
        .Repeated(2, {0.06f, 0, 0})
        .MirroredX()
        .Painted(Palette::Navy)
        .CloseUpOnly();
    return model;
}

Model FillerNeck() {
    Model model;
    model.Add(Cylinder(0.078f, 0.03f)).Turned({90, 0, 0}).At({0, 0, -0.008f}).Painted(Finishes::Recess);
    // The ring has the radius of the dark disc, so it covers the disc's edge.
    model.Add(Hoop(Flat(Circle(0.078f)), 0.012f)).Turned({90, 0, 0}).At({0, 0, 0.004f}).Painted(Finishes::Chrome);
    model.Add(Lathe({{0.058f, 0}, {0.056f, 0.011f}, {0.048f, 0.015f}}, 60, 22))
        .Turned({90, 0, 0})
        .Painted(Finishes::Chrome);
    model.Add(Box({0.075f, 0.016f, 0.012f})).Turned({0, 0, 30}).At({0, 0, 0.016f}).Painted(Palette::Steel);
    return model;
}

} // namespace Pellbrook::Content::Vehicles
