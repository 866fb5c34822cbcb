/*
 * Models a fuel pump and the nozzles that hang on it. Fittings are modelled for one side and
 * copied by a half turn, so both faces and both flanks match. The pump without its -X nozzle is
 * the base model, and FuelPump() only adds that nozzle, so the two versions cannot differ in
 * anything else. The points in the header tie the pieces together: the spout ends at NozzleTip,
 * and the hose runs from NozzleHoseEnd to HoseOutlet.
 */
#include "content/station/models/pump.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Station {

using namespace Engine;

namespace {

// Half the depth of the head and of the body. The boxes are built from them and the fittings are
// set on them, so a change here moves both together; the head overhangs the body by 0.04.
constexpr float HeadFront = 0.34f;
constexpr float BodyFront = 0.3f;

Model display() {
    Model screen;
    screen.Add(Plate({0.8f, 0.42f}, 0.09f, 0.04f)).Painted(Palette::Ink).Glossy(0.5f);
    screen.Add(Plate({0.68f, 0.3f}, 0.05f, 0.03f)).At({0, 0, 0.014f}).Painted(Color::Hex(0xB8F5D8)).Glowing(0.5f);
    screen.Add(Lettering("0.00", 0.24f, Color::Hex(0x1D5A4E))).At({0, 0, 0.036f});
    return screen;
}

Model face() {
    constexpr std::array Grades{Palette::Regular, Palette::Premium, Palette::Diesel};
    Model front;
    front.Add(display()).At({0, 1.59f, HeadFront - 0.005f});
    float x = 0.22f;
    // Walks from x 0.22 down to -0.22, so Regular, Premium and Diesel lie in that order towards
    // -X. The steel ring is wider than the button but shorter, 0.03 against 0.07, so the button
    // stands out of it.
    for (const Color grade : Grades) {
        front.Add(Cylinder(0.068f, 0.07f, 0.02f))
            .Along(Axis::Forward)
            .At({x, 1.25f, HeadFront})
            .Painted(grade)
            .Glossy();
        front.Add(Cylinder(0.086f, 0.03f))
            .Along(Axis::Forward)
            .At({x, 1.25f, HeadFront})
            .Painted(Palette::Steel)
            .CloseUpOnly();
        x -= 0.22f;
    }
    front.Add(Cylinder(0.25f, 0.03f))
        .Along(Axis::Forward)
        .At({0, 0.62f, BodyFront})
        .Painted(Palette::White)
        .Glowing(0.2f);
    front.Add(Logo(0.125f)).At({0, 0.62f, BodyFront + 0.02f});
    front.Add(Box({0.5f, 0.018f, 0.012f}))
        .At({0, 0.24f, BodyFront})
        .Repeated(2, {0, 0.045f, 0})
        .Painted(Palette::Ink)
        .CloseUpOnly();
    return front;
}

Model sideFittings() {
    Model side;
    side.Add(RoundedBox({0.06f, 0.34f, 0.22f}, 0.025f)).At({-0.54f, 1.3f, 0}).Painted(Palette::Slate);
    // Sits 0.05 inwards from the outlet and is 0.14 long, so the end of the hose is hidden inside
    // it.
    side.Add(Cylinder(0.06f, 0.14f, 0.015f))
        .Along(Axis::Right)
        .At(HoseOutlet + Vec3(0.05f, 0, 0))
        .Painted(Palette::Chrome)
        .Glossy();
    return side;
}

Model spout() {
    const Vec3 root{0, 0.115f, 0.04f};
    const Vec3 bend{0, 0.178f, 0.11f};
    const Vec3 outwards = Normalized(Vec3(0, 0.78f, 0.62f));
    Model model;
    // The curve ends at NozzleTip, so the shared point is where the spout really stops. The tube
    // and the collar after it have no paint here; FuelNozzle() gives them their chrome.
    model.Add(Tube(Spline({root, bend, {0, 0.203f, 0.18f}, NozzleTip}, 5), 0.021f, 0.018f));
    model.Add(Cylinder(0.032f, 0.03f, 0.007f)).Along(outwards).At(root + outwards * 0.022f);
    model.Add(Torus(0.022f, 0.005f))
        .Along(outwards)
        .At(root + outwards * 0.048f)
        .Repeated(2, {0, 0.01f, 0.01f})
        .Painted(Palette::Steel)
        .CloseUpOnly();
    model.Add(Cylinder(0.021f, 0.026f, 0.005f))
        .Along(Axis::Forward)
        .At(NozzleTip + Axis::Forward * 0.006f)
        .Painted(Palette::Gold)
        .CloseUpOnly();
    return model;
}

Model triggerAndGuard() {
    const Path guard{
        {0, 0.075f, 0.06f}, {0, 0.04f, 0.112f}, {0, -0.04f, 0.122f}, {0, -0.105f, 0.1f}, {0, -0.118f, 0.02f}};
    Model model;
    // The path lies in the plane x = 0, so scaling along x leaves its shape alone and only
    // flattens the round tube into a broad strip.
    model.Add(Tube(Spline(guard, 4), 0.009f)).Scaled({1.9f, 1, 1}).Painted(Palette::Navy).Glossy(0.4f);
    model.Add(Tube(Spline({{0, 0.05f, 0.05f}, {0, 0, 0.072f}, {0, -0.075f, 0.078f}}, 3), 0.008f))
        .Scaled({1.6f, 1, 1})
        .Painted(Palette::Chrome)
        .Glossy(1);
    return model;
}

/// The valve's housing, with the station's drop on both cheeks.
Model valveHead(Color paint) {
    Model badge;
    badge.Add(Cylinder(0.034f, 0.012f, 0.004f)).Along(Axis::Forward).Painted(Palette::White).Glowing(0.2f);
    badge.Add(Extrusion(Drop(0.015f), 0.018f, 0.003f)).At({0, -0.005f, 0}).Painted(Palette::Orange);

    Model head;
    head.Add(RoundedBox({0.1f, 0.115f, 0.125f}, 0.034f)).Painted(paint);
    // The badge is built facing forward, turned to face sideways and mirrored to the other cheek.
    // At 0.048 its disc comes just past the head's side at 0.05; set deeper, it would vanish
    // inside.
    head.Add(badge).Turned({0, 90, 0}).At({0.048f, 0, 0}).MirroredX().CloseUpOnly();
    head.Add(Cylinder(0.03f, 0.016f, 0.006f))
        .Along(Axis::Forward)
        .At({0, 0, -0.064f})
        .Painted(Palette::Navy)
        .CloseUpOnly();
    return head;
}

} // namespace

