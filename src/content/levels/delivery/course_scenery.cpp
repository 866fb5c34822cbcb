/*
 * Models the still parts of a course from its layout, in the course's own space. Flat surfaces and
 * markings are added to `Scenery::Ground`, while walls, obstacles, houses and lamps are placed one
 * by one with a footprint, and trees are planted. The model helpers build around the origin,
 * standing on y = 0, and `addBoundary` and `addBlock` move the result to the middle of its
 * rectangle. Nothing here collides: `BuildCourse` makes boxes from the same rectangles, so a model
 * should fill its area.
 */
#include "content/levels/delivery/course_scenery.h"

#include "content/models/props/houses.h"
#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content {
namespace {

using namespace Props;
using Wall = CourseLayout::Wall;
using Obstacle = CourseLayout::Obstacle;

/// Enough ground round the course that no view reaches its edge.
constexpr float GroundReach = 160;
// Slightly above `BarrierHeight`, the height of the collider inside the hedge.
constexpr float HedgeHeight = 1.5f;
constexpr float HedgeBehindFence = 0.6f;
constexpr float ContainerLength = 6;
const Vec3 ContainerSize{2.4f, 2.6f, ContainerLength};
constexpr std::array ContainerPaint{Palette::Blue, Palette::Red, Palette::Teal, Palette::Orange};
// Width across x, then length along z, the way the tanker parks.
const Vec2 BaySize{3.6f, 8.4f};

// A square counts as running along z. The hedge at x -7.2 to -6.2 and z -10 to 90 is 1 by 100, so
// it does too.
bool runsAlongZ(const Rect& area) {
    return area.Size().y >= area.Size().x;
}

Vec3 middleOf(const Rect& area, float height = 0) {
    return {area.Center().x, height, area.Center().y};
}

Model hedgeRow(float length) {
    return Hedge(length, HedgeHeight);
}

Model brickWall(Vec2 size) {
    Model wall;
    wall.Add(RoundedBox({size.x, BarrierHeight, size.y}, 0.05f))
        .At({0, BarrierHeight / 2, 0})
        .Painted(Palette::WallPeach);
    // The coping overhangs the wall by 0.06 on each side and spans 1.38 to 1.52 in height, sinking
    // 0.02 into the wall so that no gap shows.
    wall.Add(RoundedBox({size.x + 0.12f, 0.14f, size.y + 0.12f}, 0.05f))
        .At({0, BarrierHeight + 0.05f, 0})
        .Painted(Palette::Cream);
    return wall;
}

// Modelled lengthwise along z, unlike the hedge and the fence, which lie along x; `addBoundary`
// turns it accordingly.
Model container(Color paint) {
    Model box;
    box.Add(RoundedBox(ContainerSize, 0.06f)).At({0, ContainerSize.y / 2, 0}).Painted(paint).Shaded(0.3f);
    box.Add(RoundedBox({ContainerSize.x + 0.04f, 0.12f, 0.08f}, 0.02f))
        .At({0, 0.5f, -ContainerLength / 2 + 0.4f})
        .Repeated(5, {0, 0.4f, 0})
        .Painted(Palette::Lighter(paint, 0.3f));
    // Five ribs from z = -2.1 to 2.1, evenly about the middle, standing 0.05 out of the +x side.
    box.Add(RoundedBox({0.1f, ContainerSize.y - 0.3f, 0.1f}, 0.03f))
        .At({ContainerSize.x / 2, ContainerSize.y / 2, -ContainerLength / 2 + 0.9f})
        .Repeated(5, {0, 0, 1.05f})
        .Painted(Palette::Lighter(paint, 0.2f));
    return box;
}

/// A slatted wooden crate standing on the origin.
Model crate(Vec3 size) {
    constexpr float Slat = 0.05f;
    Model box;
    box.Add(RoundedBox(size, 0.03f)).At({0, size.y / 2, 0}).Painted(Palette::Wood);
    // The two bands lie 0.1 from the bottom and 0.1 from the top, whatever the crate's height.
    box.Add(RoundedBox({size.x + Slat, 0.12f, size.z + Slat}, 0.02f))
        .At({0, 0.1f, 0})
        .Repeated(2, {0, size.y - 0.2f, 0})
        .Painted(Palette::Darker(Palette::Wood, 0.25f));
    box.Add(RoundedBox({0.1f, size.y + 0.02f, size.z + Slat}, 0.02f))
        .At({-size.x / 2 + 0.08f, size.y / 2, 0})
        .Repeated(2, {size.x - 0.16f, 0, 0})
        .Painted(Palette::Darker(Palette::Wood, 0.25f));
    return box;
}

// Fits whole crates of about 1.1 m to the area, at least one each way, then stretches the step to
// fill it. An area of 2.8 by 4 gets 2 by 3 stacks, with steps of 1.4 and 1.33.
Model crates(Vec2 size) {
    Model stack;
    const int across = std::max(1, static_cast<int>(size.x / 1.1f));
    const int along = std::max(1, static_cast<int>(size.y / 1.1f));
    const float stepX = size.x / static_cast<float>(across);
    const float stepZ = size.y / static_cast<float>(along);
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            const int seed = i * 7 + j * 13;
            // The number of crates in this stack, one or two.
            const float height = Scatter(seed) > 0.5f ? 2 : 1;
            const Vec3 at{(static_cast<float>(i) + 0.5f) * stepX - size.x / 2, 0,
                          (static_cast<float>(j) + 0.5f) * stepZ - size.y / 2};
            for (int level = 0; level < static_cast<int>(height); ++level) {
                // Each crate is 0.08 smaller than its cell, which leaves room for a turn of up to
                // 3 degrees either way. Levels are 0.72 apart for crates 0.7 high, so their faces
                // never coincide.
                stack.Add(crate({stepX - 0.08f, 0.7f, stepZ - 0.08f}))
                    .Turned({0, 6 * (Scatter(seed + level) - 0.5f), 0})
                    .At(at + Vec3(0, 0.72f * static_cast<float>(level), 0));
            }
        }
    }
    return stack;
}

