/*
 * Models everything on a motorcycle except its wheels. `MotorcycleFrame` puts together the parts
 * that the kinds share, namely chassis, engine, tank and steering, and then adds one of three kits
 * with fenders, seat, lamps and exhausts. Most parts take their place from the recipe's seat,
 * axles or steering head, but some heights and exhaust points are fixed numbers that suit the
 * present recipes. Paired parts are modelled on +X and mirrored.
 */
#include "content/models/vehicles/motorcycle_frame.h"

#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/fittings.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr Finish Leather{.Tint = Palette::Brown, .Gloss = 0.3f, .Shade = 0.3f};

/// A mudguard over a wheel, between two angles that count up from straight ahead.
Model fender(const MotorcycleRecipe& bike, float axle, float fromDegrees, float toDegrees, float depth) {
    // The arc is drawn in the XY plane, 0.04 outside the tyre, and turning it by -90 degrees about
    // Y sends +X to straight ahead. That is why 90 degrees is the top of the wheel and 180 is
    // straight behind.
    const Shape guard = Tube(Upright(Arc(Vec2(0), bike.WheelRadius + 0.04f, fromDegrees, toDegrees, 10)), depth);
    Model model;
    // The round tube is stretched along Z, which becomes the bike's width after the turn. Its half
    // width is then `TyreWidth / 2 + 0.03` whatever the depth; a 0.25 tyre gives 0.155. `depth`
    // must not be zero.
    model.Add(guard)
        .Scaled({1, 1, (bike.TyreWidth / 2 + 0.03f) / depth})
        .Turned({0, -90, 0})
        .At(bike.Hub(axle))
        .Painted(Finishes::Paint(bike.Paint, 0.2f));
    return model;
}

Model cylinderBarrel() {
    Model model;
    model.Add(Cylinder(0.07f, 0.26f)).At({0, 0.13f, 0}).Painted(Finishes::Plastic);
    // Four cooling fins at heights 0.1, 0.14, 0.18 and 0.22. The barrel's foot is at the origin,
    // so `engine` can tilt it there.
    model.Add(RoundedBox({0.26f, 0.02f, 0.19f}, 0.008f, 0.05f))
        .At({0, 0.1f, 0})
        .Repeated(4, {0, 0.04f, 0})
        .Painted(Finishes::Chrome);
    return model;
}

Model engine() {
    Model model;
    model.Add(RoundedBox({0.3f, 0.22f, 0.56f}, 0.08f)).Painted(Palette::Slate).Glossy(0.5f);
    // Laid crosswise, the 0.38 cylinder shows 0.04 on either side of the 0.3 wide block.
    model.Add(Cylinder(0.1f, 0.38f, 0.03f)).Turned({0, 0, 90}).At({0, 0, -0.08f}).Painted(Finishes::Chrome);
    // One barrel leans 24 degrees forward and its mirror image 24 back, which makes a V of 48
    // degrees.
    model.Add(cylinderBarrel()).Turned({24, 0, 0}).At({0, 0.04f, 0.07f}).MirroredZ();
    return model;
}

Model tank(const MotorcycleRecipe& bike) {
    const Vec3 radii = bike.TankRadii;
    Model model;
    model.Add(MotorcycleTank(bike)).Painted(Finishes::Paint(bike.Paint));
    // The accent is 0.05 thick to each side but sunk 0.036 into the flank, so a shallow 0.014
    // bulge remains visible.
    model.Add(Ellipsoid({0.05f, radii.y * 0.5f, radii.z * 0.62f}))
        .At({radii.x - 0.036f, 0, 0})
        .MirroredX()
        .Painted(Finishes::Paint(bike.Accent, 0.1f));
    // The neck faces +Z as modelled and is turned to face up. Its place on top of the tank is the
    // point that `MotorcycleRecipe::Filler` gives, so the two must change together.
    model.Add(FillerNeck()).Scaled(0.8f).Turned({-90, 0, 0}).At({0, radii.y, 0}).CloseUpOnly();
    return model;
}

