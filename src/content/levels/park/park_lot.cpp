/*
 * Models the scenery of the parking level: the lot with its surroundings, the props of one stage,
 * and the small pieces that the level shows repeatedly, namely the coin, the bay and the start
 * ring. Everything is laid out around the origin, and the level moves it into place. Flat pieces
 * are kept apart by small differences in height, while the sizes of the asphalt steer nearly all
 * of the lot's layout. Colliders are not made here, so a change to an obstacle's look does not
 * change what a car hits.
 */
#include "content/levels/park/park_lot.h"

#include "content/models/props/houses.h"
#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Park {
namespace {

using namespace Props;

constexpr float KerbWidth = 0.3f;
constexpr float LineWidth = 0.16f;
const Vec2 BaySize{3.4f, 5.6f};
constexpr float BayPlateSide = 2.5f;

// A `Vec2` here is a point on the ground, its y being z. The box is long in z, hence the angle
// from z towards x: a line from (0, 0) to (3, 0) is 3 m long, centred at x 1.5 and turned by 90
// degrees.
Model paintedLine(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    const float yaw = glm::degrees(std::atan2(along.x, along.y));
    Model line;
    line.Add(Box({LineWidth, 0.01f, length}))
        .At({(from.x + to.x) / 2, GroundLevel::Paint, (from.y + to.y) / 2})
        .Turned({0, yaw, 0})
        .Painted(Palette::White)
        .Matt();
    return line;
}

/// Parked-car bays along both long sides, for a lot that is in use.
void addSideBays(Scenery& lot) {
    constexpr int Count = 6;
    const float halfX = AsphaltSize.x / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // Six bays need seven lines, hence `<=`. They are 3.4 m apart and start 6 m from the near
        // edge, so the row covers 20.4 m.
        for (int i = 0; i <= Count; ++i) {
            const float z = -AsphaltSize.y / 2 + 6 + static_cast<float>(i) * BaySize.x;
            lot.Ground.Add(paintedLine({side * halfX, z}, {side * (halfX - 2.6f), z}));
        }
    }
}

// The kerbs are centred half their width outside the asphalt, so they take no room from it. A kerb
// runs along z, and the two at the ends are turned.
void addKerbs(Scenery& lot) {
    const float halfX = AsphaltSize.x / 2 + KerbWidth / 2;
    const float halfZ = AsphaltSize.y / 2 + KerbWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        lot.Solid.Add(Kerb(AsphaltSize.y)).At({side * halfX, 0, 0});
        lot.Solid.Add(Kerb(AsphaltSize.x)).At({0, 0, side * halfZ}).Turned({0, 90, 0});
    }
}

void addGreenery(Scenery& lot) {
    const float edgeX = AsphaltSize.x / 2 + 2.2f;
    const float farZ = AsphaltSize.y / 2 + 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // Unlike a kerb, a hedge runs along x, so here it is the side ones that are turned.
        lot.Solid.Add(Hedge(AsphaltSize.y - 4, 1.1f)).At({side * edgeX, 0, 0}).Turned({0, 90, 0});
        for (int i = 0; i < 5; ++i) {
            // Trees stand 9.5 m apart from 4 m inside the near edge, and each lamp comes 4.5 m
            // after its tree, roughly midway to the next.
            const float z = -AsphaltSize.y / 2 + 4 + static_cast<float>(i) * 9.5f;
            const auto kind = i % 2 == 0 ? TreeKind::Round : TreeKind::Oak;
            lot.Plant(Tree(kind), {side * (edgeX + 2.4f), 0, z}, 1.2f + 0.2f * Scatter(i));
            lot.Place(StreetLamp(), {side * (edgeX - 1.3f), 0, z + 4.5f}, side * -90, {0.5f, 0.5f});
        }
    }
    lot.Solid.Add(Hedge(AsphaltSize.x - 8, 1.1f)).At({0, 0, farZ});
    for (int i = 0; i < 4; ++i) {
        lot.Place(Bench(), {-9.0f + static_cast<float>(i) * 6, 0, farZ - 1.2f}, 180, {1.6f, 0.6f});
    }
}

