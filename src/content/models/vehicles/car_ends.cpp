/*
 * Models the fittings at the two ends of a car, with sizes and places worked out from the look's
 * recipe. Lamps and grille hang on the body: a `BodySurface` gives the height of the skin, and
 * `Mount` sets each piece on a face. The bumpers instead follow arcs drawn from the corner radii.
 * Paired pieces are made on the +X side and mirrored. `CarEnds` gathers the four parts, which
 * depend on the look alone and not on each other.
 */
#include "content/models/vehicles/car_ends.h"

#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/fittings.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr float BumperHeight = 0.19f;
// Measured down from the body's top at the lamp's own x, so the lamps sink with a drooping nose.
constexpr float LampBelowHood = 0.215f;

/// Round lamps look ahead; flat ones wrap round the corner of the body.
float straightnessOf(LampStyle lamps) {
    if (lamps == LampStyle::Twin) {
        return 1;
    }
    return lamps == LampStyle::Round ? 0.75f : 0.1f;
}

Model headlamp(const CarLook& look) {
    Model model;
    switch (look.Recipe().Lamps) {
    case LampStyle::Round:
        // The profile stands upright, so a quarter turn points its wide end ahead. The pod narrows
        // from 0.17 to 0.06 as it runs back, and its mouth just holds the lamp's rim: 0.165 * 1.02
        // = 0.168.
        model.Add(Lathe({{0.06f, -0.36f}, {0.135f, -0.2f}, {0.168f, -0.06f}, {0.17f, 0.04f}}))
            .Turned({90, 0, 0})
            .Painted(Finishes::Paint(look.Paint, 0.15f));
        model.Add(RoundLamp(0.165f)).At({0, 0, 0.04f});
        break;
    case LampStyle::Twin:
        // The rim of a `RoundLamp` reaches 1.02 times its radius, here 0.09996. Centred 0.1 out
        // and mirrored, the two lamps of a pair all but touch without crossing.
        model.Add(RoundLamp(0.098f)).At({0.1f, 0, 0.025f}).MirroredX();
        break;
    case LampStyle::Oblong:
        model.Add(OblongLamp({0.37f, 0.22f}, Finishes::Headlamp));
        break;
    case LampStyle::Slim:
        model.Add(OblongLamp({0.42f, 0.16f}, Finishes::Headlamp)).Turned({0, 0, 9});
        break;
    }
    return model;
}

// Shapes both bumpers as if for the front. The rear one is then flipped by a z scale of -1, plate
// included, which is why the finished model goes into a second one.
Model bumper(const CarLook& look, Face face) {
    const CarRecipe& car = look.Recipe();
    const float sign = face == Face::Front ? 1.0f : -1.0f;
    const float corner = face == Face::Front ? car.NoseRadius : car.TailRadius;
    const float overhang = car.Nose() - sign * (face == Face::Front ? car.FrontAxle : car.RearAxle) - car.ArchRadius();
    // An arc that turns by `wrap` falls back corner * (1 - cos wrap) from the nose, so this solves
    // for an end about 0.13 short of the wheel arch. The clamp keeps the turn between 37 and 90
    // degrees. The front of `Small` has an overhang of 0.185, which gives a cosine of 0.87, held
    // to 0.8.
    const float wrap = Degrees(std::acos(std::clamp(1 - (overhang - 0.13f) / corner, 0.0f, 0.8f)));
    const Vec2 center(car.HalfWidth() - corner, car.Nose() - corner);
    const float y = car.Sill + BumperHeight / 2;
    const Shape bar{[=](float detail) {
        const int steps = SegmentCount(5, detail, 2);
        // Right corner first, then left, so the line runs one way and the gap between the arcs
        // becomes the straight middle.
        const Outline line = Joined({Arc(center, corner - 0.02f, 90 - wrap, 90, steps),
                                     Arc({-center.x, center.y}, corner - 0.02f, 90, 90 + wrap, steps)});
        return Tube(Flat(line, y), BumperHeight / 2).Tessellate(detail);
    }};
    Model model;
    model.Add(bar).Painted(look.Recipe().DarkTrim ? Finishes::Plastic : Finishes::Chrome);
    // The bar's centre line lies 0.02 inside the nose and its radius is 0.095, so its front is at
    // 0.075, where the plate sits.
    model.Add(NumberPlate(face == Face::Front ? Palette::WallLemon : Palette::White)).At({0, y, car.Nose() + 0.075f});
    Model placed;
    placed.Add(std::move(model)).Scaled({1, 1, sign});
    return placed;
}

