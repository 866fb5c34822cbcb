/*
 * Lays the flat land of the station and its streets, and dresses the edges with lamps, hedges,
 * trees and bunting. Positions are in world space, and many are derived from the shared layout, so
 * that kerbs, pavements and asphalt meet. Terrain() puts its shapes into the ground part alone, at
 * named ground levels that order the layers. The other functions add standing things, and
 * Festoons() hangs its first string from the same lamp position that Roadside() uses.
 */
#include "content/station/models/grounds.h"

#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/station/layout.h"
#include "content/station/streets.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;
using Layout::BackStreet;
using Layout::Lot;
using Layout::MainRoad;
using Layout::PavementWidth;

namespace {

constexpr float StreetReach = 110;
constexpr float Footway = GroundLevel::Pavement;
// The middle line of the pavement on the station's side; its two edges lie half a pavement width
// away, the outer one on the road's edge.
constexpr float NearPavementX = MainRoad.LeastX() - PavementWidth / 2;
constexpr float FarPavementX = MainRoad.GreatestX() + PavementWidth / 2;
const Vec3 LeftLamp{NearPavementX + 0.3f, Footway, -11.6f};
const Vec3 RightLamp{NearPavementX + 0.3f, Footway, 7.1f};

// Turns a span along z into a length and a midpoint: from -110 to 10 gives a strip 120 long,
// centred on -50. `fromZ` must be the smaller, or the length comes out negative.
void addPavement(Model& ground, float x, float fromZ, float toZ) {
    ground.Add(Pavement(toZ - fromZ, PavementWidth)).At({x, 0, (fromZ + toZ) / 2});
}

// The near pavement is laid in three pieces that leave the entrance and the exit open. Both are
// spans along z, with the start in x and the end in y, and the entrance must come first. The other
// three pavements run through unbroken.
void addStreets(Model& ground) {
    addPavement(ground, NearPavementX, -StreetReach, Layout::Entrance.x);
    addPavement(ground, NearPavementX, Layout::Entrance.y, Layout::Exit.x);
    addPavement(ground, NearPavementX, Layout::Exit.y, StreetReach);
    for (const float x :
         {FarPavementX, BackStreet.LeastX() - PavementWidth / 2, BackStreet.GreatestX() + PavementWidth / 2}) {
        addPavement(ground, x, -StreetReach, StreetReach);
    }
    ground.Add(ZebraCrossing(MainRoad.Width)).At({MainRoad.CenterX, 0, Layout::CrossingZ});
    // The crossing's span is handed over in the road's own space. It equals world z only because
    // the road is centred on z 0, so a shift of the road would need the same shift here.
    ground.Add(Road(2 * StreetReach, MainRoad.Width, Layout::CrossingZ + Vec2(-1.6f, 1.6f)))
        .At({MainRoad.CenterX, 0, 0});
    ground.Add(Road(2 * StreetReach, BackStreet.Width)).At({BackStreet.CenterX, 0, 0});
}

/// Concrete slabs between two rows of hazard stripes.
Model workshopApron() {
    constexpr Vec2i Slabs{4, 7};
    constexpr float Slab = 1.2f;
    constexpr float StripeWidth = 0.3f;
    // Half the slab area: 4 by 7 slabs of 1.2 give 2.4 by 4.2. The stripes start at z -4.2 and
    // step by 0.6, two to a slab, so the fourteenth starts at 3.6 and ends at 4.1, still inside
    // the yellow band.
    const Vec2 half = Vec2(Slabs) * Slab / 2.0f;
    const Outline stripe{{0, 0}, {StripeWidth, 0.2f}, {StripeWidth, 0.5f}, {0, 0.3f}};
    Model apron;
    apron.Add(TiledFloor(Slabs.x, Slabs.y, Slab, {Color::Hex(0xCBD3EA), Color::Hex(0xC0C9E4), Color::Hex(0xDDE3F3)}));
    apron.Add(FlatPolygon(stripe))
        .At({half.x + 0.15f, GroundLevel::Tiles, -half.y})
        .Repeated(2 * Slabs.y, {0, 0, Slab / 2})
        .MirroredX()
        .Painted(Palette::Navy);
    apron
        .Add(Surface({{half.x + 0.15f, -half.y}, {half.x + 0.15f + StripeWidth, half.y}}, GroundLevel::Paint,
                     Palette::Yellow))
        .MirroredX();
    return apron;
}

Model manholeCover() {
    Model cover;
    cover.Add(FlatPolygon(RoundedRectangle({0.5f, 0.07f}, 0)))
        .At({0, GroundLevel::Tiles, -0.18f})
        .Repeated(3, {0, 0, 0.18f})
        .Painted(Palette::Lot);
    cover.Add(FlatPolygon(Circle(0.45f, 14)))
        .At({0, GroundLevel::Paint, 0})
        .Painted(Palette::Darker(Palette::Lot, 0.2f));
    return cover;
}

/// What keeps the open asphalt from looking bare.
void addLotMarkings(Model& ground) {
    ground.Add(RoadArrow()).At({2.9f, 0, -14.2f}).Turned({0, -36, 0});
    ground.Add(RoadArrow()).At({1.4f, 0, 6.6f}).Turned({0, 30, 0});
    ground.Add(RoadArrow()).At({-2.6f, 0, -19.4f}).Turned({0, -115, 0});
    ground.Add(ParkingBays(2, {2.5f, 4.2f})).At(Layout::CarPark);
    // ToWorld carries the offset through the workshop's own turn, and the apron gets the same yaw,
    // so it stays square to the building wherever the layout puts it.
    ground.Add(workshopApron()).At(Layout::Workshop.ToWorld({0, 0, -0.7f})).Turned({0, Layout::Workshop.Yaw, 0});
    for (const Vec2& place : {Vec2(-1.2f, -13), Vec2(-0.9f, 9.6f), Vec2(-8.4f, -17.8f), Vec2(-8.2f, 4.2f)}) {
        ground.Add(manholeCover()).At({place.x, 0, place.y}).Turned({0, 40, 0});
    }
}

void addLot(Model& ground) {
    const float kerbEnd = NearPavementX - PavementWidth / 2;
    ground.Add(TiledFloor(7, 9, 1.45f)).At({-1.2f, 0, -2.9f});
    addLotMarkings(ground);
    ground.Add(Kerb(Lot.Size().y)).At({Lot.Min.x, 0, Lot.Center().y});
    for (const float z : {Lot.Min.y, Lot.Max.y}) {
        // The kerb on the positive z side stops 2.5 short to leave room for the slanted exit. The
        // test on the sign of z needs the lot to reach across z 0.
        const float end = z > 0 ? kerbEnd - 2.5f : kerbEnd;
        ground.Add(Kerb(end - Lot.Min.x)).Turned({0, 90, 0}).At({(Lot.Min.x + end) / 2, 0, z});
    }
    ground.Add(Kerb(Layout::Exit.y - Lot.Max.y + 1.2f)).Turned({0, 35, 0}).At({kerbEnd - 1.1f, 0, Lot.Max.y + 2});
    // Follows the lot's rectangle, but runs on past Lot.Max.y to the exit and comes back along a
    // slant. The corner at kerbEnd - 2.5 must match the end of the shortened kerb above, or
    // asphalt and kerb part. That corner points inwards, so the outline is not convex.
    const Outline asphalt{Lot.Min,
                          {Lot.Max.x, Lot.Min.y},
                          {Lot.Max.x, Layout::Exit.y + 0.5f},
                          {kerbEnd + 0.3f, Layout::Exit.y + 0.5f},
                          {kerbEnd - 2.5f, Lot.Max.y},
                          {Lot.Min.x, Lot.Max.y}};
    ground.Add(FlatPolygon(asphalt)).At({0, GroundLevel::Asphalt, 0}).Painted(Palette::Lot).Matt();
}

/// Lighter and darker patches on a loose grid, so that none overlaps another.
void addMeadows(Model& ground) {
    constexpr float Cell = 6;
    constexpr int Columns = 11;
    constexpr int Rows = 14;
    for (int i = 0; i < Columns * Rows; ++i) {
        // Turns the running number into a column from -5 to 5 and a row from -8 to 5. For i = 38
        // this gives (0, -5), a centre near (0, -30) before the scatter shifts it.
        const Vec2 cell(i % Columns - 5, i / Columns - 8);
        const Vec2 center = (cell + Vec2(Scatter(i), Scatter(-i)) * 0.3f) * Cell;
        // Only the centre is tested, not the whole patch, and the back street is not tested at
        // all.
        if (!Lot.Contains(center) && std::abs(center.x - MainRoad.CenterX) > MainRoad.Width / 2) {
            const Vec2 half = Vec2(0.9f, 1.3f) * (0.7f + 0.9f * Scatter(i * 3));
            ground.Add(FlatPolygon(RoundedRectangle(2.0f * half, half.x * 0.98f, 4)))
                .At({center.x, GroundLevel::Meadow, center.y})
                .Painted(Color::Hex(i % 2 == 0 ? 0x9ADD66 : 0x85D05A))
                .Matt();
        }
    }
}

/// The grass leaves out the lot and the main road, so that the middle of the screen is not painted twice.
void addGrass(Model& ground) {
    constexpr float Reach = 170;
    // Four fields frame one hole, which runs from the lot's left edge to the road's far edge and
    // is as deep as the lot. Farther along in either direction the main road does have grass
    // beneath it.
    for (const Rect& field :
         {Rect{{-Reach, -Reach}, {Lot.Min.x, Reach}}, Rect{{MainRoad.GreatestX(), -Reach}, {Reach, Reach}},
          Rect{{Lot.Min.x, -Reach}, {MainRoad.GreatestX(), Lot.Min.y}},
          Rect{{Lot.Min.x, Lot.Max.y}, {MainRoad.GreatestX(), Reach}}}) {
        ground.Add(Surface(field, GroundLevel::Grass, Palette::Grass));
    }
}

} // namespace

