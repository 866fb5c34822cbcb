/*
 * Puts street props together from simple solids, each function starting from an empty `Model` and
 * keeping no state between calls. The props stand on y = 0 about the origin, except the bunting,
 * which is strung between two given points. Bands of colour are made slightly wider than what they
 * wrap, so that they show. The tyre stack takes its disorder from `Scatter`, so the same count
 * gives the same stack.
 */
#include "content/models/props/street_furniture.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Props {

using namespace Engine;

Model TrafficCone() {
    Model cone;
    cone.Add(RoundedBox({0.5f, 0.08f, 0.5f}, 0.03f)).At({0, 0.04f, 0}).Painted(Palette::Orange);
    cone.Add(Lathe({{0.2f, 0.06f}, {0.055f, 0.66f}, {0.03f, 0.7f}})).Painted(Palette::Orange).Glossy(0.4f);
    // The band follows the slope of the cone at 8 to 9 mm outside it: at height 0.3 the cone's
    // radius is 0.142 and the band's 0.15. A change to the cone's outline has to be made here too.
    cone.Add(Lathe({{0.15f, 0.3f}, {0.112f, 0.46f}}, 50, 21)).Painted(Palette::White);
    return cone;
}

Model StreetLamp() {
    Model lamp;
    lamp.Add(Lathe({{0.2f, 0}, {0.17f, 0.4f}, {0.08f, 0.56f}, {0.055f, 3.1f}, {0.16f, 3.2f}}, 50, 16))
        .Painted(Palette::Navy)
        .Glossy(0.4f);
    // The globe reaches from 3.14 to 3.7, so its foot sinks into the pole's head, which ends at
    // 3.2, and its top is hidden under the hat, which starts at 3.55.
    lamp.Add(Sphere(0.28f)).At({0, 3.42f, 0}).Painted(Palette::Lamp).Glowing(0.6f);
    lamp.Add(Lathe({{0.36f, 3.55f}, {0.29f, 3.66f}, {0.06f, 3.82f}, {0, 3.95f}}, 50, 20)).Painted(Palette::Navy);
    return lamp;
}

Model Bench() {
    Model bench;
    bench.Add(RoundedBox({1.6f, 0.07f, 0.2f}, 0.025f))
        .At({0, 0.42f, -0.1f})
        .Repeated(2, {0, 0, 0.23f})
        .Painted(Palette::Wood);
    // The upper slat is set 0.02 further back than the lower one, which makes the backrest lean.
    bench.Add(RoundedBox({1.6f, 0.16f, 0.06f}, 0.025f))
        .At({0, 0.64f, -0.25f})
        .Repeated(2, {0, 0.2f, -0.02f})
        .Painted(Palette::Wood);
    // The legs end at 0.39 and the seat planks begin at 0.385, so the two overlap by 5 mm and
    // leave no gap.
    bench.Add(RoundedBox({0.08f, 0.39f, 0.44f}, 0.03f)).At({0.62f, 0.195f, 0}).MirroredX().Painted(Palette::Navy);
    bench.Add(Box({0.08f, 0.7f, 0.06f})).At({0.62f, 0.55f, -0.31f}).MirroredX().Painted(Palette::Navy);
    return bench;
}

Model LitterBin(Color paint) {
    Model bin;
    bin.Add(Lathe({{0.24f, 0}, {0.29f, 0.68f}})).Painted(paint).Glossy(0.4f);
    bin.Add(Lathe({{0.32f, 0.66f}, {0.32f, 0.76f}, {0.24f, 0.92f}, {0, 0.98f}}, 60)).Painted(Palette::White);
    bin.Add(Plate({0.28f, 0.11f}, 0.04f, 0.08f)).At({0, 0.8f, 0.27f}).Painted(Palette::Ink);
    return bin;
}

Model Hydrant() {
    const Outline body{{0.2f, 0},      {0.2f, 0.07f}, {0.14f, 0.09f}, {0.14f, 0.52f},
                       {0.19f, 0.56f}, {0.12f, 0.7f}, {0, 0.78f}};
    Model hydrant;
    hydrant.Add(Lathe(body)).Painted(Palette::Red).Glossy(0.6f);
    // One cylinder right through the body makes both outlets: it reaches 0.23 to each side, 0.09
    // beyond the body's radius of 0.14.
    hydrant.Add(Cylinder(0.07f, 0.46f)).Along(Axis::Right).At({0, 0.38f, 0}).Painted(Palette::Yellow);
    return hydrant;
}

Model Bollard() {
    Model bollard;
    bollard.Add(Lathe({{0.09f, 0}, {0.09f, 0.62f}, {0.06f, 0.69f}, {0, 0.71f}})).Painted(Palette::Yellow).Glossy(0.5f);
    bollard.Add(Cylinder(0.096f, 0.1f)).At({0, 0.48f, 0}).Painted(Palette::White);
    return bollard;
}

Model OilDrum(Color paint) {
    const Outline ribbed{{0.36f, 0},     {0.36f, 0.28f}, {0.39f, 0.31f}, {0.36f, 0.34f}, {0.36f, 0.62f},
                         {0.39f, 0.65f}, {0.36f, 0.68f}, {0.36f, 0.96f}, {0.32f, 0.96f}, {0.32f, 0.92f}};
    Model drum;
    drum.Add(Lathe(ribbed, 35, 24)).Painted(paint).Glossy(0.5f);
    drum.Add(Cylinder(0.07f, 0.06f)).At({0.15f, 0.95f, 0}).Painted(Palette::White);
    return drum;
}

