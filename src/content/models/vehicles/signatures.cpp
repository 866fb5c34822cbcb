/*
 * Models what sets each kind of car apart. `CarSignature` picks one builder by the look's body,
 * and hands the taxi, police car and ambulance on to the service liveries. `HoodSignature` returns
 * the marks on the hood as a model of their own, placed in the same coordinates as the rest of the
 * body. The builders measure from the recipe, so parts follow a change in the car's size, and use
 * `BodySurface` where a part has to follow the paint. On `Face::Right` a point is distance along
 * the car and height; on `Face::Top` it is x and z.
 */
#include "content/models/vehicles/signatures.h"

#include "content/models/vehicles/body_shell.h"
#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/cabin_surface.h"
#include "content/models/vehicles/car_sides.h"
#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/mud.h"
#include "content/models/vehicles/service_liveries.h"
#include "content/models/vehicles/wheel.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr Color Rust = Color::Hex(0xB5693A);

float roofMiddle(const CarRecipe& car) {
    return (car.Cabin.EavesFront + car.Cabin.EavesRear) / 2;
}

Model aerial(const CarRecipe& car) {
    // The foot starts 6 cm below the roof top, so that the rod's lower end is hidden where the
    // roof curves down.
    const Vec3 foot(0.3f, car.RoofTop() - 0.06f, car.Cabin.EavesRear + 0.25f);
    const Vec3 tip = foot + Vec3(0, 0.36f, -0.16f);
    Model model;
    model.Add(Tube({foot, tip}, 0.01f)).Painted(Finishes::Chrome);
    model.Add(Sphere(0.04f)).At(tip).Painted(Finishes::Paint(Palette::Orange));
    return model;
}

Model sideStrip(const CarRecipe& car, float y) {
    // Ends the strip 10 cm short of both wheel arches. `Trace` gives the tube its points on the
    // body's side, where a straight tube could sink in or stand off.
    const float clear = car.ArchRadius() + 0.1f;
    Model model;
    model
        .Add(Tube(BodySurface(car).Trace(Face::Right, {{car.RearAxle + clear, y}, {car.FrontAxle - clear, y}}), 0.022f))
        .MirroredX()
        .Painted(Finishes::Chrome);
    return model;
}

Model sedan(const CarRecipe& car) {
    Model model = sideStrip(car, car.Sill + 0.22f);
    // The dark rim is 0.76 by 0.44 and the pane 0.7 by 0.38, so 3 cm of rim shows all round. The
    // pane sits 6 mm higher, which keeps the two top faces apart.
    model.Add(Extrusion(RoundedRectangle({0.76f, 0.44f}, 0.1f), 0.04f))
        .Turned({90, 0, 0})
        .At({0, car.RoofTop() - 0.014f, roofMiddle(car) + 0.08f})
        .Painted(Finishes::Rubber);
    model.Add(Extrusion(RoundedRectangle({0.7f, 0.38f}, 0.08f), 0.04f, 0.012f))
        .Turned({90, 0, 0})
        .At({0, car.RoofTop() - 0.008f, roofMiddle(car) + 0.08f})
        .Painted(Finishes::Paint(Palette::DistantGlass));
    return model;
}

Model roofLoad(const CarLook& look) {
    Model model;
    // The paint decides the load, so a given look keeps the same one. More red than blue gives the
    // long teal board with its fin; all other paints, a grey with equal parts among them, give the
    // orange case and the green roll. Both loads rest on y 0, which `offRoader` puts on the rack.
    if (look.Paint.r > look.Paint.b) {
        model.Add(Superellipsoid({0.28f, 0.05f, 1.15f}, 2.3f))
            .At({0, 0.05f, 0.1f})
            .Painted(Finishes::Paint(Palette::Teal));
        // The stripe has the board's centre but is 8 mm taller from it, so it breaks through the
        // top and the underside.
        model.Add(Superellipsoid({0.06f, 0.058f, 1.12f}, 2.3f))
            .At({0, 0.05f, 0.1f})
            .Painted(Finishes::Paint(Palette::Cream));
        model.Add(Extrusion({{0, 0}, {0.26f, 0}, {0.3f, 0.2f}}, 0.03f, 0.01f))
            .Turned({0, 90, 0})
            .At({0, 0.08f, -0.62f})
            .Painted(Palette::Yellow);
        return model;
    }
    model.Add(RoundedBox({0.72f, 0.27f, 0.8f}, 0.07f)).At({0.05f, 0.135f, -0.22f}).Painted(Palette::Orange);
    model.Add(RoundedBox({0.74f, 0.29f, 0.07f}, 0.03f, 0.03f))
        .At({0.05f, 0.135f, -0.42f})
        .Repeated(2, {0, 0, 0.4f})
        .Painted(Palette::Brown)
        .CloseUpOnly();
    model.Add(Cylinder(0.13f, 0.8f, 0.04f)).Turned({0, 0, 90}).At({0, 0.13f, 0.38f}).Painted(Palette::Green);
    return model;
}