// Sets barrier boards end to end along the middle of the longer side; the shorter side has no
// effect on them. A length of 4.4 gives 2 boards, at -1.1 and 1.1.
Model roadworks(Vec2 size) {
    Model works;
    const bool alongZ = size.y > size.x;
    const float length = alongZ ? size.y : size.x;
    const int boards = std::max(1, static_cast<int>(length / 1.6f));
    for (int i = 0; i < boards; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) * length / static_cast<float>(boards) - length / 2;
        Model board;
        board.Add(RoundedBox({1.5f, 0.32f, 0.06f}, 0.03f)).At({0, 0.95f, 0}).Painted(Palette::Red);
        board.Add(RoundedBox({0.3f, 0.33f, 0.07f}, 0.02f))
            .At({-0.4f, 0.95f, 0})
            .Repeated(2, {0.8f, 0, 0})
            .Painted(Palette::White);
        board.Add(RoundedBox({0.08f, 1.0f, 0.08f}, 0.02f))
            .At({-0.62f, 0.5f, 0})
            .Repeated(2, {1.24f, 0, 0})
            .Painted(Palette::Yellow);
        board.Add(RoundedBox({0.3f, 0.08f, 0.5f}, 0.03f))
            .At({-0.62f, 0.04f, 0})
            .Repeated(2, {1.24f, 0, 0})
            .Painted(Palette::Slate);
        // The board is built afresh in each pass, so it can be moved from here. It is modelled
        // along x and needs a quarter turn for an area along z.
        works.Add(std::move(board))
            .Turned({0, alongZ ? 90.0f : 0.0f, 0})
            .At(alongZ ? Vec3(0, 0, along) : Vec3(along, 0, 0));
    }
    // With an even number of boards the middle is a gap, and the cone stands in it.
    works.Add(TrafficCone()).At({0, 0, 0});
    return works;
}

// Uses the same fitting as `crates`, with cells of about 0.85 m: an area of 1.8 by 3 holds 2 by 3.
Model barrels(Vec2 size) {
    Model group;
    const std::array paints{Palette::Blue, Palette::Red, Palette::Yellow, Palette::Green};
    const int across = std::max(1, static_cast<int>(size.x / 0.85f));
    const int along = std::max(1, static_cast<int>(size.y / 0.85f));
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            const int seed = i * 5 + j * 11;
            const Vec3 at{(static_cast<float>(i) + 0.5f) * size.x / static_cast<float>(across) - size.x / 2, 0,
                          (static_cast<float>(j) + 0.5f) * size.y / static_cast<float>(along) - size.y / 2};
            if (Scatter(seed) < 0.25f) {
                // Two tyres or more: a scatter of 0.5 adds `int(1.5)`, making three.
                group.Add(TyreStack(2 + static_cast<int>(Scatter(seed + 1) * 3))).At(at);
            } else {
                // The seed is never negative, so the cast keeps its value. For i = 1 and j = 1 it
                // is 16, and 16 % 4 picks blue.
                group.Add(OilDrum(paints[static_cast<std::size_t>(seed) % paints.size()])).At(at);
            }
        }
    }
    return group;
}