Scenery Terrain() {
    Scenery terrain;
    addLot(terrain.Ground);
    addStreets(terrain.Ground);
    addMeadows(terrain.Ground);
    addGrass(terrain.Ground);
    return terrain;
}

Scenery Roadside() {
    Scenery roadside;
    roadside.Place(StreetLamp(), LeftLamp, 0, Vec2(0.2f));
    roadside.Place(StreetLamp(), RightLamp, 0, Vec2(0.2f));
    // The last pair is the width and depth in the piece's own axes, before the turn: the bench is
    // 1.4 long here although it stands along z.
    roadside.Place(Bench(), {NearPavementX - 0.3f, Footway, -0.9f}, 90, {1.4f, 0.3f});
    roadside.Place(Planter(2.6f, Palette::Pink), {NearPavementX - 0.3f, Footway, 2}, 90, {2.4f, 0.6f});
    roadside.Place(LitterBin(Palette::Teal), {NearPavementX - 0.3f, Footway, -9.3f}, 90, Vec2(0.3f));
    roadside.Place(Hydrant(), {FarPavementX - 0.5f, Footway, 7.4f}, 90, Vec2(0.2f));
    roadside.Place(StreetLamp(), {FarPavementX + 0.4f, Footway, -6}, 0, Vec2(0.2f));
    return roadside;
}

