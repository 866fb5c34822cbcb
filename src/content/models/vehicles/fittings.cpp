#include "content/models/vehicles/fittings.h"

#include "content/models/vehicles/body_shell.h"
#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/cabin_surface.h"
#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr float BumperHeight = 0.19f;
constexpr float SeamRadius = 0.006f;

bool hasDarkTrim(CarBody body) {
    return body == CarBody::Medium || body == CarBody::Police || body == CarBody::Ambulance;
}

Finish seamOf(const CarLook& look) {
    return {.Tint = Palette::Darker(look.Paint, 0.6f) * Color{0.8f, 0.8f, 0.85f, 1}, .Gloss = 0, .Shade = 0};
}

void mount(Model& model, const BodySurface& body, Face face, Vec2 at, Model part, float straighten, bool mirrored) {
    Piece& piece = model.Add(std::move(part)).Rotated(body.Outward(face, at, straighten)).At(body.On(face, at));
    if (mirrored) {
        piece.MirroredX();
    }
}

Model headlamp(const CarLook& look) {
    Model model;
    switch (look.Recipe().Lamps) {
    case LampStyle::Round:
        model.Add(Lathe({{0.06f, -0.36f}, {0.135f, -0.2f}, {0.168f, -0.06f}, {0.17f, 0.04f}}))
            .Turned({90, 0, 0})
            .Painted(Finishes::Paint(look.Paint, 0.15f));
        model.Add(RoundLamp(0.165f)).At({0, 0, 0.04f});
        break;
    case LampStyle::Twin:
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

Model bumper(const CarLook& look, Face face) {
    const CarRecipe& car = look.Recipe();
    const float sign = face == Face::Front ? 1.0f : -1.0f;
    const float corner = face == Face::Front ? car.NoseRadius : car.TailRadius;
    const float overhang = car.Nose() - sign * (face == Face::Front ? car.FrontAxle : car.RearAxle) - car.ArchRadius();
    const float wrap = Degrees(std::acos(std::clamp(1 - (overhang - 0.13f) / corner, 0.0f, 0.8f)));
    const Vec2 center(car.HalfWidth() - corner, car.Nose() - corner);
    const float y = car.Sill + BumperHeight / 2;
    const Shape bar{[=](float detail) {
        const int steps = SegmentCount(5, detail, 2);
        const Outline line = Joined({Arc(center, corner - 0.02f, 90 - wrap, 90, steps),
                                     Arc({-center.x, center.y}, corner - 0.02f, 90, 90 + wrap, steps)});
        return Tube(Flat(line, y), BumperHeight / 2).Tessellate(detail);
    }};
    Model model;
    model.Add(bar).Painted(hasDarkTrim(look.Body) ? Finishes::Plastic : Finishes::Chrome);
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
    const float lampDrop = car.Lamps == LampStyle::Round ? 0.21f : 0.22f;
    const float lampY = body.TopAt(lampX, car.Nose()) - lampDrop;
    const float grilleTop = body.TopAt(0, car.Nose()) - car.Shoulder * 0.8f;
    const Vec2 grille(2 * lampX - 0.46f, std::min(grilleTop - bumperTop - 0.04f, 0.36f));

    Model model;
    if (car.Lamps == LampStyle::Twin) {
        mount(model, body, Face::Front, {0, lampY}, Grille({car.Width - 0.26f, 0.29f}, 3), 1, false);
    } else {
        mount(model, body, Face::Front, {0, grilleTop - grille.y / 2}, Grille(grille, grille.y > 0.28f ? 4 : 2), 0.7f,
              false);
    }
    mount(model, body, Face::Front, {lampX, lampY}, headlamp(look),
          car.Lamps == LampStyle::Twin    ? 1
          : car.Lamps == LampStyle::Round ? 0.75f
                                          : 0.1f,
          true);
    Model blinker;
    blinker.Add(Ellipsoid({0.06f, 0.035f, 0.03f})).Painted(Finishes::Indicator).CloseUpOnly();
    if (lampY - bumperTop > 0.27f) {
        mount(model, body, Face::Front, {lampX, bumperTop + 0.06f}, std::move(blinker), 0, true);
    }
    return model;
}

Model rear(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    const bool wide = car.Lamps == LampStyle::Twin || car.Lamps == LampStyle::Slim || look.Body == CarBody::Sedan;
    const Vec2 size = wide ? Vec2(0.42f, 0.16f) : Vec2(0.18f, 0.27f);
    const Vec2 at(car.HalfWidth() - car.TailRadius * 0.55f - size.x / 2,
                  body.TopAt(0.6f, -car.Nose()) - car.Shoulder - size.y / 2);
    Model lamp = OblongLamp(size, Finishes::TailLamp);
    lamp.Add(Ellipsoid({0.045f, 0.04f, 0.02f}))
        .At({wide ? -0.12f : 0, wide ? 0 : -0.06f, 0.04f})
        .Painted(Finishes::Lens(Palette::Amber))
        .CloseUpOnly();
    Model model;
    mount(model, body, Face::Rear, at, std::move(lamp), 0.2f, true);
    model.Add(RoundedBox({0.26f, 0.045f, 0.06f}, 0.02f))
        .At(body.On(Face::Rear, {0, at.y}))
        .Painted(Finishes::Chrome)
        .CloseUpOnly();
    Model exhaust;
    exhaust.Add(Cylinder(0.05f, 0.3f, 0.012f)).Painted(Finishes::Chrome);
    exhaust.Add(Cylinder(0.035f, 0.304f)).Painted(Finishes::Recess);
    model.Add(std::move(exhaust)).Turned({90, 0, 0}).At({0.45f, car.Sill - 0.04f, 0.08f - car.Nose()}).CloseUpOnly();
    return model;
}

/// Down the front edge of a door, along the sill and up again, keeping clear of the arches.
Outline doorOutline(const CarRecipe& car, float front, float rear) {
    constexpr int EdgeSteps = 8;
    const float top = car.Belt - 0.04f;
    const float bottom = car.Sill + 0.1f;
    const float clearance = car.ArchRadius() + 0.11f;
    const auto clearOfArches = [&](float z, float y) {
        const float above = std::max(0.0f, y - car.WheelRadius);
        const float reach = std::sqrt(std::max(0.0f, clearance * clearance - above * above));
        return Vec2(reach > 0 ? std::clamp(z, car.RearAxle + reach, car.FrontAxle - reach) : z, y);
    };
    Outline frontEdge;
    Outline rearEdge;
    for (int step = 0; step <= EdgeSteps; ++step) {
        const float down = static_cast<float>(step) / EdgeSteps;
        const float y = Lerp(top, bottom + 0.05f, down * (0.4f + 0.6f * down));
        frontEdge.push_back(clearOfArches(front, y));
        rearEdge.insert(rearEdge.begin(), clearOfArches(rear, y));
    }
    return Joined({frontEdge, {{frontEdge.back().x - 0.05f, bottom}, {rearEdge.front().x + 0.05f, bottom}}, rearEdge});
}

float frontDoorRear(const CarRecipe& car) {
    return car.Cabin.Pillars.empty() ? car.Seat.z - 0.45f : car.Cabin.Pillars.front();
}

Model door(const CarLook& look, const Outline& outline) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    const Vec2 handle(outline.back().x + 0.17f, car.Belt - car.Shoulder - 0.03f);
    Model model;
    model.Add(Tube(body.Trace(Face::Right, outline, -0.001f), SeamRadius)).Painted(seamOf(look));
    model.Add(body.Decal(Face::Right, Shifted(Ellipse({0.06f, 0.042f}, 12), handle), 0.006f, 1)).Painted(seamOf(look));
    model.Add(Capsule(0.022f, 0.19f))
        .Turned({90, 0, 0})
        .At(body.On(Face::Right, handle, 0.02f))
        .Painted(Finishes::Chrome);
    return model;
}

Model mirror(const CarLook& look) {
    Model model;
    model.Add(Tube({{-0.14f, -0.11f, 0.02f}, {-0.02f, -0.04f, 0}}, 0.022f)).Painted(Finishes::Plastic);
    model.Add(Superellipsoid({0.1f, 0.075f, 0.055f}, 2.8f))
        .Painted(hasDarkTrim(look.Body) ? Finishes::Plastic : Finishes::Paint(look.Paint, 0.2f));
    model.Add(Plate({0.15f, 0.1f}, 0.045f, 0.02f))
        .At({0, 0, -0.047f})
        .Painted(Finishes::Lens(Palette::Glass))
        .CloseUpOnly();
    return model;
}

Model wipers(const CarRecipe& car) {
    const Pane glass = Windshield(car);
    Model model;
    for (const float pivot : {0.45f, 0.85f}) {
        const auto at = [&](float across, float rise) { return glass.At(pivot - across, rise, 0.022f).Position; };
        model.Add(Tube({at(0, 0.12f), at(0.16f, 0.2f)}, 0.009f)).Painted(Finishes::Chrome);
        model.Add(Tube({at(0.05f, 0.195f), at(0.31f, 0.215f)}, 0.011f)).Painted(Finishes::Rubber);
    }
    return model;
}

} // namespace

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
    const float radius = std::min(size.x, size.y) * 0.42f;
    Model model;
    model.Add(Extrusion(RoundedRectangle(size, radius, 3), 0.16f, 0.012f))
        .At({0, 0, -0.055f})
        .Painted(Finishes::Plastic)
        .CloseUpOnly();
    model.Add(Superellipsoid({size / 2.0f - 0.02f, 0.04f}, 3.4f)).At({0, 0, 0.012f}).Painted(lens);
    return model;
}

