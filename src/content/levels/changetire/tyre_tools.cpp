/*
 * Builds the models of the wheel-changing tools from simple solids, each function returning a
 * fresh one. The wrench comes in two models so that the socket can turn apart from the body: the
 * socket is built about its own axis, while the body's barrel is offset by WrenchSocketAxis to
 * line up with it. Sizes and points that other code needs to meet are constants in the header.
 */
#include "content/levels/changetire/tyre_tools.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::TyreTools {

using namespace Engine;

namespace {

constexpr Color WrenchBody = Palette::Orange;
constexpr float BodyRadius = 0.038f;
constexpr float BodyFront = -0.085f;
constexpr float BodyBack = 0.1f;

} // namespace

Model WrenchSocket() {
    constexpr float SocketLength = 0.055f;
    constexpr float SocketRadius = 0.02f;
    Model part;
    part.Add(Cylinder(SocketRadius, SocketLength, 0.004f))
        .Along(Axis::Forward)
        .At({0, 0, BodyFront - SocketLength / 2})
        .Painted({Palette::Chrome, 0.8f});
    part.Add(Cylinder(0.012f, 0.006f))
        .Along(Axis::Forward)
        .At({0, 0, BodyFront - SocketLength - 0.002f})
        .Painted(Palette::Ink);
    // A stripe along one side shows it turning.
    part.Add(RoundedBox({0.008f, 0.01f, SocketLength * 0.8f}, 0.003f))
        .At({0, SocketRadius, BodyFront - SocketLength / 2})
        .Painted({Palette::Yellow, 0.5f});
    return part;
}

Model ImpactWrench() {
    const Vec3 axis = WrenchSocketAxis;
    Model wrench;
    wrench.Add(Cylinder(BodyRadius, BodyBack - BodyFront, 0.012f))
        .Along(Axis::Forward)
        .At(axis + Vec3(0, 0, (BodyFront + BodyBack) / 2))
        .Painted({WrenchBody, 0.55f});
    wrench.Add(Cylinder(BodyRadius + 0.004f, 0.03f, 0.008f))
        .Along(Axis::Forward)
        .At(axis + Vec3(0, 0, BodyFront + 0.02f))
        .Painted({Palette::Ink, 0.3f});
    wrench.Add(Cylinder(0.03f, 0.012f, 0.004f))
        .Along(Axis::Forward)
        .At(axis + Vec3(0, 0, BodyBack + 0.004f))
        .Painted({Palette::Ink, 0.3f});
    // The grip leans back a little, as a hand holds it.
    wrench.Add(RoundedBox({0.042f, 0.12f, 0.05f}, 0.018f))
        .Turned({-12, 0, 0})
        .At({WrenchTip.x, 0.045f, 0.05f})
        .Painted({Palette::Ink, 0.2f});
    wrench.Add(RoundedBox({0.02f, 0.03f, 0.014f}, 0.006f))
        .At({WrenchTip.x, 0.075f, 0.018f})
        .Painted({Palette::Yellow, 0.5f});
    wrench.Add(RoundedBox({0.07f, 0.04f, 0.1f}, 0.012f)).At({WrenchTip.x, -0.025f, 0.06f}).Painted({WrenchBody, 0.4f});
    wrench.Add(RoundedBox({0.074f, 0.012f, 0.104f}, 0.004f)).At({WrenchTip.x, -0.008f, 0.06f}).Painted(Palette::Ink);
    return wrench;
}

Model WheelNut() {
    // Points are radius and height. Starting and ending at radius 0 closes both ends, and the last
    // quarter of the length narrows to 0.7 of the radius.
    const Outline profile{{0, -WheelNutLength / 2},
                          {WheelNutRadius, -WheelNutLength / 2},
                          {WheelNutRadius, WheelNutLength * 0.25f},
                          {WheelNutRadius * 0.7f, WheelNutLength / 2},
                          {0, WheelNutLength / 2}};
    Model nut;
    nut.Add(Lathe(profile, 20, 6)).Painted({Palette::Chrome, 0.9f});
    // The flange is raised by half its thickness, so its underside is level with the nut's end.
    nut.Add(Cylinder(WheelNutRadius * 1.25f, 0.004f))
        .At({0, -WheelNutLength / 2 + 0.002f, 0})
        .Painted({Palette::Chrome, 0.9f});
    return nut;
}

Model TrolleyJack(float saddleHeight) {
    constexpr float ChassisLength = 0.7f;
    Model jack;
    jack.Add(RoundedBox({ChassisLength, 0.09f, 0.26f}, 0.03f)).At({0, 0.09f, 0}).Painted({Palette::Red, 0.6f});
    for (const float x : {-0.28f, 0.26f}) {
        jack.Add(Cylinder(0.045f, 0.03f, 0.008f))
            .Along(Axis::Forward)
            .At({x, 0.045f, 0.15f})
            .MirroredZ()
            .Painted(Palette::Tyre);
    }
    // The lifting arm rises from the back of the chassis to the saddle at the front.
    const Vec3 pivot{-0.2f, 0.12f, 0};
    // The pad is 0.03 thick and centred 0.015 above this point, so its top comes to saddleHeight.
    const Vec3 saddle{0.24f, saddleHeight - 0.03f, 0};
    const Vec3 way = saddle - pivot;
    // The arm is as long as the distance between its ends, tilted by their slope and centred
    // between them, so it follows the height. For a saddleHeight of 0.45, way is (0.44, 0.3),
    // which gives a length of about 0.53 and a tilt of about 34 degrees.
    jack.Add(RoundedBox({glm::length(way), 0.06f, 0.14f}, 0.02f))
        .Turned({0, 0, glm::degrees(std::atan2(way.y, way.x))})
        .At((pivot + saddle) / 2.0f)
        .Painted({Palette::Red, 0.6f});
    jack.Add(Cylinder(0.075f, 0.03f, 0.008f)).At(saddle + Vec3(0, 0.015f, 0)).Painted({Palette::Chrome, 0.7f});
    jack.Add(Cylinder(0.05f, 0.18f)).At({-0.08f, 0.19f, 0}).Turned({0, 0, 30}).Painted({Palette::Chrome, 0.8f});
    jack.Add(Tube({{-0.33f, 0.12f, 0}, {-0.7f, 0.55f, 0}, {-0.78f, 0.7f, 0}}, 0.017f)).Painted({Palette::Chrome, 0.8f});
    jack.Add(Capsule(0.024f, 0.16f)).Along(Axis::Forward).At({-0.78f, 0.71f, 0}).Painted(Palette::Ink);
    return jack;
}

} // namespace Pellbrook::Content::TyreTools
