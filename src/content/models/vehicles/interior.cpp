/*
 * Builds the inside of a car and the hollow under its hood from the measurements in a `CarRecipe`.
 * Loose furnishings are modelled round an origin of their own, such as a base or the sitter's
 * hips, and `CarInterior` and `EngineBay` then move them into place; the dashboard and controls
 * are modelled straight in the car's space. The seat position is the main anchor, so moving it
 * shifts the wheel, lever, dials, armrests and rear furnishing together. Nothing is kept between
 * calls.
 */
#include "content/models/vehicles/interior.h"

#include "content/models/vehicles/body_shell.h"
#include "content/models/vehicles/cabin.h"
#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr Color Trim = Color::Hex(0x5B78C4);
constexpr Color Dashboard = Color::Hex(0x4F5B94);

// Bodies that are not listed fall through to the default cloth, so a new `CarBody` works without a
// case here.
Color clothOf(CarBody body) {
    switch (body) {
    case CarBody::Muscle:
    case CarBody::Pickup:
        return Color::Hex(0xD98A4E);
    case CarBody::Taxi:
        return Color::Hex(0xE8685A);
    case CarBody::Police:
    case CarBody::Ambulance:
        return Color::Hex(0x9DB2E0);
    default:
        return Color::Hex(0xFFDDB0);
    }
}

Model dial(float radius) {
    Model model;
    model.Add(Extrusion(Circle(radius, 14), 0.02f)).Painted(Finishes::Lens(Palette::Cream, 0.7f));
    // The needle lies on the -Z side of the face, towards the driver, and turns with the dial
    // because both are in one model.
    model.Add(Box({0.008f, radius * 0.9f, 0.006f}))
        .Turned({0, 0, 35})
        .At({-radius * 0.2f, radius * 0.28f, -0.012f})
        .Painted(Finishes::Lens(Palette::Red));
    return model;
}

Model dashboard(const CarRecipe& car) {
    // The dashboard fills the space between `rear` and `front`, so the recipe's `FootFront` must
    // be more than 0.57 ahead of the seat, or the box has no depth.
    const float rear = car.Seat.z + 0.53f;
    const float front = car.Cabin.FootFront - 0.04f;
    const float top = car.Belt + 0.045f;
    Model model;
    // The box is 0.2 high and centred 0.1 below `top`, which puts its upper surface exactly at
    // `top`.
    model.Add(RoundedBox({car.Width - 0.24f, 0.2f, front - rear}, 0.05f, 0.12f))
        .At({0, top - 0.1f, (front + rear) / 2})
        .Painted(Finishes::Upholstery(Dashboard));
    model.Add(RoundedBox({0.34f, 0.14f, 0.16f}, 0.06f))
        .At({car.Seat.x, top, rear + 0.05f})
        .Painted(Finishes::Upholstery(Dashboard));
    // The first dial is 0.06 to one side of the driver's centre line and the copy is 0.12 further
    // on, so the pair straddles it.
    model.Add(dial(0.048f)).At({car.Seat.x - 0.06f, top, rear - 0.026f}).Repeated(2, {0.12f, 0, 0});
    model.Add(Plate({0.2f, 0.1f}, 0.02f, 0.02f))
        .At({0.03f, top - 0.09f, rear})
        .Painted(Finishes::Lens(Color::Hex(0x8FF0D8)));
    model.Add(Box({0.3f, 0.02f, 0.02f})).At({0.42f, top - 0.1f, rear}).Painted(Finishes::Chrome);
    return model;
}

Model controls(const CarRecipe& car) {
    const Vec3 hub = car.Seat + SteeringWheelFromSeat;
    const Vec3 lever(0, car.Seat.y - 0.2f, car.Seat.z + 0.3f);
    Model model;
    model.Add(SteeringWheel()).Turned({20, 0, 0}).At(hub);
    // The column ends 0.38 + 0.22 = 0.6 ahead of the seat, 0.07 beyond the dashboard's rear face
    // at 0.53, so its end does not show.
    model.Add(Tube({hub + Vec3(0, -0.01f, 0.03f), hub + Vec3(0, -0.09f, 0.22f)}, 0.03f)).Painted(Finishes::Plastic);
    model.Add(Tube({lever, lever + Vec3(0, 0.25f, -0.03f)}, 0.012f)).Painted(Finishes::Chrome);
    model.Add(Sphere(0.035f)).At(lever + Vec3(0, 0.27f, -0.03f)).Painted(Finishes::Lens(Palette::Red));
    return model;
}