Model steering(const MotorcycleRecipe& bike, const Finish& forkFinish) {
    const Vec3 head = bike.SteeringHead;
    const Vec3 grip = bike.Seat + bike.GripFromSeat;
    // Half the fork's spread at the axle. The lower leg has a radius of 0.04, so it clears the
    // side of the tyre by 0.01 at any tyre width.
    const Vec3 apart(bike.TyreWidth / 2 + 0.05f, 0, 0);
    const Vec3 hub = bike.Hub(bike.FrontAxle);
    // Half the length of a rubber grip, along its axis. The grip reaches this far both ways from
    // the recipe's point, and the handlebar ends where the rubber begins.
    const Vec3 gripAxis = Normalized(Vec3(1, -0.1f, -0.35f)) * 0.06f;
    // The bar bends 0.2 out from the middle, two fifths of the way from grip to head. For the
    // cruiser, with the grip at z 0.1 and the head at 0.52, that is 0.268.
    const Vec3 bend(0.2f, grip.y + 0.02f, Lerp(grip.z, head.z, 0.4f));
    const Vec3 mirror = bend + Vec3(0.16f, 0.15f, 0.08f);
    Model half;
    half.Add(Tube({head + apart * 0.75f, hub + apart}, 0.028f)).Painted(Finishes::Chrome);
    // The thicker sleeve covers the lower 45 percent of the same line as the fork tube, so both
    // must use the same two end points.
    half.Add(Tube({Lerp(head + apart * 0.75f, hub + apart, 0.55f), hub + apart}, 0.04f)).Painted(forkFinish);
    // The bar starts at x = 0, so that the two mirrored halves meet in the middle.
    half.Add(Tube(Spline({head, head + Vec3(0.13f, 0.04f, -0.02f), bend, grip - gripAxis}, 5), 0.021f))
        .Painted(Finishes::Chrome);
    half.Add(Tube({grip - gripAxis, grip + gripAxis}, 0.031f)).Painted(Finishes::Rubber);
    half.Add(Tube({bend, mirror}, 0.009f)).Painted(Finishes::Chrome).CloseUpOnly();
    half.Add(Ellipsoid({0.07f, 0.052f, 0.028f})).At(mirror).Painted(Finishes::Chrome).CloseUpOnly();
    half.Add(Ellipsoid({0.035f, 0.035f, 0.05f})).At(head + Vec3(0.22f, -0.14f, 0.09f)).Painted(Finishes::Indicator);
    Model model;
    model.Add(std::move(half)).MirroredX();
    model.Add(RoundedBox({0.44f, 0.04f, 0.08f}, 0.018f)).At(head + Vec3(0, -0.14f, 0.07f)).Painted(Finishes::Chrome);
    model.Add(Lathe({{0.05f, -0.1f}, {0.06f, 0}, {0.06f, 0.02f}, {0.052f, 0.03f}}, 60, 22))
        .Turned({-30, 0, 0})
        .At(head + Vec3(0, 0.04f, 0))
        .Painted(Finishes::Chrome);
    // The dial's glass uses the same tilt and origin as its housing. It fits inside the 0.052 rim
    // and ends at 0.033, slightly above the rim's 0.03.
    model.Add(Lathe({{0.046f, 0}, {0.046f, 0.033f}}, 60, 22))
        .Turned({-30, 0, 0})
        .At(head + Vec3(0, 0.04f, 0))
        .Painted(Finishes::Lens(Palette::Navy));
    // The needle is placed by hand about 0.035 along the tilted axis, just above the glass. If the
    // dial's tilt or place changes, this offset has to follow.
    model.Add(Box({0.008f, 0.004f, 0.045f}))
        .Turned({-30, 0, 0})
        .At(head + Vec3(0, 0.072f, -0.015f))
        .Painted(Finishes::TailLamp)
        .CloseUpOnly();
    return model;
}

Model headlamp(float radius, const Finish& shell) {
    Model model;
    model.Add(Ellipsoid({radius, radius, radius * 1.05f})).At({0, 0, -radius * 0.3f}).Painted(shell);
    // The lamp sits forward in the shell, at a point where the shell has already narrowed to less
    // than the lamp's radius, so the lamp's edge covers it.
    model.Add(RoundLamp(radius)).At({0, 0, radius * 0.35f});
    return model;
}