Scenery LotBorder() {
    struct Planting {
        TreeKind Kind;
        Vec2 Position;
        float Scale;
    };
    using enum TreeKind;
    // Positions are world x and z, just outside the lot. They are fixed numbers, while the hedges
    // below take their distance from Lot, so a change of the lot means moving the trees as well.
    static const Planting Plantings[] = {
        {Pine, {-22.6f, -7}, 1.2f},        {Oak, {-22.2f, 1.8f}, 1.15f},  {Blossom, {-23.6f, -18}, 1.25f},
        {Round, {-20, 10}, 1.2f},          {Blossom, {-0.6f, 15}, 0.95f}, {Poplar, {-7, 15.4f}, 1.1f},
        {Autumn, {-14, 15.2f}, 1.15f},     {Apple, {1.6f, -31}, 1.05f},   {Pine, {-5, -31.2f}, 1.15f},
        {Blossom, {-12.4f, -31.4f}, 1.1f}, {Autumn, {-21, -31}, 1.25f},
    };
    Scenery border;
    for (const Planting& tree : Plantings) {
        border.Plant(Tree(tree.Kind), {tree.Position.x, 0, tree.Position.y}, tree.Scale);
    }
    border.Solid.Add(Hedge(Lot.Size().y, 1.3f)).Turned({0, 90, 0}).At({Lot.Min.x - 0.8f, 0, Lot.Center().y});
    border.Solid.Add(Hedge(26, 1.15f)).At({-9.6f, 0, Lot.Min.y - 0.9f});
    border.Solid.Add(Hedge(23, 1.1f)).At({-11, 0, Lot.Max.y + 0.9f});
    return border;
}

Scenery Festoons() {
    const Vec3 lampTop(0, 3.1f, 0);
    // A point 0.3 inside the canopy's edge on the -Z side, at its clearance height. This end
    // follows the canopy and the other follows LeftLamp; the two shorter strings below have fixed
    // ends.
    const Vec3 canopyTip = Layout::CanopyCenter + Vec3(1, Layout::CanopyClearance, -Layout::CanopySize.y / 2 + 0.3f);
    Scenery festoons;
    festoons.Solid.Add(Bunting(LeftLamp + lampTop, canopyTip));
    festoons.Solid.Add(Bunting({-15.6f, 4, -8.2f}, {-15.7f, 3.4f, -5.3f}));
    festoons.Solid.Add(Bunting({-15.6f, 4, -16.6f}, {-15, 3.9f, -18.8f}));
    festoons.Place(Topiary(), {NearPavementX - 0.3f, Footway, -4.2f}, 0, Vec2(0.4f));
    festoons.Place(Planter(3.2f, Palette::Yellow), {-10.6f, 0, -10.6f}, 90, {3, 0.6f});
    return festoons;
}

} // namespace Pellbrook::Content::Station