Model offRoader(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const float rail = car.RoofTop() + 0.07f;
    const float rear = car.Cabin.EavesRear + 0.22f;
    const float front = car.Cabin.EavesFront - 0.25f;
    Model model;
    // The rail runs 7 cm above the roof top and its ends drop by 13 cm, which takes the feet 6 cm
    // below that height and into the roof. The cross bars are 1.12 wide, just the distance between
    // the rails at x -0.56 and 0.56.
    model
        .Add(Tube({{0.56f, rail - 0.13f, rear},
                   {0.56f, rail, rear + 0.1f},
                   {0.56f, rail, front - 0.1f},
                   {0.56f, rail - 0.13f, front}},
                  0.032f))
        .MirroredX()
        .Painted(Finishes::Plastic);
    model.Add(Box({1.12f, 0.03f, 0.06f}))
        .At({0, rail, rear + 0.3f})
        .Repeated(3, {0, 0, 0.55f})
        .Painted(Finishes::Plastic);
    model.Add(roofLoad(look)).At({0, rail + 0.01f, roofMiddle(car)});
    // The wheel's axle lies along X, so a quarter turn about Y lays the wheel flat against the
    // rear.
    model.Add(CarWheel(WheelStyle::Steel, 0.37f)).Turned({0, 90, 0}).At({0, 0.98f, -car.Nose() - 0.1f});
    model.Add(RoundedBox({0.2f, 0.06f, 1.15f}, 0.025f))
        .At({car.HalfWidth() - 0.02f, car.Sill, 0})
        .MirroredX()
        .Painted(Finishes::Plastic);
    return model;
}

// Lays a stripe from x 0.05 to 0.27 and mirrors it, which leaves 10 cm of paint down the middle.
// `muscle` uses it behind the cabin and `HoodSignature` on the hood; sharing it keeps the two
// pairs in line.
Model racingStripes(const CarLook& look, float rear, float front) {
    Model model;
    model.Add(BodySurface(look.Recipe()).Band(Face::Top, {{0.05f, rear}, {0.27f, front}}, {1, 5}))
        .MirroredX()
        .Painted(Finishes::Livery(look.Accent));
    return model;
}

Model muscle(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const float wingZ = 0.2f - car.Nose();
    Model model = racingStripes(look, 0.09f - car.Nose(), car.Cabin.FootRear + 0.05f);
    // The struts are centred 9 cm above the belt and are 0.24 high, so they reach from just below
    // the belt into the underside of the blade, which is centred at 22 cm.
    model.Add(RoundedBox({0.06f, 0.24f, 0.16f}, 0.02f))
        .Turned({-15, 0, 0})
        .At({0.58f, car.Belt + 0.09f, wingZ + 0.03f})
        .MirroredX()
        .Painted(Finishes::Plastic);
    model.Add(RoundedBox({car.Width - 0.1f, 0.055f, 0.34f}, 0.027f, 0.08f))
        .Turned({8, 0, 0})
        .At({0, car.Belt + 0.22f, wingZ})
        .Painted(Finishes::Paint(look.Accent, 0.1f));
    model.Add(Tube({{0, 0, car.RearAxle + 0.62f}, {0, 0, car.FrontAxle - 0.62f}}, 0.055f))
        .At({car.HalfWidth() - 0.01f, car.Sill + 0.01f, 0})
        .MirroredX()
        .Painted(Finishes::Chrome);
    return model;
}