Model chassis(const MotorcycleRecipe& bike, const Finish& finish) {
    const Vec3 head = bike.SteeringHead - Vec3(0, 0.13f, -0.03f);
    // The frame passes 0.04 outside the tyre's side, on the line where the strut is fixed too.
    const Vec3 hub = bike.Hub(bike.RearAxle) + Vec3(bike.TyreWidth / 2 + 0.04f, 0, 0);
    const Vec3 underSeat = bike.Seat + Vec3(0.13f, -0.2f, -0.12f);
    const Vec3 peg = bike.Seat + bike.PegFromSeat - Vec3(0, 0.08f, 0);
    Model half;
    half.Add(Tube({head, {0.1f, 0.36f, head.z - 0.12f}, {0.12f, 0.24f, head.z - 0.22f}, {0.13f, 0.24f, -0.25f}, hub},
                  0.028f))
        .Painted(finish);
    half.Add(Tube({head, underSeat}, 0.03f)).Painted(finish);
    half.Add(Tube({hub, underSeat}, 0.022f)).Painted(Finishes::Chrome);
    // The spring is five rings round the strut, at 30, 42, 54, 66 and 78 percent of its length.
    half.Add(Torus(0.036f, 0.011f))
        .Along(underSeat - hub)
        .At(Lerp(hub, underSeat, 0.3f))
        .Repeated(5, (underSeat - hub) * 0.12f)
        .Painted(Finishes::Paint(bike.Accent))
        .CloseUpOnly();
    // The recipe's peg marks the foot, so the rubber is 0.08 lower. Its inner end is at 0.3 of the
    // peg's x, which the componentwise product changes without touching height or length.
    half.Add(Tube({peg * Vec3(0.3f, 1, 1), peg + Vec3(0.06f, 0, 0)}, 0.024f)).Painted(Finishes::Rubber);
    Model model;
    model.Add(std::move(half)).MirroredX();
    model.Add(RoundedBox({0.28f, 0.24f, 0.24f}, 0.06f))
        .At(bike.Seat + Vec3(0, -0.27f, 0.03f))
        .Painted(Finishes::Paint(bike.Paint));
    return model;
}

Model exhaust(Vec3 end, float radius) {
    const Vec3 silencer(end.x - 0.02f, 0.25f, -0.25f);
    Model model;
    model.Add(Tube(Spline({{0.1f, 0.55f, 0.22f}, {0.17f, 0.42f, 0.34f}, {0.19f, 0.23f, 0.24f}, silencer}, 4), 0.028f))
        .Painted(Finishes::Chrome);
    // The silencer widens from 0.65 of `radius` to the full radius at `end`. It starts wider than
    // the 0.028 pipe, which hides the joint. `end` must differ from `silencer`, since their
    // difference gives the direction for the dark mouth.
    model.Add(Tube({silencer, end}, radius * 0.65f, radius)).Painted(Finishes::Chrome);
    model.Add(Sphere(radius * 0.62f))
        .At(end + Normalized(end - silencer) * radius * 0.48f)
        .Painted(Finishes::Recess)
        .CloseUpOnly();
    return model;
}

Model saddle(const MotorcycleRecipe& bike, const Finish& cover) {
    Model model;
    model.Add(Superellipsoid({0.2f, 0.07f, 0.27f}, 2.8f)).At(bike.Seat + Vec3(0, -0.13f, 0)).Painted(cover);
    // The passenger's pad has its top 0.05 above the rider's hips, and the rider's own pad is 0.06
    // below them, so it forms a step of 0.11.
    model.Add(Superellipsoid({0.15f, 0.07f, 0.19f}, 2.8f)).At(bike.Seat + Vec3(0, -0.02f, -0.4f)).Painted(cover);
    return model;
}

Model tailLamp(Vec3 at) {
    Model model;
    model.Add(Superellipsoid({0.08f, 0.045f, 0.06f}, 3)).At(at).Painted(Finishes::TailLamp);
    // The plate is modelled facing +Z, so it is turned by 180 degrees to be read from behind.
    model.Add(NumberPlate(Palette::White)).Scaled(0.6f).Turned({20, 180, 0}).At(at + Vec3(0, -0.075f, -0.045f));
    return model;
}

