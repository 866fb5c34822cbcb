/*
 * Lays out roads, pavements and other ground pieces as thin flat slabs, most of them centred on
 * the origin. What covers what is decided by the GroundLevel heights and not by the order of the
 * Add calls, so a new layer needs a height of its own wherever it overlaps another. Rows of
 * dashes, flags, stones and tiles are spaced by rowStart, which gives the centre of the first
 * item.
 */
#include "content/models/props/roads.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Props {

using namespace Engine;

namespace {

constexpr Color LinePaint = Color::Hex(0xEEF1F8);

Shape slab(Vec2 size, float cornerRadius = 0) {
    // Larger corners get more segments, since a coarse curve shows more on them.
    return FlatPolygon(RoundedRectangle(size, cornerRadius, cornerRadius > 0.3f ? 5 : 2));
}

/// Where the first of `count` things lies when their row is centred on 0.
float rowStart(int count, float step) {
    // Four items 3.2 apart start at -3.2 * 3 / 2 = -4.8 and end at 4.8.
    return -step * static_cast<float>(count - 1) / 2;
}

} // namespace

Model Surface(const Rect& area, float height, Color color, float cornerRadius) {
    Model surface;
    // The area's second axis becomes Z in the world.
    surface.Add(slab(area.Size(), cornerRadius)).At({area.Center().x, height, area.Center().y}).Painted(color).Matt();
    return surface;
}

Model Road(float length, float width, Vec2 gap) {
    constexpr float DashStep = 3.2f;
    constexpr float DashLength = 1.7f;
    const int dashes = static_cast<int>(length / DashStep);
    Model road;
    for (int i = 0; i < dashes; ++i) {
        const float z = rowStart(dashes, DashStep) + DashStep * static_cast<float>(i);
        // Drops a dash that touches the gap at all; equal ends mean no gap. At length 20 the
        // dashes lie at -8, -4.8, -1.6 and so on, and a gap from -2 to 2 removes only the two at
        // -1.6 and 1.6. The edge lines and asphalt run on through it.
        if (gap.x == gap.y || z + DashLength / 2 < gap.x || z - DashLength / 2 > gap.y) {
            road.Add(slab({0.2f, DashLength})).At({0, GroundLevel::Paint, z}).Painted(Palette::RoadDash);
        }
    }
    road.Add(slab({0.12f, length})).At({width / 2 - 0.3f, GroundLevel::Paint, 0}).MirroredX().Painted(LinePaint);
    road.Add(slab({width, length})).At({0, GroundLevel::Asphalt, 0}).Painted(Palette::Road).Matt();
    return road;
}

Model ZebraCrossing(float roadWidth) {
    constexpr float Step = 0.9f;
    // Taking 0.6 off first keeps the stripes clear of the edge lines of a road of the same width.
    // A width of 7 gives seven stripes, centred from -2.7 to 2.7.
    const int stripes = static_cast<int>((roadWidth - 0.6f) / Step);
    Model crossing;
    crossing.Add(slab({0.5f, 2.6f}, 0.07f))
        .At({rowStart(stripes, Step), GroundLevel::Paint, 0})
        .Repeated(stripes, {Step, 0, 0})
        .Painted(Palette::White);
    return crossing;
}

Model Pavement(float length, float width) {
    constexpr float Margin = 0.22f;
    constexpr float Thickness = 0.2f;
    constexpr Color WornFlag = Color::Hex(0xE9D2B4);
    const int flags = std::max(1, static_cast<int>(length / 1.3f));
    // The flags stretch to fill the length exactly: 10 gives seven flags with a step of 1.37.
    const float step = (length - 2 * Margin) / static_cast<float>(flags);
    Model pavement;
    for (int i = 0; i < flags; ++i) {
        pavement.Add(slab({width - 2 * Margin, step - 0.08f}))
            .At({0, GroundLevel::Pavement, rowStart(flags, step) + step * static_cast<float>(i)})
            .Painted(Scatter(i) < 0.35f ? WornFlag : Palette::Pavement);
    }
    // The kerb's top is 0.012 below the flags, so it shows in the 0.08 joints and along the margin
    // without flickering through them.
    pavement.Add(RoundedBox({width, Thickness, length}, 0.05f, 0.45f))
        .At({0, GroundLevel::Pavement - 0.012f - Thickness / 2, 0})
        .Painted(Palette::Kerb);
    return pavement;
}

Model Kerb(float length) {
    const int stones = std::max(1, static_cast<int>(length / 1.2f));
    // Stones stretch to fit, with 0.05 left open between them: a length of 5 gives four with a
    // step of 1.25.
    const float step = length / static_cast<float>(stones);
    const Outline section{{-0.2f, -0.07f}, {0.2f, -0.07f},  {0.2f, 0.12f},
                          {0.13f, 0.19f},  {-0.13f, 0.19f}, {-0.2f, 0.12f}};
    Model kerb;
    kerb.Add(Extrusion(section, step - 0.05f))
        .At({0, 0, rowStart(stones, step)})
        .Repeated(stones, {0, 0, step})
        .Painted(Palette::Kerb);
    return kerb;
}

Model TiledFloor(int columns, int rows, float tileSize, const TileColors& colors) {
    Model floor;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Tiles are 0.06 short of their step, and the grout slab below shows through the
            // joints.
            floor.Add(slab(Vec2(tileSize - 0.06f), 0.1f))
                .At({rowStart(columns, tileSize) + tileSize * static_cast<float>(column), GroundLevel::Tiles,
                     rowStart(rows, tileSize) + tileSize * static_cast<float>(row)})
                .Painted((column + row) % 2 == 0 ? colors.Dark : colors.Light);
        }
    }
    // Grout shares its level with painted lines, so the two must not overlap. It reaches 0.15 past
    // the tiles' grid on each side.
    floor.Add(slab(Vec2(columns, rows) * tileSize + 0.3f, 0.35f)).At({0, GroundLevel::Paint, 0}).Painted(colors.Grout);
    return floor;
}

Model Lawn(Vec2 size) {
    constexpr float Rim = 0.25f;
    constexpr float Thickness = 0.2f;
    // The 0.48 keeps the corner under half the shorter side. The grass takes off Rim to keep an
    // even border, so that side must be longer than 0.53 for its radius to stay above 0.
    const float corner = std::min(1.2f, std::min(size.x, size.y) * 0.48f);
    Model lawn;
    lawn.Add(slab(size - 2 * Rim, corner - Rim)).At({0, GroundLevel::Pavement, 0}).Painted(Palette::Grass).Matt();
    lawn.Add(RoundedBox({size.x, Thickness, size.y}, 0.05f, corner))
        .At({0, GroundLevel::Pavement - 0.012f - Thickness / 2, 0})
        .Painted(Palette::Kerb);
    return lawn;
}

Model RoadArrow() {
    const Outline outline{{-0.17f, -0.9f}, {0.17f, -0.9f}, {0.17f, 0.2f}, {0.5f, 0.2f},
                          {0, 0.9f},       {-0.5f, 0.2f},  {-0.17f, 0.2f}};
    Model arrow;
    arrow.Add(FlatPolygon(outline)).At({0, GroundLevel::Paint, 0}).Painted(Palette::White);
    return arrow;
}

Model ParkingBays(int count, Vec2 baySize) {
    Model bays;
    bays.Add(slab({0.14f, baySize.y}))
        .At({rowStart(count + 1, baySize.x), GroundLevel::Paint, 0})
        .Repeated(count + 1, {baySize.x, 0, 0})
        .Painted(Palette::White);
    return bays;
}

} // namespace Pellbrook::Content::Props