Model Grille(Vec2 size, int bars) {
    const float radius = std::min(0.09f, size.y * 0.45f);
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
    model.Add(Torus(0.078f, 0.012f)).Turned({90, 0, 0}).At({0, 0, 0.004f}).Painted(Finishes::Chrome);
    model.Add(Cylinder(0.056f, 0.03f, 0.008f)).Turned({90, 0, 0}).Painted(Finishes::Chrome);
    model.Add(Box({0.075f, 0.016f, 0.012f})).Turned({0, 0, 30}).At({0, 0, 0.016f}).Painted(Palette::Steel);
    return model;
}

Model CarEnds(const CarLook& look) {
    Model model;
    model.Add(front(look));
    model.Add(rear(look));
    model.Add(bumper(look, Face::Front));
    model.Add(bumper(look, Face::Rear));
    return model;
}

Model CarSides(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    Model closeUp;
    closeUp.Add(door(look, FrontDoorOutline(car))).MirroredX();
    if (car.Doors > 1) {
        closeUp.Add(door(look, doorOutline(car, frontDoorRear(car), car.Cabin.FootRear + 0.3f))).MirroredX();
    }
    closeUp.Add(Hoop(body.Trace(Face::Top, HoodOutline(car), -0.001f), SeamRadius)).Painted(seamOf(look));
    closeUp.Add(wipers(car));
    mount(closeUp, body, Face::Left, car.FillerOnSide, FillerNeck(), 0, false);

    Model model;
    model.Add(std::move(closeUp)).CloseUpOnly();
    model.Add(mirror(look)).At({car.HalfWidth() + 0.07f, car.Belt + 0.08f, car.Cabin.FootFront - 0.16f}).MirroredX();
    return model;
}

Model ArchFlares(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const bool rugged = look.Body == CarBody::Medium;
    const float radius = rugged ? 0.065f : 0.042f;
    Model model;
    for (const float axle : {car.FrontAxle, car.RearAxle}) {
        const Shape flare{[=, car = &car](float detail) {
            Outline arch = ArchOutline(*car, axle, car->ArchRadius() + radius * 0.5f, SegmentCount(14, detail, 5));
            arch.front().y += radius * 0.6f;
            arch.back().y += radius * 0.6f;
            return Tube(BodySurface(*car).Trace(Face::Right, arch, -0.008f), radius).Tessellate(detail);
        }};
        model.Add(flare).MirroredX().Painted(rugged ? Finishes::Plastic : Finishes::Paint(look.Paint));
    }
    return model;
}

Outline FrontDoorOutline(const CarRecipe& car) {
    return doorOutline(car, car.Cabin.FootFront - 0.14f, frontDoorRear(car));
}

Vec3 FillerPoint(const CarRecipe& car) {
    return BodySurface(car).On(Face::Left, car.FillerOnSide);
}

} // namespace Pellbrook::Content::Vehicles
