/*
 * Models the details along the sides of a car, and the seam of its hood. Doors start as flat (z,
 * y) outlines, which `BodySurface` lays on the curved skin of the right side; the result is
 * mirrored to the left. `CarSides` puts the fine parts in one close-up group and keeps the mirrors
 * outside it. The door outline and the filler point are also offered on their own, worked out from
 * the same measures, so that other code can line up with what is drawn.
 */
#include "content/models/vehicles/car_sides.h"

#include "content/models/vehicles/body_shell.h"
#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/cabin_surface.h"
#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/fittings.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr float SeamRadius = 0.006f;

Finish seamOf(const CarLook& look) {
    return {.Tint = Palette::Darker(look.Paint, 0.6f) * Color{0.8f, 0.8f, 0.85f, 1}, .Gloss = 0, .Shade = 0};
}

/// Down the front edge of a door, along the sill and up again, keeping clear of the arches.
Outline doorOutline(const CarRecipe& car, float front, float rear) {
    constexpr int EdgeSteps = 10;
    constexpr float CornerRadius = 0.07f;
    const float top = car.Belt - 0.03f;
    const float bottom = car.Sill + 0.1f;
    const float clearance = car.ArchRadius() + 0.11f;
    // Low down, the edge must stay behind the front arch. On `Sedan` the front door starts at 0.78
    // but the arch allows 1.27 - 0.544 = 0.726, so the edge moves back by 0.054 on its way down.
    const float lowFront = std::min(front, car.FrontAxle - clearance);
    const float lowRear = std::max(rear, car.RearAxle + clearance);
    Outline frontEdge;
    Outline rearEdge;
    for (int step = 0; step < EdgeSteps; ++step) {
        const float down = static_cast<float>(step) / EdgeSteps;
        // Points lie closer together near the top and spread out below. Halfway through the steps
        // the edge is 35% down. The last step stops short of the corner, where the arc takes over.
        const float y = Lerp(top, bottom + CornerRadius, down * (0.4f + 0.6f * down));
        const float swerve = SmoothStep(top, car.WheelRadius + 0.1f, y);
        frontEdge.emplace_back(Lerp(front, lowFront, swerve), y);
        // Each point goes in at the front, so this edge runs upwards and carries on from the arcs.
        // The outline then ends at the top rear corner, which `door` relies on to place the
        // handle.
        rearEdge.emplace(rearEdge.begin(), Lerp(rear, lowRear, swerve), y);
    }
    return Joined({frontEdge, Arc({lowFront - CornerRadius, bottom + CornerRadius}, CornerRadius, 0, -90, 3),
                   Arc({lowRear + CornerRadius, bottom + CornerRadius}, CornerRadius, -90, -180, 3), rearEdge});
}

// The door ends at the first pillar, or 0.4 behind the driver's hips in a cabin without pillars.
// It is cut shorter if it would come too near the filler: on `Small` the pillar is at -0.47, but
// the filler at -0.56 moves the edge to -0.42.
float frontDoorRear(const CarRecipe& car) {
    constexpr float ClearOfFiller = 0.14f;
    const float post = car.Cabin.Pillars.empty() ? car.Seat.z - 0.4f : car.Cabin.Pillars.front();
    return std::max(post, car.FillerOnSide.x + ClearOfFiller);
}

Model door(const CarLook& look, const Outline& outline) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    const Vec2 handle(outline.back().x + 0.17f, car.Belt - car.Shoulder - 0.03f);
    Model model;
    // The tube's centre lies just under the skin, so the seam shows as a low ridge.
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
        .Painted(look.Recipe().DarkTrim ? Finishes::Plastic : Finishes::Paint(look.Paint, 0.2f));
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
        // Positions are taken on the pane and lifted 0.022 off it, so the wipers follow the rake
        // of the glass. Both lean the same way, which mirroring would not give.
        const auto at = [&](float across, float rise) { return glass.At(pivot - across, rise, 0.022f).Position; };
        model.Add(Tube({at(0, 0.12f), at(0.16f, 0.2f)}, 0.009f)).Painted(Finishes::Chrome);
        model.Add(Tube({at(0.05f, 0.195f), at(0.31f, 0.215f)}, 0.011f)).Painted(Finishes::Rubber);
    }
    return model;
}

} // namespace

Model CarSides(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const BodySurface body(car);
    Model closeUp;
    closeUp.Add(door(look, FrontDoorOutline(car))).MirroredX();
    if (car.Doors > 1) {
        // The rear door begins where the front one ends, so the two share one upright seam.
        closeUp.Add(door(look, doorOutline(car, frontDoorRear(car), car.Cabin.FootRear + 0.3f))).MirroredX();
    }
    closeUp.Add(Hoop(body.Trace(Face::Top, HoodOutline(car), 0.001f), SeamRadius)).Painted(seamOf(look));
    closeUp.Add(wipers(car));
    // Mounted without mirroring, as the filler is on the left side alone.
    body.Mount(closeUp, Face::Left, car.FillerOnSide, FillerNeck(), 0);

    Model model;
    model.Add(std::move(closeUp)).CloseUpOnly();
    model.Add(mirror(look)).At({car.HalfWidth() + 0.07f, car.Belt + 0.08f, car.Cabin.FootFront - 0.1f}).MirroredX();
    return model;
}

Model ArchFlares(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    const bool rugged = look.Body == CarBody::Medium;
    const float radius = rugged ? 0.065f : 0.042f;
    Model model;
    for (const float axle : {car.FrontAxle, car.RearAxle}) {
        // `car` is captured as an address, which stays good because recipes last as long as the
        // program. The axle and radius are locals and are copied.
        const Shape flare{[=, car = &car](float detail) {
            // Squaring the detail thins out the segments faster: half the detail asks for a
            // quarter of them.
            Outline arch =
                ArchOutline(*car, axle, car->ArchRadius() + radius * 0.5f, SegmentCount(22, detail * detail, 6));
            // Raising both ends keeps the thick tube from hanging as far below the arch.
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