Model FuelNozzle(Color grip) {
    Model nozzle;
    nozzle.Add(RoundedBox({0.07f, 0.2f, 0.075f}, 0.03f)).At({0, -0.03f, 0}).Painted(grip).Glossy(0.6f);
    nozzle.Add(RoundedBox({0.075f, 0.012f, 0.08f}, 0.005f, 0.032f))
        .At({0, -0.075f, 0})
        .Repeated(3, {0, 0.03f, 0})
        .Painted(Palette::Darker(grip, 0.3f))
        .CloseUpOnly();
    nozzle.Add(valveHead(grip)).At({0, 0.085f, 0.012f}).Turned({15, 0, 0}).Glossy(0.6f);
    nozzle.Add(spout()).Painted({Palette::Chrome, 1, 0.1f, 0.3f});
    nozzle.Add(triggerAndGuard()).CloseUpOnly();
    nozzle.Add(Cylinder(0.039f, 0.06f, 0.01f)).At(NozzleHoseEnd + Vec3(0, 0.025f, 0)).Painted(Palette::Chrome).Glossy();
    return nozzle;
}

Model HolsteredNozzle(Color grip) {
    // The first point is the nozzle's hose end taken through the same turn and move as the nozzle
    // itself, which puts it near y 0.98. The hose therefore stays attached when the holster moves,
    // but the points of HoseLoop are fixed and need adjusting by hand.
    Path hose{HolsterPoint + FromEuler(HolsterEuler) * NozzleHoseEnd};
    hose.insert(hose.end(), HoseLoop.begin(), HoseLoop.end());
    hose.push_back(HoseOutlet);
    Model holstered;
    holstered.Add(FuelNozzle(grip)).At(HolsterPoint).Turned(HolsterEuler);
    holstered.Add(Tube(Spline(hose, 5), HoseRadius)).Painted(Palette::Tyre).Glossy(0.4f);
    return holstered;
}

Model FuelPumpWithNozzleOut(Color paint) {
    Model pump;
    pump.Add(RoundedBox({1.14f, 0.16f, 0.72f}, 0.05f)).At({0, 0.08f, 0}).Painted(Palette::Slate);
    // The stacked boxes overlap: the plinth ends at 0.16 and the body starts at 0.075, the body
    // ends at 1.125 and the head starts at 1.01. Without that the rounded edges would leave gaps.
    pump.Add(RoundedBox({1, 1.05f, 2 * BodyFront}, 0.1f)).At({0, 0.6f, 0}).Painted({paint, 0.7f, 0.08f, 0.3f});
    pump.Add(RoundedBox({1.1f, 0.94f, 2 * HeadFront}, 0.15f)).At({0, 1.48f, 0}).Painted({Palette::White, 0.6f, 0.15f});
    pump.Add(RoundedBox({0.86f, 0.16f, 0.5f}, 0.07f)).At({0, 1.98f, 0}).Painted(paint).Glossy(0.7f);
    pump.Add(face()).Around(2);
    pump.Add(sideFittings()).Around(2);
    // The holster is modelled on the -X side, so half a turn puts this nozzle on the +X side.
    pump.Add(HolsteredNozzle(Palette::Premium)).Turned({0, 180, 0});
    return pump;
}

Model FuelPump(Color paint) {
    Model pump = FuelPumpWithNozzleOut(paint);
    pump.Add(HolsteredNozzle(Palette::Regular));
    return pump;
}

} // namespace Pellbrook::Content::Station
