/*
 * Models the parts that turn a plain body into a taxi, a police car or an ambulance. Each livery
 * takes the recipe from its look, measures from the roof top, belt, sill or axles, and sets small
 * helper models at those places. Marks on the paint go through `BodySurface`, which places them on
 * the body's own faces. Parts for the sides are described once on +X and then mirrored. The
 * ambulance's box has its bounds in a function of its own, so that other code can ask for the same
 * space.
 */
#include "content/models/vehicles/service_liveries.h"

#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

// Shared by the police car and the ambulance, with blue on +X and the tail-lamp finish on -X. The
// beacons begin 0.12 from the middle and the lens ends at 0.1, which leaves a 2 cm gap on either
// side of it.
Model lightBar() {
    Model model;
    model.Add(RoundedBox({1.1f, 0.1f, 0.28f}, 0.03f)).Painted(Finishes::Chrome);
    model.Add(RoundedBox({0.4f, 0.19f, 0.25f}, 0.08f)).At({0.32f, 0.11f, 0}).Painted(Finishes::BlueBeacon);
    model.Add(RoundedBox({0.4f, 0.19f, 0.25f}, 0.08f)).At({-0.32f, 0.11f, 0}).Painted(Finishes::TailLamp);
    model.Add(RoundedBox({0.2f, 0.14f, 0.22f}, 0.03f)).At({0, 0.09f, 0}).Painted(Finishes::Lens(Palette::White));
    return model;
}

Model taxiSign() {
    constexpr float Square = 0.085f;
    Model model;
    model.Add(Extrusion(RoundCorners({{-0.42f, 0}, {0.42f, 0}, {0.33f, 0.3f}, {-0.33f, 0.3f}}, 0.08f, 3), 0.26f, 0.04f))
        .Painted(Finishes::Lens(Palette::White, 0.35f));
    // The rows form a checker board: four dark squares at x -0.255, -0.085, 0.085 and 0.255, and
    // above them three at -0.17, 0 and 0.17. The boxes are 0.268 deep against the sign's 0.26, so
    // one box shows on both the front and the back.
    model.Add(Box({Square, Square, 0.268f}))
        .At({-3 * Square, 0.12f, 0})
        .Repeated(4, {2 * Square, 0, 0})
        .Painted(Finishes::Recess);
    model.Add(Box({Square, Square, 0.268f}))
        .At({-2 * Square, 0.12f + Square, 0})
        .Repeated(3, {2 * Square, 0, 0})
        .Painted(Finishes::Recess);
    return model;
}

Model policeBadge() {
    const Outline shield = RoundCorners(
        {{0, -0.22f}, {0.18f, -0.08f}, {0.18f, 0.15f}, {0, 0.2f}, {-0.18f, 0.15f}, {-0.18f, -0.08f}}, 0.05f, 2);
    Model model;
    model.Add(Extrusion(shield, 0.06f, 0.012f)).Painted(Finishes::Paint(Palette::Gold, 0.2f)).Glowing(0.15f);
    model.Add(Extrusion(Star(0.125f, 0.055f), 0.075f)).At({0, 0.01f, 0}).Painted(Finishes::Livery(Palette::Navy));
    return model;
}

// Gives its tubes no finish, as `PoliceLivery` paints the whole bar. The lower ends bend back 6 cm
// and still stay 7 cm ahead of the nose.
Model pushBar(const CarRecipe& car) {
    const float z = car.Nose() + 0.13f;
    Model model;
    model
        .Add(Tube({{0.27f, car.Sill + 0.02f, z - 0.06f},
                   {0.27f, 0.5f, z},
                   {0.27f, 0.74f, z - 0.01f},
                   {0.27f, 0.84f, z - 0.1f}},
                  0.038f))
        .MirroredX();
    model.Add(Tube({{-0.27f, 0.7f, z}, {0.27f, 0.7f, z}}, 0.028f));
    return model;
}

/// A white heart on a blue disc, facing +Z.
Model careSign(float radius) {
    // The disc, heart and cross lie at z 0.008, 0.016 and 0.024, because flat shapes in one plane
    // would flicker through each other.
    Model model;
    model.Add(Polygon(Circle(radius, 28)))
        .Turned({0, 180, 0})
        .At({0, 0, 0.008f})
        .Painted(Finishes::Livery(Palette::Blue));
    model.Add(Polygon(Heart(radius * 1.25f)))
        .Turned({0, 180, 0})
        .At({0, 0, 0.016f})
        .Painted(Finishes::Livery(Palette::White));
    model.Add(Polygon(Cross(radius * 0.56f, radius * 0.18f)))
        .Turned({0, 180, 0})
        .At({0, radius * 0.05f, 0.024f})
        .Painted(Finishes::Livery(Palette::Green));
    return model;
}