Model rearBench(const CarRecipe& car, Color cloth) {
    const float width = car.Width - 0.56f;
    Model model;
    model.Add(RoundedBox({width, 0.16f, 0.42f}, 0.06f)).At({0, -0.16f, 0.06f});
    // Each half of the backrest is `width / 2` wide and centred at `width / 4`, so it runs from
    // the middle to the edge and its mirror image fills the other side.
    model.Add(RoundedBox({width / 2, 0.56f, 0.15f}, 0.07f))
        .Turned({-10, 0, 0})
        .At({width / 4, 0.14f, -0.2f})
        .MirroredX();
    Model bench;
    // The parts carry no finish of their own; wrapping them in a second model paints them
    // together.
    bench.Add(std::move(model)).Painted(Finishes::Upholstery(cloth));
    return bench;
}

Model parcels() {
    Model model;
    model.Add(RoundedBox({0.55f, 0.8f, 0.5f}, 0.02f)).At({0.25f, 0.4f, 0}).Painted(Finishes::Upholstery(Palette::Wood));
    model.Add(RoundedBox({0.45f, 0.65f, 0.45f}, 0.02f))
        .Turned({0, 12, 0})
        .At({-0.32f, 0.32f, -0.2f})
        .Painted(Finishes::Upholstery(Palette::WallPeach));
    return model;
}

// The engine stands on y = 0, so it can be placed at the bay's floor height directly. The same
// holds for the radiator and the bottles.
Model engine() {
    Model model;
    model.Add(RoundedBox({0.5f, 0.18f, 0.42f}, 0.04f)).At({0, 0.09f, 0}).Painted(Palette::Steel).Glossy(0.5f);
    model.Add(RoundedBox({0.13f, 0.07f, 0.38f}, 0.03f))
        .At({0.16f, 0.19f, 0})
        .MirroredX()
        .Painted(Finishes::Paint(Palette::Red));
    model.Add(Cylinder(0.11f, 0.05f, 0.015f)).At({0, 0.225f, 0}).Painted(Finishes::Chrome);
    model.Add(Cylinder(0.03f, 0.03f, 0.01f)).At({-0.16f, 0.235f, 0.12f}).Painted(Palette::Yellow);
    model.Add(Tube(Spline({{0.05f, 0.14f, 0.2f}, {0.08f, 0.17f, 0.28f}, {0.2f, 0.12f, 0.34f}}), 0.028f))
        .Painted(Finishes::Rubber);
    return model;
}

Model radiator() {
    Model model;
    model.Add(RoundedBox({0.8f, 0.2f, 0.09f}, 0.02f)).At({0, 0.1f, 0}).Painted(Palette::Steel);
    // Twelve fins at steps of 0.06 run from -0.33 to 0.33. They are 0.1 deep against the core's
    // 0.09, so they stand out 0.005 at front and back.
    model.Add(Box({0.02f, 0.15f, 0.1f})).At({-0.33f, 0.1f, 0}).Repeated(12, {0.06f, 0, 0}).Painted(Finishes::Plastic);
    model.Add(Cylinder(0.035f, 0.03f, 0.01f)).At({0, 0.21f, 0}).Painted(Finishes::Chrome);
    return model;
}

Model fluidBottle(Color cap) {
    Model model;
    model.Add(RoundedBox({0.16f, 0.22f, 0.14f}, 0.04f)).At({0, 0.11f, 0}).Painted(Finishes::Upholstery(Palette::White));
    model.Add(Cylinder(0.04f, 0.04f, 0.01f)).At({0, 0.235f, 0}).Painted(Finishes::Upholstery(cap));
    return model;
}

} // namespace

Model SteeringWheel() {
    Model model;
    model.Add(Hoop(Upright(Circle(SteeringWheelRadius)), 0.026f)).Painted(Finishes::Plastic).Glowing(0.2f);
    // One spoke points straight down and is copied round the wheel's axis. Its inner end is 0.02
    // ahead of the rim, which dishes the wheel away from the driver.
    model.Add(Tube({{0, 0, 0.02f}, {0, -SteeringWheelRadius, 0}}, 0.016f))
        .Around(3, Axis::Forward)
        .Painted(Finishes::Chrome);
    model.Add(Ellipsoid({0.055f, 0.055f, 0.03f})).At({0, 0, 0.01f}).Painted(Finishes::Plastic).Glowing(0.2f);
    return model;
}