Model saddlebag(const MotorcycleRecipe& bike) {
    Model model;
    model.Add(RoundedBox({0.2f, 0.32f, 0.5f}, 0.08f)).Painted(Finishes::Paint(bike.Paint));
    // The chrome band is larger than the bag by 0.0075 on each side, so that it stands proud of
    // the paint.
    model.Add(RoundedBox({0.215f, 0.025f, 0.515f}, 0.01f, 0.085f)).At({0, 0.06f, 0}).Painted(Finishes::Chrome);
    return model;
}

Model touringKit(const MotorcycleRecipe& bike) {
    // The fairing, screen and three lamps are placed from this one point and keep together when
    // the steering head moves.
    const Vec3 lamp = bike.SteeringHead + Vec3(0, -0.02f, 0.2f);
    const Outline screen = RoundCorners({{-0.25f, 0}, {0.25f, 0}, {0.2f, 0.34f}, {-0.2f, 0.34f}}, 0.12f);
    Model model;
    model.Add(fender(bike, bike.FrontAxle, 35, 175, 0.075f));
    model.Add(fender(bike, bike.RearAxle, 50, 185, 0.075f));
    model.Add(saddle(bike, Finishes::Plastic));
    model.Add(saddlebag(bike)).At({0.27f, 0.56f, bike.RearAxle - 0.05f}).MirroredX();
    model.Add(RoundedBox({0.5f, 0.3f, 0.32f}, 0.1f))
        .At({0, 0.96f, bike.RearAxle - 0.25f})
        .Painted(Finishes::Paint(bike.Paint));
    model
        .Add(Tube({{0.15f, 0.6f, bike.RearAxle - 0.1f},
                   {0.15f, 0.8f, bike.RearAxle - 0.16f},
                   {0.15f, 0.81f, bike.RearAxle - 0.36f}},
                  0.022f))
        .MirroredX()
        .Painted(Finishes::Chrome);
    model.Add(Superellipsoid({0.17f, 0.11f, 0.05f}, 3))
        .At({0, 0.98f, bike.RearAxle - 0.08f})
        .Painted(Finishes::Plastic);
    model.Add(Superellipsoid({0.36f, 0.13f, 0.1f}, 2.5f))
        .At(lamp - Vec3(0, 0, 0.08f))
        .Painted(Finishes::Paint(bike.Paint));
    model.Add(Extrusion(screen, 0.025f, 0.01f))
        .Turned({-20, 0, 0})
        .At(lamp + Vec3(0, 0.06f, -0.08f))
        .Painted(Finishes::Lens(Palette::Glass, 0.3f));
    model.Add(headlamp(0.125f, Finishes::Chrome)).At(lamp);
    model.Add(RoundLamp(0.065f)).At(lamp + Vec3(0.22f, 0, 0.015f)).MirroredX();
    model.Add(exhaust({0.26f, 0.29f, -1.05f}, 0.058f)).MirroredX();
    // The lamp is 0.39 behind the axle, which is the rear fender's radius for this bike: 0.35 +
    // 0.04.
    model.Add(tailLamp({0, 0.62f, bike.RearAxle - 0.39f}));
    return model;
}

Model cruiserKit(const MotorcycleRecipe& bike) {
    // The hoop and the roll behind it are placed from here; for the cruiser it is -0.88.
    const float back = bike.RearAxle - 0.2f;
    Model model;
    model.Add(fender(bike, bike.FrontAxle, 50, 160, 0.045f));
    model.Add(fender(bike, bike.RearAxle, 50, 170, 0.05f));
    model.Add(saddle(bike, Leather));
    model
        .Add(Tube(Spline({{-0.12f, 0.6f, back + 0.08f},
                          {-0.09f, 1.02f, back - 0.04f},
                          {0, 1.12f, back - 0.07f},
                          {0.09f, 1.02f, back - 0.04f},
                          {0.12f, 0.6f, back + 0.08f}},
                         3),
                  0.016f))
        .Painted(Finishes::Chrome);
    model.Add(Cylinder(0.1f, 0.44f, 0.035f)).Turned({0, 0, 90}).At({0, 0.85f, back - 0.11f}).Painted(Palette::Orange);
    model.Add(headlamp(0.135f, Finishes::Chrome)).At(bike.SteeringHead + Vec3(0, -0.04f, 0.19f));
    model.Add(exhaust({0.24f, 0.36f, -0.95f}, 0.06f)).MirroredX();
    model.Add(tailLamp({0, 0.6f, bike.RearAxle - 0.36f}));
    return model;
}

