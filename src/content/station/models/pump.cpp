#include "content/station/models/pump.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Station {

using namespace Engine;

namespace {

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
    side.Add(Cylinder(0.06f, 0.14f, 0.015f))
        .Along(Axis::Right)
        .At(HoseOutlet + Vec3(0.05f, 0, 0))
        .Painted(Palette::Chrome)
        .Glossy();
    return side;
}

} // namespace

Model FuelNozzle(Color grip) {
    Model nozzle;
    nozzle.Add(RoundedBox({0.1f, 0.27f, 0.11f}, 0.04f)).At({0, -0.02f, 0}).Painted(grip).Glossy(0.6f);
    nozzle.Add(RoundedBox({0.13f, 0.14f, 0.17f}, 0.05f))
        .At({0, 0.12f, 0.02f})
        .Turned({-20, 0, 0})
        .Painted(grip)
        .Glossy(0.6f);
    nozzle.Add(Tube(Spline({{0, 0.15f, 0.06f}, {0, 0.23f, 0.15f}, NozzleTip}, 3), 0.028f, 0.023f))
        .Painted(Palette::Steel)
        .Glossy(1);
    nozzle.Add(Tube(Spline({{0, 0.07f, 0.1f}, {0, 0, 0.15f}, {0, -0.12f, 0.13f}, {0, -0.14f, 0.04f}}, 2), 0.014f))
        .Painted(Palette::Ink)
        .CloseUpOnly();
    nozzle.Add(Tube({{0, 0.05f, 0.07f}, {0, -0.02f, 0.095f}, {0, -0.09f, 0.09f}}, 0.011f))
        .Painted(Palette::Steel)
        .CloseUpOnly();
    nozzle.Add(Cylinder(0.046f, 0.08f, 0.01f)).At(NozzleHoseEnd + Vec3(0, 0.04f, 0)).Painted(Palette::Chrome).Glossy();
    return nozzle;
}

Model HolsteredNozzle(Color grip) {
    const Vec3 tail = HolsterPoint + FromEuler(HolsterEuler) * NozzleHoseEnd;
    const Path hose{tail,
                    {-0.73f, 0.55f, 0.03f},
                    {-0.85f, 0.34f, 0.08f},
                    {-0.97f, 0.66f, 0.1f},
                    {-0.92f, 1.45f, 0.05f},
                    {-0.77f, 1.73f, 0.01f},
                    HoseOutlet};
    Model holstered;
    holstered.Add(FuelNozzle(grip)).At(HolsterPoint).Turned(HolsterEuler);
    holstered.Add(Tube(Spline(hose, 5), HoseRadius)).Painted(Palette::Tyre).Glossy(0.4f);
    return holstered;
}

Model FuelPumpWithNozzleOut(Color paint) {
    Model pump;
    pump.Add(RoundedBox({1.14f, 0.16f, 0.72f}, 0.05f)).At({0, 0.08f, 0}).Painted(Palette::Slate);
    pump.Add(RoundedBox({1, 1.05f, 2 * BodyFront}, 0.1f)).At({0, 0.6f, 0}).Painted({paint, 0.7f, 0.08f, 0.3f});
    pump.Add(RoundedBox({1.1f, 0.94f, 2 * HeadFront}, 0.15f)).At({0, 1.48f, 0}).Painted({Palette::White, 0.6f, 0.15f});
    pump.Add(RoundedBox({0.86f, 0.16f, 0.5f}, 0.07f)).At({0, 1.98f, 0}).Painted(paint).Glossy(0.7f);
    pump.Add(face()).Around(2);
    pump.Add(sideFittings()).Around(2);
    pump.Add(HolsteredNozzle(Palette::Premium)).Turned({0, 180, 0});
    return pump;
}

Model FuelPump(Color paint) {
    Model pump = FuelPumpWithNozzleOut(paint);
    pump.Add(HolsteredNozzle(Palette::Regular));
    return pump;
}

} // namespace Pellbrook::Content::Station