Model island(Vec2 size) {
    Model planted;
    planted.Add(Lawn(size));
    const float shortSide = std::min(size.x, size.y);
    planted.Add(FlowerPatch(size * 0.3f, 9, Palette::Blossom)).At({0, GroundLevel::Pavement, 0});
    // `side` multiplies both x and z, so the two bushes stand in opposite quarters. On the 7 by 16
    // island they are at (-1.75, -4) and (1.75, 4), and their size is capped at 0.9.
    for (const float side : {-1.0f, 1.0f}) {
        planted.Add(Bush(std::min(0.9f, shortSide * 0.22f), Palette::LeafDark))
            .At({side * size.x * 0.25f, GroundLevel::Pavement, side * size.y * 0.25f});
    }
    return planted;
}

/// The way from a wall's middle out of the course, whose middle is at x = 0.
Vec3 outwardsOf(const Rect& area, bool alongZ) {
    // Zero counts as negative. For a wall across the course the sign of z decides, which suits the
    // end walls at -10.5 and 90.5; any wall at a positive z is taken to face the far end.
    const auto sign = [](float value) { return value > 0 ? 1.0f : -1.0f; };
    return alongZ ? Vec3(sign(area.Center().x), 0, 0) : Vec3(0, 0, sign(area.Center().y));
}

// `index` serves only to vary the container colours from wall to wall.
void addBoundary(Scenery& scenery, const CourseLayout::Boundary& boundary, int index) {
    const Rect& area = boundary.Area;
    const bool alongZ = runsAlongZ(area);
    const float length = alongZ ? area.Size().y : area.Size().x;
    const float yaw = alongZ ? 90 : 0;
    switch (boundary.Look) {
    case Wall::Hedge:
        // The footprint is given in the model's own axes, length first, and is not swapped when
        // the yaw is 90.
        scenery.Place(hedgeRow(length), middleOf(area), yaw, {length, 1.2f});
        break;
    case Wall::Fence:
        // A fence alone would let the eye through to nothing: a hedge grows behind it.
        scenery.Place(PicketFence(length), middleOf(area), yaw, {length, 0.3f});
        scenery.Place(hedgeRow(length), middleOf(area) + HedgeBehindFence * outwardsOf(area, alongZ), yaw,
                      {length, 1.2f});
        break;
    case Wall::Brick:
        // Built from the area's own x and z sizes, so it must not be turned.
        scenery.Place(brickWall(area.Size()), middleOf(area), 0, area.Size());
        break;
    case Wall::Containers: {
        // Allows 0.2 between containers and spreads the remainder: a wall of 100 holds 16, set
        // 6.25 apart.
        const int count = std::max(1, static_cast<int>(length / (ContainerLength + 0.2f)));
        for (int i = 0; i < count; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count) - length / 2;
            const Vec3 at = middleOf(area) + (alongZ ? Vec3(0, 0, along) : Vec3(along, 0, 0));
            // Starting from the wall's index gives consecutive walls a different first colour.
            scenery.Place(container(ContainerPaint[static_cast<std::size_t>(index + i) % ContainerPaint.size()]), at,
                          alongZ ? 0 : 90, {ContainerSize.x, ContainerLength});
        }
        break;
    }
    }
}

// No yaw is needed for any look, as each builder takes the area's x and z sizes and orients
// itself.
void addBlock(Scenery& scenery, const CourseLayout::Block& block) {
    const Vec2 size = block.Area.Size();
    switch (block.Look) {
    case Obstacle::Island:
        scenery.Place(island(size), middleOf(block.Area), 0, size);
        break;
    case Obstacle::Crates:
        scenery.Place(crates(size), middleOf(block.Area), 0, size);
        break;
    case Obstacle::Barrels:
        scenery.Place(barrels(size), middleOf(block.Area), 0, size);
        break;
    case Obstacle::Roadworks:
        scenery.Place(roadworks(size), middleOf(block.Area), 0, size);
        break;
    }
}

