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
constexpr float NearPavementX = MainRoad.LeastX() - PavementWidth / 2;
constexpr float FarPavementX = MainRoad.GreatestX() + PavementWidth / 2;
const Vec3 LeftLamp{NearPavementX + 0.3f, Footway, -11.6f};
const Vec3 RightLamp{NearPavementX + 0.3f, Footway, 7.1f};

void addPavement(Model& ground, float x, float fromZ, float toZ) {
    ground.Add(Pavement(toZ - fromZ, PavementWidth)).At({x, 0, (fromZ + toZ) / 2});
}

void addStreets(Model& ground) {
    addPavement(ground, NearPavementX, -StreetReach, Layout::Entrance.x);
    addPavement(ground, NearPavementX, Layout::Entrance.y, Layout::Exit.x);
    addPavement(ground, NearPavementX, Layout::Exit.y, StreetReach);
    for (const float x :
         {FarPavementX, BackStreet.LeastX() - PavementWidth / 2, BackStreet.GreatestX() + PavementWidth / 2}) {
        addPavement(ground, x, -StreetReach, StreetReach);
    }
    ground.Add(ZebraCrossing(MainRoad.Width)).At({MainRoad.CenterX, 0, Layout::CrossingZ});
    ground.Add(Road(2 * StreetReach, MainRoad.Width, Layout::CrossingZ + Vec2(-1.6f, 1.6f)))
        .At({MainRoad.CenterX, 0, 0});
    ground.Add(Road(2 * StreetReach, BackStreet.Width)).At({BackStreet.CenterX, 0, 0});
}

void addWorkshopApron(Model& ground) {
    constexpr Vec2 Half{4.2f, 2.5f};
    const Vec2 center(Layout::Workshop.Position.x - 0.4f, Layout::Workshop.Position.z);
    ground.Add(Surface({center - Half + 0.16f, center + Half - 0.16f}, GroundLevel::Tiles, Color::Hex(0xC3CBE4), 0.4f));
    ground.Add(Surface({center - Half, center + Half}, GroundLevel::Paint, Palette::Yellow, 0.55f));
}

void addLot(Model& ground) {
    const float kerbEnd = NearPavementX - PavementWidth / 2;
    ground.Add(TiledFloor(7, 9, 1.45f)).At({-1.2f, 0, -2.9f});
    ground.Add(RoadArrow()).At({2.9f, 0, -14.2f}).Turned({0, -36, 0});
    ground.Add(RoadArrow()).At({1.4f, 0, 6.6f}).Turned({0, 30, 0});
    ground.Add(ParkingBays(2, {2.5f, 4.2f})).At({1.6f, 0, Lot.Min.y + 2.4f});
    addWorkshopApron(ground);
    ground.Add(Kerb(Lot.Size().y)).At({Lot.Min.x, 0, Lot.Center().y});
    for (const float z : {Lot.Min.y, Lot.Max.y}) {
        const float end = z > 0 ? kerbEnd - 2.5f : kerbEnd;
        ground.Add(Kerb(end - Lot.Min.x)).Turned({0, 90, 0}).At({(Lot.Min.x + end) / 2, 0, z});
    }
    ground.Add(Kerb(Layout::Exit.y - Lot.Max.y + 1.2f)).Turned({0, 35, 0}).At({kerbEnd - 1.1f, 0, Lot.Max.y + 2});
    const Outline asphalt{Lot.Min,
                          {Lot.Max.x, Lot.Min.y},
                          {Lot.Max.x, Layout::Exit.y + 0.5f},
                          {kerbEnd + 0.3f, Layout::Exit.y + 0.5f},
                          {kerbEnd - 2.5f, Lot.Max.y},
                          {Lot.Min.x, Lot.Max.y}};
    ground.Add(FlatPolygon(asphalt)).At({0, GroundLevel::Asphalt, 0}).Painted(Palette::Lot).Matt();
}

/// The grass leaves out the lot and the main road, so that the middle of the screen is not painted twice.
void addGrass(Model& ground) {
    constexpr float Reach = 170;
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
    addGrass(terrain.Ground);
    return terrain;
}

Scenery Roadside() {
    Scenery roadside;
    roadside.Place(StreetLamp(), LeftLamp, 0, Vec2(0.2f));
    roadside.Place(StreetLamp(), RightLamp, 0, Vec2(0.2f));
    roadside.Place(Bench(), {NearPavementX - 0.3f, Footway, -0.9f}, 90, {1.4f, 0.3f});
    roadside.Place(Planter(2.6f, Palette::Pink), {NearPavementX - 0.3f, Footway, 2}, 90, {2.4f, 0.6f});
    roadside.Place(LitterBin(Palette::Teal), {NearPavementX - 0.3f, Footway, 5.9f}, 90, Vec2(0.3f));
    roadside.Place(Hydrant(), {FarPavementX - 0.4f, Footway, -1.4f}, 90, Vec2(0.2f));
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
