/*
 * Builds the surroundings in world space, from the houses and park across the streets out to hills
 * and clouds. Near things are placed by hand or from the street layout, while the far ones are
 * spread in rows or rings by loops. Variation comes from Scatter, called with a running number and
 * an offset so that one item's width, height and so on draw on different numbers. There is no
 * other source of chance here, so the loops need no stored state.
 */
#include "content/station/models/town.h"

#include "content/models/props/houses.h"
#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/station/streets.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr float ParkEdge = Layout::MainRoad.GreatestX() + Layout::PavementWidth;
// The line on which the back street's terrace stands, 3.2 behind the outer edge of the pavement.
// The upper town and the trees' limit are measured from it too.
constexpr float BackHousesX = Layout::BackStreet.LeastX() - Layout::PavementWidth - 3.2f;

// Angle 0 points to +Z and 90 to +X, the same sense as a yaw. An object can thus take one angle
// for both its place and its turn.
Vec3 onRing(float degrees, float radius, float y = 0) {
    return {radius * std::sin(Radians(degrees)), y, radius * std::cos(Radians(degrees))};
}

// Looks at x alone, since both streets run along z. It therefore also holds far beyond the ends of
// the roads.
bool isOnAStreet(Vec3 point) {
    constexpr float Verge = 8;
    return std::abs(point.x - Layout::MainRoad.CenterX) < Verge ||
           std::abs(point.x - Layout::BackStreet.CenterX) < Verge;
}

void addPond(Scenery& park, Vec3 center) {
    park.Ground.Add(FlatPolygon(Ellipse({2.3f, 3.6f}))).At(center).Painted({Color::Hex(0x6FCBF5), 0.6f, 0.25f, 0});
    park.Ground.Add(FlatPolygon(Ellipse({2.7f, 4})))
        .At(center + Axis::Up * GroundLevel::Asphalt)
        .Painted(Palette::Pavement);
}

Model cloud(int seed) {
    struct Puff {
        Vec2 Center;
        float Radius;
    };
    static const Puff Puffs[] = {{{0, 0.32f}, 1},
                                 {{1.1f, 0.05f}, 0.75f},
                                 {{-1.1f, 0}, 0.68f},
                                 {{1.9f, -0.12f}, 0.45f},
                                 {{-1.8f, -0.14f}, 0.42f}};
    // Static, because std::max takes it by reference, and the lambda below, which captures
    // nothing, could not use an ordinary local that way.
    static constexpr float Base = -0.36f;
    Model puffs;
    for (const Puff& puff : Puffs) {
        // Each puff takes the next number, so a cloud uses seed + 1 to seed + 5. Clouds() passes
        // multiples of five, which keeps neighbouring clouds from sharing a number.
        const float radius = puff.Radius * (0.85f + 0.3f * Scatter(++seed));
        puffs.Add(Polygon(Circle(radius, 18))).At({puff.Center * Vec2(1, 0.9f), 0}).Scaled({1, 0.85f, 1});
    }
    Model cloud;
    // Works on the gathered puffs, so heights are those of the whole cloud. Points below Base are
    // lifted to it, which gives the flat underside. The tint must come after that: a point at -0.8
    // moves to -0.36 and gets the pure blue, while one at 0.09 gets half blue and half white.
    cloud.Add(std::move(puffs)).Retouched([](Vertex& vertex) {
        vertex.Position.y = std::max(vertex.Position.y, Base);
        vertex.Tint = Lerp(Color::Hex(0xDDEEFF), Colors::White, (vertex.Position.y - Base) / 0.9f);
    });
    return cloud;
}

} // namespace

Scenery BackStreetHouses() {
    Scenery district;
    district.Add(Terrace(12, 0), {BackHousesX, 0, -21.2f}, 90);
    return district;
}

