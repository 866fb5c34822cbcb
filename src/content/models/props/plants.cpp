/*
 * Grows trees, bushes and flowers mostly from outlines spun round the Y axis, with foliage
 * choosing the finish that suits a leaf colour. Tree picks a crown by kind and sets it over a
 * shared trunk, while the smaller plants build on each other: Hedge repeats Bush, and Planter
 * repeats FloweringBush, which is a Bush with beads. Variation comes from Scatter, called with the
 * loop index or an offset of it, so that size, height and colour do not change in step.
 */
#include "content/models/props/plants.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Props {

using namespace Engine;

namespace {

constexpr Color Bark = Color::Hex(0xA06A44);
constexpr Color AutumnLeaves = Color::Hex(0xFFC34A);
constexpr Color HedgeLeaves = Color::Hex(0x52BC50);
constexpr Color Clay = Color::Hex(0xE58F62);
constexpr float GoldenAngle = 2.39996f;

Finish foliage(Color color) {
    // Blossom and autumn colours have more red than green. They get more light of their own and
    // less shade than green leaves do.
    const bool isGreen = color.g > color.r;
    return {.Tint = color, .Gloss = 0, .SelfLight = isGreen ? 0.04f : 0.12f, .Shade = isGreen ? 0.5f : 0.34f};
}

Color leavesOf(TreeKind kind) {
    switch (kind) {
    case TreeKind::Oak:
        return Palette::LeafDark;
    case TreeKind::Pine:
        return Palette::Pine;
    case TreeKind::Poplar:
        return Color::Hex(0x9BDB52);
    case TreeKind::Blossom:
        return Palette::Blossom;
    case TreeKind::Autumn:
        return AutumnLeaves;
    default:
        return Palette::LeafLight;
    }
}

/// A ball whose triangle count is chosen and does not follow from its size.
Shape puff(float radius, int sides) {
    // The half circle runs from pole to pole, so the ball is closed. The profile follows the side
    // count: 28 sides give 28 / 4 + 1 = 8, and it never drops below 3.
    return Lathe(Arc({0, 0}, radius, -90, 90, std::max(3, sides / 4 + 1)), 80, sides);
}

/// A small eight-sided bead: a flower or a fruit.
Shape bead(float radius) {
    return Lathe({{0, -radius * 0.7f}, {radius, 0}, {0, radius * 0.8f}}, 180, 5);
}

/// Dots the upper part of a ball evenly.
void addBeads(Model& model, Vec3 center, float radius, int count, float size, Color color) {
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cover equal areas of a sphere, which keeps the beads evenly
        // spread. With 11 beads the heights run from 0.91 down to 0.14 of the radius, so none
        // hangs on the underside.
        const float rise = 0.95f - 0.85f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float around = GoldenAngle * static_cast<float>(i);
        // Makes `outward` a unit vector, which placing the bead exactly at `radius` depends on.
        const float spread = std::sqrt(1 - rise * rise);
        const Vec3 outward(std::cos(around) * spread, rise, std::sin(around) * spread);
        model.Add(bead(size)).Along(outward).At(center + outward * radius).Painted({color, 0.1f, 0.3f, 0});
    }
}

void addPineTiers(Model& tree) {
    for (int tier = 0; tier < 3; ++tier) {
        const float step = static_cast<float>(tier);
        const float radius = 1.3f - step * 0.3f;
        // Each skirt is 1.55 tall but the tiers are only 0.85 apart, so each one covers the narrow
        // top of the tier below.
        const Outline skirt{{radius * 0.9f, 0}, {radius, 0.2f}, {radius * 0.5f, 0.92f}, {0.06f, 1.55f}};
        tree.Add(Lathe(skirt, 70, 26))
            .At({0, 0.85f + step * 0.85f, 0})
            .Painted(foliage(Lerp(Palette::Pine, Color::Hex(0x7AD878), step * 0.18f)));
    }
}

void addCrown(Model& tree, Color leaves, int lobes, float spread) {
    // The ball's underside is at 1.62, below the trunk's top at 1.9, so the trunk ends inside the
    // crown.
    tree.Add(puff(1.18f, 28)).At({0, 2.8f, 0}).Painted(foliage(leaves));
    for (int i = 0; i < lobes; ++i) {
        const float around = 2 * Pi * static_cast<float>(i) / static_cast<float>(lobes);
        tree.Add(puff(0.7f + 0.14f * Scatter(i), 20))
            .At({spread * std::cos(around), 2.1f + 0.35f * Scatter(i + lobes), spread * std::sin(around)})
            .Painted(foliage(Palette::Darker(leaves, 0.04f)));
    }
}

Outline flameProfile() {
    // The last point lies on the axis and closes the tip. The open lower end starts at 0.9, wider
    // than the trunk that passes through it.
    return {{0.25f, 0.9f}, {0.7f, 1.25f}, {0.88f, 2}, {0.78f, 3}, {0.48f, 4}, {0.2f, 4.55f}, {0, 4.68f}};
}

} // namespace