Model TyreStack(int count) {
    constexpr float Width = 0.28f;
    // The outline ends where it starts and stays 0.22 away from the axis, which gives a closed
    // ring with a hole. `Width` is both its height and the step of the stack, so each tyre rests
    // on the one below.
    const Outline section{{0.22f, 0.04f}, {0.38f, 0},     {0.46f, 0.08f}, {0.46f, 0.2f},
                          {0.38f, Width}, {0.22f, 0.24f}, {0.22f, 0.04f}};
    Model stack;
    for (int i = 0; i < count; ++i) {
        stack.Add(Lathe(section, 60, 24))
            .At({0.1f * Scatter(i), Width * static_cast<float>(i), 0.1f * Scatter(i + count)})
            .Painted({Color::Hex(0x4A5068), 0.2f, 0, 0.4f});
    }
    return stack;
}

Model PicketFence(float length) {
    constexpr float Spacing = 0.42f;
    // A length of 2 gives 4 whole spacings and so 5 pickets, which span 1.68 and start at x =
    // -0.84. Below one spacing a single picket stands in the middle.
    const int count = static_cast<int>(length / Spacing) + 1;
    const Outline picket{{-0.11f, 0}, {0.11f, 0}, {0.11f, 0.72f}, {0, 0.88f}, {-0.11f, 0.72f}};
    Model fence;
    fence.Add(TwoSided(Polygon(picket)))
        .At({-Spacing * static_cast<float>(count - 1) / 2, 0, 0.04f})
        .Repeated(count, {Spacing, 0, 0})
        .Painted(Palette::White)
        .Glowing(0.2f);
    fence.Add(Box({length, 0.09f, 0.06f})).At({0, 0.48f, 0}).Painted(Palette::Cream);
    return fence;
}

Model Bunting(Vec3 from, Vec3 to) {
    constexpr std::array Cloths{Palette::Red, Palette::Yellow, Palette::Teal, Palette::White, Palette::Pink};
    constexpr float Spacing = 0.55f;
    const float length = glm::distance(from, to);
    // The ends must lie at least one `Spacing` apart, as `count` divides below. A length of 4
    // gives 7 steps of about 0.57, with pennants at the 6 inner points.
    const int count = static_cast<int>(length / Spacing);
    const Vec3 along = (to - from) / length;
    Model bunting;
    Path string;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The sag is nil at both ends, so the string meets `from` and `to`, and deepest halfway:
        // 0.07 of the length, or 0.28 for a string of 4.
        string.push_back(Lerp(from, to, t) - Axis::Up * (length * 0.28f * t * (1 - t)));
        if (i > 0 && i < count) {
            // The cloth faces across the string and hangs from the point just added. That point
            // has to be read here, before the string is moved into its tube.
            bunting.Add(TwoSided(Polygon({{-0.21f, 0}, {0.21f, 0}, {0, -0.48f}})))
                .Rotated(LookRotation(glm::cross(along, Axis::Up)))
                .At(string.back())
                .Painted({Cloths[static_cast<std::size_t>(i) % Cloths.size()], 0, 0.35f, 0});
        }
    }
    bunting.Add(Tube(std::move(string), 0.018f)).Painted(Palette::White);
    return bunting;
}

Model ParasolTable(Color stripes) {
    constexpr int Pairs = 5;
    constexpr float Radius = 1.1f;
    // One panel of the sunshade: `u` sweeps 36 degrees round the pole, `v` runs from the top at
    // 2.35 out to the rim at 1.85. The drop grows faster than `v`, so the cloth is steepest at the
    // rim.
    const auto gore = [](float u, float v) {
        const float around = u * Pi / Pairs;
        return Vec3(Radius * v * std::sin(around), 2.35f - 0.5f * v * std::sqrt(v), Radius * v * std::cos(around));
    };
    const Shape cloth = TwoSided(Patch(gore, 1, 3, Vec3(0)));
    Model table;
    table.Add(cloth).Around(Pairs).Painted(stripes).Glowing(0.15f);
    // Five coloured panels stand 72 degrees apart; the white ones, turned by half of that, fill
    // the gaps between them.
    table.Add(cloth).Turned({0, 180.0f / Pairs, 0}).Around(Pairs).Painted(Palette::White).Glowing(0.15f);
    table.Add(Cylinder(0.04f, 2.5f)).At({0, 1.25f, 0}).Painted(Palette::Wood);
    table.Add(Cylinder(0.5f, 0.07f)).At({0, 0.68f, 0}).Painted(Palette::White);
    // The stools reach in to x = 0.6, which leaves 0.1 to the edge of the table top.
    table.Add(Lathe({{0.12f, 0}, {0.08f, 0.32f}, {0.22f, 0.35f}, {0.21f, 0.44f}}, 50, 16))
        .At({0.82f, 0, 0})
        .MirroredX()
        .Painted(stripes);
    return table;
}

} // namespace Pellbrook::Content::Props