Model streetKit(const MotorcycleRecipe& bike) {
    const Vec3 lamp = bike.SteeringHead + Vec3(0, -0.05f, 0.17f);
    const Outline scoop = RoundCorners({{-0.16f, 0.08f}, {0.22f, 0.1f}, {0.04f, -0.16f}}, 0.06f, 3);
    Model model;
    model.Add(fender(bike, bike.FrontAxle, 55, 125, 0.03f));
    model.Add(Superellipsoid({0.18f, 0.06f, 0.26f}, 2.8f))
        .At(bike.Seat + Vec3(0, -0.12f, 0))
        .Painted(Finishes::Plastic);
    // The widening by 1.5 acts about x = 0, where the tube's axis lies as long as `Seat.x` is
    // zero. A seat off the middle would also shift the tail sideways.
    model.Add(Tube({bike.Seat + Vec3(0, -0.17f, -0.16f), bike.Seat + Vec3(0, 0.06f, -0.62f)}, 0.11f, 0.055f))
        .Scaled({1.5f, 1, 1})
        .Painted(Finishes::Paint(bike.Paint));
    // After the turn of -82 degrees the outline's x runs almost along the bike, so the panel lies
    // against the side.
    model.Add(Extrusion(scoop, 0.06f, 0.02f))
        .Turned({0, -82, 0})
        .At({0.2f, 0.68f, 0.28f})
        .MirroredX()
        .Painted(Finishes::Paint(bike.Paint));
    model.Add(Superellipsoid({0.16f, 0.18f, 0.1f}, 2.4f))
        .Turned({-20, 0, 0})
        .At(lamp)
        .Painted(Finishes::Paint(bike.Paint));
    model.Add(OblongLamp({0.24f, 0.15f}, Finishes::Headlamp)).At(lamp + Vec3(0, -0.03f, 0.09f));
    model.Add(exhaust({0.24f, 0.55f, -0.78f}, 0.075f)).MirroredX();
    model.Add(tailLamp(bike.Seat + Vec3(0, 0.05f, -0.66f)));
    return model;
}

} // namespace

Shape MotorcycleTank(const MotorcycleRecipe& bike) {
    // The refuelling camera looks straight at it from an arm's length.
    constexpr float ExtraDetail = 1.4f;
    // The radii are captured by value, because the shape may be built after `bike` is gone. The
    // visible tank and its collider both use this shape and differ in detail alone: a request of
    // 0.6 is tessellated at 0.84.
    return {[radii = bike.TankRadii](float detail) {
        return Superellipsoid(radii, 2.5f).Tessellate(detail * ExtraDetail);
    }};
}

Model MotorcycleFrame(MotorcycleKind kind) {
    const MotorcycleRecipe& bike = RecipeOf(kind);
    const bool street = kind == MotorcycleKind::Naked;
    Model model;
    model.Add(chassis(bike, street ? Finishes::Paint(bike.Accent) : Finishes::Plastic));
    model.Add(engine()).At({0, 0.36f, 0.06f});
    model.Add(tank(bike)).At(bike.Tank);
    model.Add(steering(bike, street ? Finishes::Paint(Palette::Gold) : Finishes::Chrome));
    // The street kit has no rear fender, and only the chassis and fork finishes chosen above also
    // depend on `street`.
    model.Add(street ? streetKit(bike) : kind == MotorcycleKind::Cruiser ? cruiserKit(bike) : touringKit(bike));
    return model;
}

} // namespace Pellbrook::Content::Vehicles