Model Tree(TreeKind kind) {
    const Color leaves = leavesOf(kind);
    Model tree;
    tree.Add(Lathe({{0.3f, 0}, {0.19f, 0.3f}, {0.15f, 1.9f}}, 50, 12)).Painted(Bark);
    if (kind == TreeKind::Pine) {
        addPineTiers(tree);
    } else if (kind == TreeKind::Poplar) {
        tree.Add(Lathe(flameProfile(), 70, 24)).Painted(foliage(leaves));
    } else if (kind == TreeKind::Apple) {
        tree.Add(puff(1.3f, 32)).At({0, 2.6f, 0}).Painted(foliage(leaves));
        // The beads' centres lie 0.01 outside the crown of 1.3, so about half of each apple shows.
        addBeads(tree, {0, 2.6f, 0}, 1.31f, 11, 0.15f, Palette::Red);
    } else {
        addCrown(tree, leaves, kind == TreeKind::Round ? 3 : 4, kind == TreeKind::Oak ? 0.98f : 0.8f);
    }
    return tree;
}

Model DistantTree(TreeKind kind) {
    Model tree;
    if (kind == TreeKind::Pine) {
        tree.Add(Lathe({{1.3f, 0.3f}, {0.7f, 2.2f}, {0, 4.4f}}, 70, 16));
    } else {
        tree.Add(puff(1.6f, 18)).At({0, 1.9f, 0}).Scaled({1, kind == TreeKind::Poplar ? 1.5f : 1.15f, 1});
    }
    Model painted;
    // Wrapping the bare shape lets one paint call serve both branches.
    painted.Add(std::move(tree)).Painted(foliage(leavesOf(kind)));
    return painted;
}

Model Bush(float radius, Color leaves) {
    Model bush;
    // The arc starts at -40 degrees and leaves the bottom open. That rim lies at 0.6 - 0.64 =
    // -0.04 of the radius, just below the ground, so the hole stays hidden.
    bush.Add(Lathe(Arc({0, 0}, radius, -40, 90, 4), 80, 20)).At({0, radius * 0.6f, 0}).Painted(foliage(leaves));
    return bush;
}

Model FloweringBush(float radius, Color flowers) {
    Model bush = Bush(radius, Palette::LeafDark);
    // The centre must match the 0.6 that Bush uses, or the flowers float off the leaves.
    addBeads(bush, {0, radius * 0.6f, 0}, radius, 7, std::min(0.11f, radius * 0.24f), flowers);
    return bush;
}

Model Hedge(float length, float height) {
    // Height must not be 0. A length of 6 and a height of 1 give six bushes, centred from -2.5 to
    // 2.5.
    const int count = std::max(2, static_cast<int>(length / height));
    Model hedge;
    for (int i = 0; i < count; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        const Color leaves = Lerp(HedgeLeaves, Palette::LeafLight, 0.45f * Scatter(i * 3));
        // A bush stands 1.6 times its radius tall, so 0.58 alone gives about 0.93 of the asked
        // height and Scatter varies it from there.
        hedge.Add(Bush(height * (0.58f + 0.12f * Scatter(i + count)), leaves)).At({along * length, 0, 0});
    }
    return hedge;
}

Model Planter(float length, Color flowers) {
    constexpr float Spacing = 0.6f;
    // A length of 2 gives three bushes at -0.6, 0 and 0.6; a very short trough still gets one.
    const int count = std::max(1, static_cast<int>((length - 0.15f) / Spacing));
    Model planter;
    planter.Add(RoundedBox({length, 0.44f, 0.85f}, 0.08f)).At({0, 0.22f, 0}).Painted(Clay);
    for (int i = 0; i < count; ++i) {
        planter.Add(FloweringBush(0.4f, flowers))
            .At({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * Spacing, 0.32f, 0})
            .Turned({0, 360 * Scatter(i), 0});
    }
    return planter;
}

Model Topiary() {
    Model topiary;
    topiary.Add(Lathe({{0.22f, 0}, {0.31f, 0.42f}, {0.35f, 0.44f}, {0.35f, 0.54f}}, 40, 20)).Painted(Clay);
    // The stem runs from 0.45, inside the pot, to 1.05, inside the ball.
    topiary.Add(Cylinder(0.05f, 0.6f)).At({0, 0.75f, 0}).Painted(Bark);
    topiary.Add(puff(0.44f, 22)).At({0, 1.28f, 0}).Painted(foliage(Palette::LeafLight));
    return topiary;
}

Model FlowerPatch(Vec2 radii, int count, Color petals) {
    Model patch;
    for (int i = 0; i < count; ++i) {
        // The square root keeps the flowers equally dense from the middle to the rim; without it
        // they would crowd the centre.
        const float reach = std::sqrt((static_cast<float>(i) + Scatter(i + count)) / static_cast<float>(count));
        const float around = GoldenAngle * static_cast<float>(i) + Scatter(i);
        patch.Add(bead(0.1f + 0.04f * Scatter(i * 7)))
            .At({std::cos(around) * reach * radii.x, 0.08f, std::sin(around) * reach * radii.y})
            .Painted({i % 3 == 0 ? Palette::White : petals, 0, 0.3f, 0});
    }
    return patch;
}

} // namespace Pellbrook::Content::Props