Model front(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    const float lampX = car.HalfWidth() - (car.Lamps == LampStyle::Round ? 0.32f : 0.36f);
    const float bumperTop = car.Sill + BumperHeight;

    const float lampY = body.TopAt(lampX, car.Nose()) - LampBelowHood;
    const float grilleTop = body.TopAt(0, car.Nose()) - car.Shoulder * 0.8f;
    // Fills the space between the lamps and ends 0.04 above the bumper. On `Small`, `lampX` is
    // 0.57 and the width 0.68, which leaves 0.23 from each lamp's centre to the grille.
    const Vec2 grille(2 * lampX - 0.46f, std::min(grilleTop - bumperTop - 0.04f, 0.36f));

    Model model;
    if (car.Lamps == LampStyle::Twin) {
        // Twin lamps sit within one wide grille, so it is centred at their height.
        body.Mount(model, Face::Front, {0, lampY}, Grille({car.Width - 0.26f, 0.29f}, 3), 1);
    } else {
        body.Mount(model, Face::Front, {0, grilleTop - grille.y / 2}, Grille(grille, grille.y > 0.28f ? 4 : 2), 0.7f);
    }
    body.Mount(model, Face::Front, {lampX, lampY}, headlamp(look), straightnessOf(car.Lamps)).MirroredX();
    Model blinker;
    blinker.Add(Ellipsoid({0.06f, 0.035f, 0.03f})).Painted(Finishes::Indicator).CloseUpOnly();
    // A round lamp reaches 0.17 below its centre. A gap of 0.27 leaves 0.1 above the bumper, just
    // enough for a blinker centred at 0.06; with less it is left out.
    if (lampY - bumperTop > 0.27f) {
        body.Mount(model, Face::Front, {lampX, bumperTop + 0.06f}, std::move(blinker), 0).MirroredX();
    }
    return model;
}

Model rear(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    const bool wide = car.Lamps == LampStyle::Twin || car.Lamps == LampStyle::Slim || look.Body == CarBody::Sedan;
    const Vec2 size = wide ? Vec2(0.42f, 0.16f) : Vec2(0.18f, 0.27f);
    // The outer edge stays clear of the rounded corner by 0.55 of its radius, and the top edge
    // hangs one shoulder radius below the top of the body.
    const Vec2 at(car.HalfWidth() - car.TailRadius * 0.55f - size.x / 2,
                  body.TopAt(0.6f, -car.Nose()) - car.Shoulder - size.y / 2);
    Model lamp = OblongLamp(size, Finishes::TailLamp);
    // The amber part sits towards the middle of the car in a wide lamp and low in a tall one.
    lamp.Add(Ellipsoid({0.045f, 0.04f, 0.02f}))
        .At({wide ? -0.12f : 0, wide ? 0 : -0.06f, 0.04f})
        .Painted(Finishes::Lens(Palette::Amber))
        .CloseUpOnly();
    Model model;
    body.Mount(model, Face::Rear, at, std::move(lamp), 0.2f).MirroredX();
    model.Add(RoundedBox({0.26f, 0.045f, 0.06f}, 0.02f))
        .At(body.On(Face::Rear, {0, at.y}))
        .Painted(Finishes::Chrome)
        .CloseUpOnly();
    Model exhaust;
    exhaust.Add(Cylinder(0.05f, 0.3f, 0.012f)).Painted(Finishes::Chrome);
    // Slightly longer than the pipe, so the dark end does not share a plane with the chrome one.
    exhaust.Add(Cylinder(0.035f, 0.304f)).Painted(Finishes::Recess);
    model.Add(std::move(exhaust)).Turned({90, 0, 0}).At({0.45f, car.Sill - 0.04f, 0.08f - car.Nose()}).CloseUpOnly();
    return model;
}

} // namespace

Model CarEnds(const CarLook& look) {
    Model model;
    model.Add(front(look));
    model.Add(rear(look));
    model.Add(bumper(look, Face::Front));
    model.Add(bumper(look, Face::Rear));
    return model;
}

} // namespace Pellbrook::Content::Vehicles