Scenery UpperTown() {
    constexpr std::array Walls{Palette::WallSky, Palette::WallPeach, Palette::Cream, Palette::WallRose,
                               Palette::WallLemon};
    constexpr int Blocks = 20;
    Scenery district;
    district.Add(Terrace(9, 20, 3), {BackHousesX - 11.5f, 0, -25}, 90);
    for (int i = 0; i < Blocks; ++i) {
        // Even and odd blocks go to two rows 14 apart. Each step moves 5.4 along z, so neighbours
        // in a row are 10.8 apart, which has to stay more than a block's width of 7 plus its
        // scatter. Block 7, for example, stands in the second row at z -19.8 with a cream wall.
        const Vec3 size(7 + 2 * Scatter(i), 7 + 6 * Scatter(i + Blocks), 6);
        const int row = i % 2;
        const Vec3 place(BackHousesX - 24 - 14 * static_cast<float>(row), 0, 18 - 5.4f * static_cast<float>(i));
        district.Solid.Add(DistantBlock(size, Walls[static_cast<std::size_t>(i) % Walls.size()]))
            .At(place)
            .Turned({0, 90, 0});
        district.Solid.Add(DistantTree(i % 3 == 0 ? TreeKind::Pine : TreeKind::Oak))
            .At(place + Vec3(5, 0, 5))
            .Scaled(1.7f);
    }
    return district;
}

Scenery Park() {
    Scenery park;
    // Each hedge is 13 long, which leaves openings from z -12.5 to -10.5 and from 2.5 to 7.5.
    // These are fixed, while the path and its two bushes follow CrossingZ, so moving the crossing
    // means checking the hedges.
    for (const float z : {-19.0f, -4.0f, 14.0f}) {
        park.Solid.Add(Hedge(13, 0.95f)).Turned({0, 90, 0}).At({ParkEdge + 0.8f, 0, z});
    }
    park.Plant(Tree(TreeKind::Blossom), {19.5f, 0, -16.5f}, 1.05f);
    park.Plant(Tree(TreeKind::Round), {18.2f, 0, -1.5f}, 0.85f);
    park.Plant(Tree(TreeKind::Pine), {26, 0, -10}, 1.15f);
    park.Plant(Tree(TreeKind::Apple), {20, 0, -27}, 1.1f);
    park.Plant(Tree(TreeKind::Blossom), {18.4f, 0, 15}, 0.85f);
    park.Plant(Tree(TreeKind::Autumn), {27, 0, 3}, 1);
    park.Plant(Tree(TreeKind::Oak), {25, 0, 22}, 1.1f);
    park.Place(Bench(), {18.4f, 0, 7.2f}, 180, {1.4f, 0.3f});
    for (const float z : {Layout::CrossingZ - 1.6f, Layout::CrossingZ + 1.9f}) {
        park.Solid.Add(FloweringBush(0.6f, Palette::Pink)).At({ParkEdge + 0.9f, 0, z});
    }
    park.Ground.Add(FlowerPatch({2.2f, 5}, 36, Palette::Yellow)).At({19.4f, GroundLevel::Grass, 11});
    park.Ground.Add(FlowerPatch({2, 4}, 24, Palette::Pink)).At({19.4f, GroundLevel::Grass, 0});
    // Starts 0.5 inside the pavement, so that no strip of grass shows where they meet.
    park.Ground.Add(Surface({{ParkEdge - 0.5f, Layout::CrossingZ - 0.8f}, {31, Layout::CrossingZ + 1}},
                            GroundLevel::Asphalt, Palette::Pavement));
    park.Ground.Add(FlowerPatch({2, 3.5f}, 24, Palette::Yellow)).At({19, GroundLevel::Grass, -21});
    park.Solid.Add(Bush(0.8f, Palette::LeafDark)).At({22.6f, 0, -13});
    park.Solid.Add(FloweringBush(0.6f, Palette::White)).At({21.6f, 0, -12.7f});
    park.Place(ParasolTable(Palette::Red), {24, 0, -22}, 30, Vec2(0.6f));
    park.Place(ParasolTable(Palette::Blue), {23.5f, 0, 9.5f}, -20, Vec2(0.6f));
    addPond(park, {22, GroundLevel::Paint, -8});
    return park;
}

