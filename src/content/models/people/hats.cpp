/*
 * Models the hat that AddHat picks by style, placing everything from a shared hat line on the
 * skull. Soft hats and the hard hat are shells that follow the skull up from that line, while
 * peaked and brimmed hats are lathed around an axis and fitted to the head by seat(). Headbands,
 * headphones and the scarf are laid along the skull with lines of their own. CoversCrown tells the
 * hair code which styles need flattened hair, so it has to agree with the shapes built here.
 */
#include "content/models/people/head.h"

namespace Pellbrook::Content::People {
namespace {

constexpr float CapThickness = 0.038f;
/// How much higher a cap stands at its top.
constexpr float CapDome = 0.04f;

/// Hats sit back on the head, clear of the brows.
float hatLine(float azimuth) {
    // An elevation in degrees: 32 at the front, 19 at the sides and 6 at the back.
    return 19 + 13 * std::cos(Radians(azimuth));
}

// `above` is in degrees of elevation over the hat line, while `lift` is a distance out from the
// skull.
Vec3 onHatLine(const Skull& skull, float azimuth, float above, float lift) {
    return skull.At({azimuth, hatLine(azimuth) + above}, lift);
}

// Points lie 18 degrees apart and the last is at 342, so the first isn't repeated; the callers
// hand the ring to Hoop.
Path hatRing(const Skull& skull, float above, float lift) {
    constexpr int Points = 20;
    Path ring;
    for (int i = 0; i < Points; ++i) {
        ring.push_back(onHatLine(skull, 360.0f * static_cast<float>(i) / Points, above, lift));
    }
    return ring;
}

/// A lathed hat's place: upright on the hat line, with a radius of 1 hugging the head.
Piece& seat(Piece& piece, const Skull& skull) {
    // The front of the line is higher than the back, so the rotation built from these two points
    // tips the hat backwards.
    const Vec3 front = onHatLine(skull, 0, 0, 0.02f);
    const Vec3 back = onHatLine(skull, 180, 0, 0.02f);
    const float halfWidth = onHatLine(skull, 90, 0, 0.025f).x;
    // Only width and depth are scaled, so a lathe profile gives its radii in head sizes but its
    // heights in real units. The factor 0.53 instead of 0.5 leaves 6% of slack from front to back.
    return piece.At((front + back) / 2.0f)
        .Rotated(LookRotation(front - back))
        .Scaled({halfWidth, 1, glm::distance(front, back) * 0.53f});
}

// The thickness grows from `thickness` at elevation 20 to `thickness + dome` at 62 and above. The
// piece is returned so that the caller can paint it.
Piece& addCrown(Model& head, const Skull& skull, float thickness, float dome) {
    return head.Add(skull.Cover(hatLine, [=](Vec2 place) { return thickness + dome * SmoothStep(20, 62, place.y); }));
}

/// A peak that sticks out towards the azimuth `heading`.
Shape peak(const Skull& skull, float heading, float length, float droop) {
    constexpr int Sections = 10;
    constexpr float HalfSpan = 64;
    const Vec3 out = AngleAxis(heading, Axis::Up) * Normalized(Vec3(0, -droop, 1));
    const Vec3 half{0, 0.014f, 0};
    std::vector<Path> rings;
    for (int i = 0; i <= Sections; ++i) {
        const float across = 2.0f * static_cast<float>(i) / Sections - 1;
        // The root lies 4 degrees above the hat line and 0.02 off the skull, inside a cap's 0.038
        // of cloth, so the joint is hidden.
        const Vec3 root = onHatLine(skull, heading + across * HalfSpan, 4, 0.02f);
        // The reach follows a half ellipse: with a length of 0.14 it is 0.165 in the middle and
        // 0.025 at both ends. The max keeps a rounding error from putting a negative number under
        // the root.
        const Vec3 tip = root + out * (0.025f + length * std::sqrt(std::max(0.0f, 1 - across * across)));
        // One cross-section, from the upper root around the rounded tip to the lower root. Each
        // has five points, in the same order, so that Loft can join neighbours.
        rings.push_back({root + half * 1.5f, tip + half - out * 0.012f, tip, tip - half - out * 0.012f, root - half});
    }
    return Loft(rings, 75);
}

void addCap(Model& head, const Skull& skull, const Hat& hat, float heading) {
    addCrown(head, skull, CapThickness, CapDome).Painted(ClothFinish(hat.Tint));
    head.Add(peak(skull, heading, 0.14f, 0.12f)).Painted(hat.Trim).Glossy(0.3f);
    // At elevation 84 the dome has its full height, so the button rests right on the cloth.
    head.Add(Ellipsoid({0.032f, 0.018f, 0.032f}))
        .At(skull.At({180, 84}, CapThickness + CapDome))
        .Painted(hat.Trim)
        .CloseUpOnly();
}

void addStaffCap(Model& head, const Skull& skull, const Hat& hat) {
    addCap(head, skull, hat, 0);
    const Vec2 badge{0, 45};
    head.Add(Extrusion(Drop(0.04f), 0.03f, 0.005f))
        .At(skull.At(badge, CapThickness + CapDome * 0.65f))
        .Turned({-24, 0, 0})
        .Painted(Finish{Palette::Premium, 0.15f, 0.25f, 0.2f})
        .CloseUpOnly();
}

void addPeakedCap(Model& head, const Skull& skull, const Hat& hat) {
    Model cap;
    cap.Add(Lathe({{1, 0.05f}, {1.06f, 0.09f}, {1.22f, 0.15f}, {1.2f, 0.185f}, {0.8f, 0.22f}, {0, 0.23f}}, 60, 24))
        .Painted(ClothFinish(hat.Tint));
    cap.Add(Lathe({{1.02f, -0.005f}, {1.05f, 0.03f}, {1.04f, 0.065f}}, 60, 24)).Painted(hat.Trim);
    // Only the lathed parts go through seat(). The peak and the star already get their places from
    // the skull, and the seat would scale and move them a second time.
    seat(head.Add(cap), skull);
    head.Add(peak(skull, 0, 0.115f, 0.22f)).Painted(Palette::Ink).Glossy();
    head.Add(Extrusion(Star(0.052f, 0.028f), 0.02f, 0.004f))
        .At(onHatLine(skull, 0, 0, 0.035f) + Vec3(0, 0.105f, 0.012f))
        .Painted(Finish{Palette::Gold, 0.8f, 0.35f, 0});
}

void addBeanie(Model& head, const Skull& skull, const Hat& hat) {
    const auto ribbed = [](Vec2 place) {
        return 0.04f + 0.03f * SmoothStep(30, 90, place.y) + 0.004f * std::cos(Radians(place.x * 12));
    };
    head.Add(skull.Cover(hatLine, ribbed)).Painted(ClothFinish(hat.Tint));
    head.Add(Hoop(hatRing(skull, 5, 0.026f), 0.038f)).Painted(ClothFinish(hat.Trim));
    // The wool is about 0.07 thick here, so a ball of radius 0.055 centred at 0.095 sinks in by
    // roughly 0.03.
    head.Add(Sphere(0.055f)).At(skull.At({180, 76}, 0.095f)).Painted(ClothFinish(hat.Trim));
}

void addBeret(Model& head, const Skull& skull, const Hat& hat) {
    addCrown(head, skull, 0.03f, 0).Painted(ClothFinish(hat.Tint));
    Model top;
    top.Add(Ellipsoid({0.3f, 0.09f, 0.28f}));
    top.Add(Capsule(0.014f, 0.06f)).At({0, 0.095f, 0}).CloseUpOnly();
    head.Add(top).At(skull.At({125, 76}, -0.035f)).Turned({-12, 0, -13}).Painted(ClothFinish(hat.Tint));
}

// `brim` is the outer radius in head sizes and `curl` the height of the edge: straw, with -0.015,
// dips below the hat line, while the trilby's 0.025 turns up.
void addBrimmedHat(Model& head, const Skull& skull, const Hat& hat, float brim, float curl) {
    Model shape;
    shape
        .Add(Lathe({{1, 0},
                    {brim - 0.05f, curl - 0.004f},
                    {brim, curl + 0.012f},
                    {brim - 0.06f, curl + 0.026f},
                    {1.02f, 0.03f},
                    {0.96f, 0.15f},
                    {0.82f, 0.21f},
                    {0.5f, 0.225f},
                    {0, 0.21f}},
                   70, 26))
        .Painted(ClothFinish(hat.Tint));
    // The band stands just outside the crown: 1.02 at height 0.09, where the crown has narrowed to
    // 0.99.
    shape.Add(Lathe({{1.05f, 0.03f}, {1.02f, 0.09f}}, 50, 26)).Painted(ClothFinish(hat.Trim));
    seat(head.Add(shape), skull);
}

void addHardHat(Model& head, const Skull& skull, const Hat& hat) {
    Model shell;
    addCrown(shell, skull, 0.048f, 0.025f);
    shell.Add(Hoop(hatRing(skull, 2, 0.052f), 0.02f));
    shell.Add(peak(skull, 0, 0.085f, 0));
    // Elevations past 90 carry on down the back, so this ridge runs over the top from 38 at the
    // front to 50 behind.
    shell.Add(skull.Lock({{0, 38, 0.05f}, {0, 80, 0.075f}, {0, 130, 0.06f}}, 0.045f, 0.026f));
    head.Add(shell).Painted(hat.Tint).Glossy(0.7f);
}

/// A line over the crown from ear to ear, leaning forward.
Path overCrown(const Skull& skull, float lift) {
    return Spline({skull.At({-88, 0}, lift * 0.6f), skull.At({-72, 36}, lift), skull.At({0, 66}, lift),
                   skull.At({72, 36}, lift), skull.At({88, 0}, lift * 0.6f)},
                  4);
}

void addHeadband(Model& head, const Skull& skull, const Hat& hat) {
    Model band;
    band.Add(Tube(overCrown(skull, 0.052f), 0.024f));
    // Two loops of a bow that meet at azimuth 48, elevation 54. With a reach of -34 one starts at
    // 14 and 71, with 30 the other starts at 78 and 39.
    for (const float reach : {-34.0f, 30.0f}) {
        band.Add(skull.Lock(
            {{48 + reach, 54 - reach * 0.5f, 0.1f}, {48 + reach / 2, 54 - reach * 0.2f, 0.095f}, {48, 54, 0.06f}},
            0.05f, 0.028f));
    }
    head.Add(band).Painted(ClothFinish(hat.Tint));
}

void addHeadphones(Model& head, const Skull& skull, const Hat& hat) {
    head.Add(Tube(overCrown(skull, 0.07f), 0.02f)).Painted(hat.Trim).Glossy(0.4f);
    head.Add(Cylinder(0.082f, 0.08f, 0.03f))
        .At(skull.At({88, -7}, 0.03f))
        .Along(Axis::Right)
        .Painted(hat.Tint)
        .Glossy(0.5f)
        .MirroredX();
}

void addHeadscarf(Model& head, const Skull& skull, const Hat& hat) {
    Model scarf;
    const auto edge = [](float azimuth) { return Lerp(38.0f, -80.0f, SmoothStep(36, 80, std::abs(azimuth))); };
    scarf.Add(skull.Cover(edge, [](Vec2) { return 0.036f; }));
    Path opening;
    // The ellipse is an outline in azimuth and elevation around the face. Its top, 51 - 13 = 38,
    // meets the scarf's front edge at 38; change both together.
    for (const Vec2& place : Ellipse({60, 51}, 20)) {
        opening.push_back(skull.At(place - Vec2(0, 13), 0.014f));
    }
    scarf.Add(Hoop(opening, 0.03f)).Painted(ClothFinish(hat.Trim));
    scarf.Add(Ellipsoid({0.2f, 0.085f, 0.185f})).At(skull.At({0, -90}, 0.015f));
    head.Add(scarf).Painted(ClothFinish(hat.Tint));
}

} // namespace

// Styles not named here count as covering, so a new hat that leaves the crown open has to be added
// to this list.
bool CoversCrown(HatStyle style) {
    return style != HatStyle::None && style != HatStyle::Headband && style != HatStyle::Headphones;
}

void AddHat(Model& head, const Skull& skull, const Hat& hat) {
    using enum HatStyle;
    switch (hat.Style) {
    case None:
        return;
    case Cap:
        return addCap(head, skull, hat, 0);
    case SidewaysCap:
        return addCap(head, skull, hat, 62);
    case StaffCap:
        return addStaffCap(head, skull, hat);
    case PeakedCap:
        return addPeakedCap(head, skull, hat);
    case Beanie:
        return addBeanie(head, skull, hat);
    case Beret:
        return addBeret(head, skull, hat);
    case Straw:
        return addBrimmedHat(head, skull, hat, 1.55f, -0.015f);
    case Trilby:
        return addBrimmedHat(head, skull, hat, 1.32f, 0.025f);
    case HardHat:
        return addHardHat(head, skull, hat);
    case Headband:
        return addHeadband(head, skull, hat);
    case Headscarf:
        return addHeadscarf(head, skull, hat);
    case Headphones:
        return addHeadphones(head, skull, hat);
    }
}

} // namespace Pellbrook::Content::People