Model FrontSeat(Color cloth) {
    const Finish cover = Finishes::Upholstery(cloth);
    const Finish inset = Finishes::Upholstery(Palette::Darker(cloth, 0.12f));
    // The back is modelled with its foot at y = 0, so the later tilt of -9 degrees pivots at the
    // foot. Tilting it after the move would swing the whole back about the hips instead.
    Model back;
    back.Add(RoundedBox({0.48f, 0.56f, 0.13f}, 0.06f)).At({0, 0.28f, 0}).Painted(cover);
    back.Add(Plate({0.26f, 0.38f}, 0.06f, 0.03f)).At({0, 0.29f, 0.06f}).Painted(inset);
    back.Add(Superellipsoid({0.14f, 0.085f, 0.05f}, 3)).At({0, 0.64f, -0.02f}).Painted(cover);
    Model model;
    model.Add(RoundedBox({0.48f, 0.14f, 0.46f}, 0.06f)).At({0, -0.16f, 0.02f}).Painted(cover);
    model.Add(std::move(back)).Turned({-9, 0, 0}).At({0, -0.14f, -0.25f});
    return model;
}

Model CarInterior(const CarLook& look) {
    constexpr float BenchBehindSeat = 0.82f;
    const CarRecipe& car = look.Recipe();
    const Color cloth = clothOf(look.Body);
    // The floor hangs from the seat height, not from the sill, so the sitter's legs keep the same
    // room in every body.
    const float floor = car.Seat.y - 0.32f;
    const float corner = car.Cabin.CornerRadius;
    Model model;
    model.Add(CabinLining(car));
    // The tub stops short of the cabin's footing by the corner radius, less an overlap of 0.02 at
    // each end.
    model.Add(Tub(car, car.Cabin.FootRear + corner - 0.02f, car.Cabin.FootFront - corner + 0.02f, floor))
        .Painted(Finishes::Upholstery(Trim));
    model.Add(dashboard(car));
    model.Add(controls(car));
    // The mirror image makes the passenger's seat, so `Seat.x` must be well away from zero or the
    // two seats would merge.
    model.Add(FrontSeat(cloth)).At(car.Seat).MirroredX();
    model.Add(RoundedBox({0.08f, 0.07f, 0.5f}, 0.03f))
        .At({car.HalfWidth() - 0.29f, car.Belt - 0.19f, car.Seat.z + 0.1f})
        .MirroredX()
        .Painted(Finishes::Upholstery(cloth));
    // A panelled rear takes parcels. Otherwise the bench goes in if the cabin reaches more than
    // 1.22 behind the seat: 0.82 to the bench's origin plus 0.4 for its backrest, which leans back
    // to about 0.32. A shorter cabin gets neither.
    if (car.Cabin.PanelledRear) {
        model.Add(parcels()).At({0, floor, car.Seat.z - 1.1f});
    } else if (car.Seat.z - BenchBehindSeat - 0.4f > car.Cabin.FootRear) {
        model.Add(rearBench(car, cloth)).At({0, car.Seat.y, car.Seat.z - BenchBehindSeat});
    }
    return model;
}

float EngineBayFloor(const CarRecipe& car) {
    // Half the nose drop is taken off as a compromise between the bay's two ends. With a belt of
    // 0.9 and a drop of 0.1, the floor is at 0.55.
    return car.Belt - car.NoseDrop / 2 - 0.3f;
}

Model EngineBay(const CarRecipe& car, bool withEngine) {
    const float rear = car.HoodHinge().z - 0.01f;
    const float front = car.Nose() - car.Shoulder + 0.02f;
    const float floor = EngineBayFloor(car);
    Model model;
    // The front end is drawn in by the shoulder, so the corner radius is reduced by the same
    // amount to stay parallel to the nose. `NoseRadius` has to exceed `Shoulder`.
    model.Add(Tub(car, rear, front, floor, car.NoseRadius - car.Shoulder))
        .Painted(Finishes::Upholstery(Palette::Slate));
    if (withEngine) {
        // The height is left unscaled while width and length grow; the engine's base is at its
        // origin, so it stays on the floor.
        model.Add(engine()).Scaled({1.15f, 1, 1.25f}).At({-0.2f, floor, (rear + front) / 2 - 0.05f}).Glowing(0.25f);
        model.Add(radiator()).At({0, floor, front - 0.09f}).Glowing(0.25f);
        model.Add(fluidBottle(Palette::Blue)).At({0.5f, floor, rear + 0.1f});
        model.Add(fluidBottle(Palette::Yellow)).Scaled(0.85f).At({0.3f, floor, rear + 0.1f});
    }
    return model;
}

} // namespace Pellbrook::Content::Vehicles