void addTown(Scenery& lot) {
    const float farZ = AsphaltSize.y / 2 + 9;
    lot.Add(Terrace(6, 3, 3), {0, 0, farZ}, 180);
    lot.Ground.Add(Road(70, 7)).At({0, GroundLevel::Asphalt, farZ - 4.2f}).Turned({0, 90, 0});
    lot.Ground.Add(Surface({{-60, -60}, {60, 70}}, GroundLevel::Grass, Palette::Grass));
    // Reaches beneath the whole lot, so it lies 12 mm lower than the asphalt; at the same height
    // the two surfaces would flicker.
    lot.Ground.Add(
        Surface({{-AsphaltSize.x / 2 - 5, -AsphaltSize.y / 2 - 4}, {AsphaltSize.x / 2 + 5, AsphaltSize.y / 2 + 3}},
                GroundLevel::Asphalt - 0.012f, Palette::Pavement));
    for (int i = 0; i < 8; ++i) {
        const float x = -32 + static_cast<float>(i) * 9;
        // The offset of 20 keeps these arguments to `Scatter` apart from the 0 to 4 used for the
        // trees beside the lot.
        lot.Plant(Tree(i % 3 == 0 ? TreeKind::Pine : TreeKind::Poplar), {x, 0, farZ + 10 + 3 * Scatter(i + 20)}, 1.4f);
    }
}

/// Markings and street furniture inside the lot, clear of every stage's routes.
void addMarkings(Scenery& lot) {
    for (const float x : {-10.5f, 10.5f}) {
        for (const float z : {-12.0f, 2.0f, 15.0f}) {
            lot.Ground.Add(RoadArrow()).At({x, GroundLevel::Paint, z});
        }
    }
    lot.Ground.Add(ZebraCrossing(AsphaltSize.x)).At({0, GroundLevel::Paint, -AsphaltSize.y / 2 + 3});
    for (const float side : {-1.0f, 1.0f}) {
        lot.Place(LitterBin(Palette::Teal), {side * 14.2f, 0, 9}, 0, {0.6f, 0.6f});
        lot.Place(Bollard(), {side * 14.2f, 0, -6}, 0, {0.4f, 0.4f});
        lot.Place(Bollard(), {side * 14.2f, 0, -3}, 0, {0.4f, 0.4f});
    }
}

} // namespace

Scenery Lot() {
    Scenery lot;
    lot.Ground.Add(Surface({-AsphaltSize / 2.0f, AsphaltSize / 2.0f}, GroundLevel::Asphalt, Palette::Lot, 0.6f));
    addSideBays(lot);
    addMarkings(lot);
    addKerbs(lot);
    addGreenery(lot);
    addTown(lot);
    return lot;
}