Scenery ParkHouses() {
    Scenery district;
    district.Add(Terrace(10, 9), {37, 0, -10}, -90);
    district.Place(House({HouseKind::Tower, 5, 2, Palette::Cream, Palette::RoofBlue}), {50, 0, -13}, -80, Vec2(5));
    district.Solid.Add(PicketFence(30)).Turned({0, 90, 0}).At({31.5f, 0, -12});
    return district;
}

Scenery Neighbours(int side) {
    // A negative side means the row beyond the lot's lower z edge, facing +Z; zero counts as
    // positive and gives the opposite row, turned by 180. Both rows face the lot.
    const float z = side < 0 ? Layout::Lot.Min.y - 10 : Layout::Lot.Max.y + 10;
    Scenery district;
    district.Add(Terrace(4, side < 0 ? 34 : 43), {-10.3f, 0, z}, side < 0 ? 0 : 180);
    return district;
}

Scenery Countryside() {
    constexpr int Hills = 22;
    constexpr int Trees = 90;
    constexpr std::array Kinds{TreeKind::Oak, TreeKind::Pine, TreeKind::Round, TreeKind::Poplar};
    // A hill of radius 1 and height 1, so that the scale in the loop is directly its radius and
    // height in world units. It is placed at y -0.5 to sink the rim into the ground.
    const Shape mound = Lathe({{1, 0}, {0.8f, 0.36f}, {0.55f, 0.72f}, {0.28f, 0.93f}, {0, 1}}, 80, 32);
    Scenery land;
    for (int i = 0; i < Hills; ++i) {
        const bool isFar = i % 2 == 0;
        const float radius = 30 + 8 * Scatter(i);
        land.Ground.Add(mound)
            .At(onRing(360 * static_cast<float>(i) / Hills, isFar ? 150 : 128, -0.5f))
            .Scaled({radius, (isFar ? 12 : 7) + 5 * Scatter(i + Hills), radius})
            .Painted({isFar ? Color::Hex(0x3FA98C) : Color::Hex(0x5FC24E), 0, 0, 0.2f});
    }
    for (int i = 0; i < Trees; ++i) {
        // Trees stand 4 degrees apart at a scattered distance. Those on a street, or behind the
        // back street's houses, are skipped and not moved elsewhere, so fewer than 90 may remain.
        const Vec3 place = onRing(360 * static_cast<float>(i) / Trees, 52 + 30 * Scatter(i));
        if (!isOnAStreet(place) && place.x > BackHousesX + 4) {
            land.Ground.Add(DistantTree(Kinds[static_cast<std::size_t>(i) % Kinds.size()]))
                .At(place)
                .Scaled(1.2f + 0.6f * Scatter(i + Trees));
        }
    }
    return land;
}

Model Clouds() {
    constexpr int Count = 20;
    constexpr float Distance = 165;
    Model clouds;
    for (int i = 0; i < Count; ++i) {
        // Clouds are 18 degrees apart, and the scatter adds at most 0.4 of a step for values up to
        // 1, so they keep their order round the sky. The same bearing sets the turn, which keeps
        // the flat shapes square to the centre.
        const float bearing = 360 * (static_cast<float>(i) + 0.4f * Scatter(i)) / Count;
        const float height = (i % 2 == 0 ? 24 : 38) + 8 * Scatter(i + Count);
        clouds.Add(cloud(i * 5))
            .Scaled(3.6f + 2 * Scatter(i * 3))
            .Turned({0, bearing, 0})
            .At(onRing(bearing, Distance, height));
    }
    return clouds;
}

} // namespace Pellbrook::Content::Station