Model ambulanceRearDoors() {
    Model model;
    // A leaf 0.62 wide at x 0.32 runs from 0.01 to 0.63, so with its mirror image it leaves a 2 cm
    // gap in the middle.
    model.Add(Plate({0.62f, 1.0f}, 0.08f, 0.04f))
        .At({0.32f, 0, 0})
        .MirroredX()
        .Painted(Finishes::Paint(Palette::White, 0.1f));
    model.Add(Plate({0.42f, 0.38f}, 0.08f, 0.05f))
        .At({0.32f, 0.22f, 0})
        .MirroredX()
        .Painted(Finishes::Paint(Palette::DistantGlass, 0.6f));
    model.Add(Capsule(0.02f, 0.2f)).At({0.08f, -0.2f, -0.03f}).MirroredX().Painted(Finishes::Plastic).CloseUpOnly();
    return model;
}

} // namespace

Model TaxiLivery(const CarLook& look) {
    constexpr float Square = 0.1f;
    constexpr int Columns = 10;
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    Model model;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            // Column 0 starts at -0.42 along the car and column 9 ends at 0.58; the two rows fill
            // the heights from 0.56 to 0.76.
            const Vec2 corner = Vec2(-0.32f, 0.56f) + Vec2(column - 1, row) * Square;
            model.Add(body.Band(Face::Right, {corner, corner + Square}, {1, 1}, 0.007f))
                .MirroredX()
                .Painted(Finishes::Livery((column + row) % 2 == 0 ? Palette::Ink : Palette::White));
        }
    }
    model.Add(taxiSign()).At({0, car.RoofTop() - 0.03f, -0.1f});
    return model;
}

Model PoliceLivery(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    // Keeps the door panel 11 cm away from both wheel arches.
    const float clear = car.ArchRadius() + 0.11f;
    const Rect doors{{car.RearAxle + clear, car.Sill + 0.1f}, {car.FrontAxle - clear, car.Belt - 0.022f}};
    const Vec2 badge(0.15f, 0.63f);
    Model model;
    model.Add(body.Band(Face::Right, doors, {2, 12}, 0.003f)).MirroredX().Painted(Finishes::Paint(look.Accent, 0.2f));
    body.Mount(model, Face::Right, badge, policeBadge()).MirroredX();
    model.Add(lightBar()).At({0, car.RoofTop(), -0.15f});
    model.Add(pushBar(car)).Painted(Finishes::Plastic);
    return model;
}

// Measures the ambulance's own recipe and not that of a look, so `AmbulanceLivery` needs a look
// with that body for cab and box to fit. The box stands 1.5 cm out from the sides and the rear.
Bounds AmbulanceBox() {
    const CarRecipe& car = RecipeOf(CarBody::Ambulance);
    const float half = car.HalfWidth() + 0.015f;
    return {{-half, car.Belt - 0.17f, -car.Nose() - 0.015f}, {half, 2.35f, car.Cabin.FootRear + 0.14f}};
}

Model AmbulanceLivery(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const Bounds box = AmbulanceBox();
    const Vec3 middle = box.Center();
    const Vec3 size = box.Size();
    const Finish stripe = Finishes::Livery(look.Accent);
    Model model;
    model.Add(RoundedBox(size, 0.12f, 0.2f)).At(middle).Painted(Finishes::Paint(look.Paint, 0.12f));
    // The band stands 8 mm out of the box on each side, and its corner radius grows by the same 8
    // mm, from 0.2 to 0.208, to stay parallel round the corners.
    model.Add(RoundedBox({size.x + 0.016f, 0.17f, size.z + 0.016f}, 0.008f, 0.208f))
        .At({0, box.Min.y + 0.23f, middle.z})
        .Painted(stripe);
    model.Add(BodySurface(car).Band(Face::Right, {{-0.3f, 0.58f}, {0.85f, 0.73f}}, {1, 2}, 0.007f))
        .MirroredX()
        .Painted(stripe);
    model.Add(careSign(0.36f)).Turned({0, 90, 0}).At({box.Max.x, middle.y + 0.12f, middle.z}).MirroredX();
    model.Add(careSign(0.42f)).Turned({-90, 180, 0}).At({0, box.Max.y, middle.z});
    model.Add(ambulanceRearDoors()).At({0, middle.y + 0.02f, box.Min.z});
    for (const float z : {box.Min.z + 0.25f, box.Max.z - 0.25f}) {
        model.Add(Ellipsoid({0.1f, 0.11f, 0.1f})).At({0.7f, box.Max.y, z}).MirroredX().Painted(Finishes::Indicator);
    }
    model.Add(lightBar()).At({0, car.RoofTop(), 0.55f});
    return model;
}

} // namespace Pellbrook::Content::Vehicles