void addRoad(Scenery& scenery, const Rect& area) {
    scenery.Ground.Add(Surface(area, GroundLevel::Asphalt, Palette::Road, 0.4f));
    const bool alongZ = runsAlongZ(area);
    const float length = alongZ ? area.Size().y : area.Size().x;
    for (const float side : {-1.0f, 1.0f}) {
        // Kerbs run 0.2 outside the asphalt: a road from -5 to 5 has them at x = -5.2 and 5.2.
        const Vec3 edge = alongZ ? Vec3(area.Center().x + side * (area.Size().x / 2 + 0.2f), 0, area.Center().y)
                                 : Vec3(area.Center().x, 0, area.Center().y + side * (area.Size().y / 2 + 0.2f));
        scenery.Ground.Add(Kerb(length)).Turned({0, alongZ ? 0.0f : 90.0f, 0}).At(edge);
    }
}

/// A paved lot with a lane marked down its length.
void addYard(Scenery& scenery, const Rect& area) {
    constexpr float DashStep = 3;
    constexpr float Inset = 0.9f;
    // Raised 6 mm above road level, so that a yard and a road that overlap do not lie in the same
    // plane.
    scenery.Ground.Add(Surface(area, GroundLevel::Asphalt + 0.006f, Palette::Lot, 0.6f));
    for (const float side : {-1.0f, 1.0f}) {
        // Lines and dashes run along z whatever the yard's shape. For a yard from -12.6 to 12.6
        // the yellow lines are at x = -11.7 and 11.7.
        const float x = area.Center().x + side * (area.Size().x / 2 - Inset);
        scenery.Ground.Add(RoundedBox({0.16f, 0.01f, area.Size().y - 2 * Inset}, 0.004f))
            .At({x, GroundLevel::Paint, area.Center().y})
            .Painted(Palette::Yellow);
    }
    // Dashes of 1.5 m keep at least 3 m between their centres and the yard's ends; a yard 6 m long
    // or shorter gets none.
    for (float z = area.Min.y + DashStep; z < area.Max.y - DashStep; z += DashStep) {
        scenery.Ground.Add(RoundedBox({0.16f, 0.01f, DashStep / 2}, 0.004f))
            .At({area.Center().x, GroundLevel::Paint, z})
            .Painted(Palette::White);
    }
}

void addGoalBay(Scenery& scenery, Vec2 goal) {
    const Vec3 at{goal.x, 0, goal.y};
    scenery.Ground.Add(Surface({-BaySize / 2.0f, BaySize / 2.0f}, GroundLevel::Paint + 0.004f, Palette::Lot, 0.3f))
        .At(at);
    scenery.Ground.Add(ParkingBays(1, BaySize)).At(at);
    // The stop line lies across the +z end, in front of the parked tanker: for a goal at z = 76 it
    // is at 80.2.
    scenery.Ground.Add(RoundedBox({BaySize.x, 0.02f, 0.3f}, 0.01f))
        .At(at + Vec3(0, GroundLevel::Paint, BaySize.y / 2))
        .Painted(Palette::Yellow);
}

} // namespace

Props::Scenery CourseScenery(const CourseLayout& layout) {
    Scenery scenery;
    scenery.Ground.Add(Surface({Vec2(-GroundReach), Vec2(GroundReach)}, GroundLevel::Grass, layout.Ground));
    for (const Rect& yard : layout.Yards) {
        addYard(scenery, yard);
    }
    for (const Rect& road : layout.Roads) {
        addRoad(scenery, road);
    }
    addGoalBay(scenery, layout.Goal);
    for (std::size_t index = 0; index < layout.Boundaries.size(); ++index) {
        addBoundary(scenery, layout.Boundaries[index], static_cast<int>(index));
    }
    for (const CourseLayout::Block& block : layout.Blocks) {
        addBlock(scenery, block);
    }
    for (const CourseLayout::Building& building : layout.Buildings) {
        // Fetched first because the footprint needs the style's width as well as the model.
        const HouseStyle style = HouseAt(building.Number);
        scenery.Place(House(style), {building.Place.x, 0, building.Place.y}, building.Yaw, {style.Width, HouseDepth});
    }
    for (const Vec2& lamp : layout.Lamps) {
        // Turned towards the middle of the course at x = 0, from either side.
        scenery.Place(StreetLamp(), {lamp.x, 0, lamp.y}, lamp.x < 0 ? 90 : -90, {0.4f, 0.4f});
    }
    for (const CourseLayout::Planting& tree : layout.Trees) {
        // The size is seeded by the tree's place, not by its index, so that a tree keeps its size
        // when `CourseOf` has taken others out of the list.
        scenery.Plant(Tree(tree.Kind), {tree.Place.x, 0, tree.Place.y},
                      0.9f + 0.3f * Scatter(static_cast<int>(tree.Place.x * 31 + tree.Place.y * 17)));
    }
    return scenery;
}

} // namespace Pellbrook::Content