Model hoodScoop(const CarLook& look) {
    Model model;
    model.Add(RoundedBox({0.34f, 0.1f, 0.36f}, 0.03f)).At({0, 0.045f, 0}).Painted(Palette::Steel).Glossy();
    model.Add(RoundedBox({0.44f, 0.13f, 0.42f}, 0.06f)).At({0, 0.14f, 0.02f}).Painted(Finishes::Chrome);
    // The three dark openings end at z 0.235, 5 mm ahead of the chrome housing's front at 0.23.
    // Without that step the housing would cover them.
    model.Add(Cylinder(0.043f, 0.04f))
        .Turned({90, 0, 0})
        .At({-0.11f, 0.14f, 0.215f})
        .Repeated(3, {0.11f, 0, 0})
        .Painted(Finishes::Paint(Palette::Darker(look.Paint, 0.5f)));
    return model;
}

/// A parcel on a round sign, facing +Z.
Model parcelSign(Color ground) {
    // Each layer is deeper than the one below, 0.05, 0.07 and 0.08, so it shows in front of it.
    Model model;
    model.Add(Extrusion(Circle(0.3f), 0.05f)).Painted(Finishes::Livery(ground));
    model.Add(Extrusion(RoundedRectangle({0.32f, 0.27f}, 0.03f, 2), 0.07f))
        .Painted(Finishes::Livery(Palette::WallPeach));
    model.Add(Box({0.07f, 0.13f, 0.08f})).At({0, 0.072f, 0}).Painted(Finishes::Livery(Palette::Brown));
    return model;
}

Model van(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    // Takes a point a little past the middle of the last side pane, with its normal. The sign
    // faces +Z, so `LookRotation` turns it to lie against the pane even where the side leans
    // inward.
    const Vertex panel = SidePanes(car, 1).back().At(0.52f, 0.54f);
    Model model;
    model.Add(parcelSign(look.Paint)).Rotated(LookRotation(panel.Normal)).At(panel.Position).MirroredX();
    model.Add(Tube(body.Trace(Face::Right, {{0.3f - car.Nose(), car.Belt - 0.07f}, {0.05f, car.Belt - 0.07f}}), 0.02f))
        .MirroredX()
        .Painted(Finishes::Chrome);
    model
        .Add(Tube(
            body.Trace(Face::Rear, {{0, car.Sill + 0.1f}, {0, 0.7f}, {0, car.Belt - 0.15f}, {0, car.Belt - 0.05f}}),
            0.007f))
        .Painted(Finishes::Recess)
        .CloseUpOnly();
    // Four ribs at x -0.36, -0.12, 0.12 and 0.36. Their centres lie 28 mm below the roof top and
    // their radius is 35 mm, so at most 7 mm stands above that height.
    model.Add(Capsule(0.035f, 1.9f))
        .Turned({90, 0, 0})
        .At({-0.36f, car.RoofTop() - 0.028f, roofMiddle(car)})
        .Repeated(4, {0.24f, 0, 0})
        .CloseUpOnly()
        .Painted(Finishes::Paint(look.Accent, 0.1f));
    return model;
}

Model toolbox() {
    Model model;
    model.Add(RoundedBox({0.32f, 0.42f, 0.6f}, 0.04f)).At({0, 0.21f, 0}).Painted(Finishes::Paint(Palette::Red));
    model.Add(Tube({{0, 0.41f, -0.12f}, {0, 0.49f, -0.1f}, {0, 0.49f, 0.1f}, {0, 0.41f, 0.12f}}, 0.018f))
        .Painted(Finishes::Chrome);
    return model;
}