// Fills each obstacle's footprint with a row of pieces along its longer side. A footprint of 5 by
// 1.2 m gives five pieces 1 m apart along x, from 2 m before the centre to 2 m after it.
Scenery StageProps(const StagePlan& stage) {
    Scenery props;
    for (const ObstaclePlace& obstacle : stage.Obstacles) {
        const Vec3 at{obstacle.Center.x, 0, obstacle.Center.y};
        const bool isAcross = obstacle.Size.x >= obstacle.Size.y;
        const float length = std::max(obstacle.Size.x, obstacle.Size.y);
        const float yaw = isAcross ? 0 : 90;
        // About one piece per metre, rounded down, but never fewer than two: 4.6 m gives four
        // pieces 1.15 m apart, and 1.5 m gives two pieces 0.75 m apart.
        const int count = std::max(2, static_cast<int>(length / 1.0f));
        const Vec3 step = (isAcross ? Axis::Right : Axis::Forward) * (length / static_cast<float>(count));
        // Goes back by half of the gaps between the pieces, which centres the row on the obstacle.
        const Vec3 first = at - step * (static_cast<float>(count - 1) / 2);
        switch (obstacle.Kind) {
        case Obstacle::Planter:
            props.Solid.Add(Lawn(obstacle.Size)).At(at);
            for (int i = 0; i < count; ++i) {
                props.Plant(FloweringBush(0.7f, i % 2 == 0 ? Palette::Blossom : Palette::Yellow),
                            first + step * static_cast<float>(i) + Axis::Up * GroundLevel::Pavement);
            }
            break;
        case Obstacle::Cones:
            for (int i = 0; i < count; ++i) {
                props.Place(TrafficCone(), first + step * static_cast<float>(i), 0, {0.6f, 0.6f});
            }
            break;
        case Obstacle::Barrels:
            for (int i = 0; i < count; ++i) {
                props.Place(OilDrum(i % 2 == 0 ? Palette::Blue : Palette::Orange), first + step * static_cast<float>(i),
                            30.0f * static_cast<float>(i), {0.8f, 0.8f});
            }
            break;
        case Obstacle::ParkedCar:
            // Only the shade is added, because the level builds the car itself together with its
            // collider.
            props.AddShade(at, obstacle.Size, yaw);
            break;
        }
    }
    return props;
}

// The coin stands on its rim, with its lowest point at the origin. Each inner layer is 0.03 m
// thicker than the one around it, so it stands out by 0.015 m on both faces and can be seen from
// either side.
Model Coin() {
    constexpr float Radius = 0.95f;
    constexpr float Thickness = 0.22f;
    Model coin;
    coin.Add(Cylinder(Radius, Thickness, 0.04f))
        .Along(Axis::Forward)
        .At({0, Radius, 0})
        .Painted(Palette::Gold)
        .Glossy(0.7f);
    coin.Add(Cylinder(Radius * 0.7f, Thickness + 0.03f, 0.02f))
        .Along(Axis::Forward)
        .At({0, Radius, 0})
        .Painted(Palette::Amber)
        .Glossy(0.7f);
    coin.Add(RoundedBox({0.24f, 0.8f, Thickness + 0.06f}, 0.07f))
        .At({0, Radius, 0})
        .Painted(Palette::Gold)
        .Glossy(0.7f);
    return coin;
}

// Lines on three sides leave the bay open towards -Z. The plate in the middle lies 4 mm above the
// paint and makes a ground for the letter, which the level adds as a canvas.
Model Bay() {
    Model bay;
    const float halfX = BaySize.x / 2;
    const float halfZ = BaySize.y / 2;
    bay.Add(paintedLine({-halfX, -halfZ}, {-halfX, halfZ}));
    bay.Add(paintedLine({halfX, -halfZ}, {halfX, halfZ}));
    bay.Add(paintedLine({-halfX, halfZ}, {halfX, halfZ}));
    bay.Add(Plate({BayPlateSide, BayPlateSide}, 0.35f, 0.01f))
        .Turned({90, 0, 0})
        .At({0, GroundLevel::Paint + 0.004f, 0})
        .Painted(Palette::White)
        .Matt();
    return bay;
}

// One dash is modelled and repeated 14 times, about 25.7 degrees apart. Its long side points
// outwards, from 2.25 to 2.95 m from the centre, so the dashes frame the coloured ring, whose
// image is 4.6 m wide.
Model StartRing() {
    constexpr int Dashes = 14;
    constexpr float Radius = 2.6f;
    Model ring;
    ring.Add(RoundedBox({0.24f, 0.01f, 0.7f}, 0.004f))
        .At({0, GroundLevel::Paint, Radius})
        .Painted(Palette::White)
        .Matt()
        .Around(Dashes);
    return ring;
}

} // namespace Pellbrook::Content::Park