/// An old truck that has seen many repairs: a door from another car, rust, and spares in the back.
Model pickup(const CarRecipe& car) {
    const BodySurface body(car);
    const float bedFloor = car.Belt - 0.3f;
    const float bedRear = car.Shoulder - 0.02f - car.Nose();
    Model model;
    model.Add(Tub(car, bedRear, car.BedFront + 0.02f, bedFloor)).Painted(Palette::Wood).Glowing(0.1f);
    model.Add(CarWheel(WheelStyle::Steel, 0.35f)).Turned({0, 0, 68}).At({0.24f, bedFloor + 0.24f, -1.3f});
    model.Add(toolbox()).Turned({0, 8, 0}).At({-0.4f, bedFloor, -1.05f});
    model.Add(body.Decal(Face::Right, FrontDoorOutline(car), 0.003f, 5))
        .MirroredX()
        .Painted(Finishes::Paint(Color::Hex(0xF0A85A)))
        .Glossy(0.3f);
    // Each spot holds the distance along the car, the height and the radius of a rust patch. The
    // height also gives the seed: 0.8 becomes 80 and 0.45 becomes 45. The two spots at 0.9 share
    // seed 90 and so differ only in size and place.
    for (const Vec3& spot : {Vec3(-1.72f, 0.8f, 0.09f), Vec3(-1.58f, 0.9f, 0.045f), Vec3(0.82f, 0.9f, 0.06f),
                             Vec3(-0.55f, 0.45f, 0.08f)}) {
        const Outline patch = Blot(static_cast<int>(spot.y * 100), Vec2(spot), {spot.z * 1.4f, spot.z}, 24);
        // Lies 5 mm off the paint, above the door's 3 mm, so that rust stays on top where the two
        // overlap.
        model.Add(body.Decal(Face::Right, patch, 0.005f, 1)).MirroredX().Painted(Rust).Matt().CloseUpOnly();
    }
    return model;
}

Model stickingPlaster(const BodySurface& body, Vec2 at) {
    Model model;
    // Turns the outline about its own middle first and then moves it to `at`; the other order
    // would swing it round the car's origin. The lift rises from 5 to 9 to 13 mm, so the crossing
    // strips and the pad on them keep their order.
    const auto addLayer = [&](Vec2 size, float degrees, float lift, Color color) {
        Outline outline = RoundedRectangle(size, size.x * 0.4f, 3);
        for (Vec2& point : outline) {
            point = at + Vec2(AngleAxis(degrees, Axis::Forward) * Vec3(point, 0));
        }
        model.Add(body.Decal(Face::Top, outline, lift)).Painted(Finishes::Livery(color)).Matt();
    };
    addLayer({0.15f, 0.5f}, -42, 0.005f, Palette::SkinWarm);
    addLayer({0.15f, 0.5f}, 42, 0.009f, Palette::SkinFair);
    addLayer({0.1f, 0.14f}, 42, 0.013f, Palette::White);
    return model;
}

} // namespace

Model CarSignature(const CarLook& look) {
    switch (look.Body) {
    case CarBody::Small:
        return aerial(look.Recipe());
    case CarBody::Medium:
        return offRoader(look);
    case CarBody::Muscle:
        return muscle(look);
    case CarBody::Sedan:
        return sedan(look.Recipe());
    case CarBody::Taxi:
        return TaxiLivery(look);
    case CarBody::Police:
        return PoliceLivery(look);
    case CarBody::Van:
        return van(look);
    case CarBody::Ambulance:
        return AmbulanceLivery(look);
    // Leaves the switch for the return below, so the function ends in a return whatever the value.
    // A new body needs a case of its own here, or it gets the pickup's parts.
    case CarBody::Pickup:
        break;
    }
    return pickup(look.Recipe());
}

Model HoodSignature(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    // The marks stay between the hood's hinge and the point where the nose starts to round off.
    const float rear = car.HoodHinge().z;
    const float front = car.Nose() - car.Shoulder;
    const Vec2 middle(0, (rear + front) / 2);
    Model model;
    if (look.Body == CarBody::Muscle) {
        model.Add(racingStripes(look, rear, front));
        model.Add(hoodScoop(look)).At(body.On(Face::Top, middle));
    } else if (look.Body == CarBody::Police) {
        // Half of a single wide band: it starts at x 0, so its mirror image joins it without a
        // gap.
        model.Add(body.Band(Face::Top, {{0, rear}, {0.3f, front}}, {2, 6}))
            .MirroredX()
            .Painted(Finishes::Livery(look.Accent));
    } else if (look.Body == CarBody::Pickup) {
        model.Add(stickingPlaster(body, middle + Vec2(0.05f, 0)));
    } else {
        // A chrome line down the front half of the hood. With the rear at 1 and the front at 2 it
        // passes z 1.5, 1.75 and 1.96. The points stay in order only on a hood longer than 0.16,
        // since the last one is 4 cm short of the front.
        model
            .Add(Tube(body.Trace(Face::Top, {middle, {0, Lerp(rear, front, 0.75f)}, {0, front - 0.04f}}), 0.008f,
                      0.026f))
            .Painted(Finishes::Chrome)
            .CloseUpOnly();
    }
    return model;
}

} // namespace Pellbrook::Content::Vehicles
