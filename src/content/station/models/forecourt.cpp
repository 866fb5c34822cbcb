/*
 * Models what stands on the forecourt: canopy, pumps, islands, charging bays and the big sign.
 * Private helpers make single models round their own origins, and the public functions combine
 * them into scenery that is placed by the spots in the layout. The canopy, the second pump and its
 * planter share one origin, the canopy's centre, so their offsets must agree with each other.
 * Heights and board sizes come from `Layout`, which keeps the models in line with the cameras and
 * the painted board.
 */
#include "content/station/models/forecourt.h"

#include "content/models/props/facade.h"
#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/palette.h"
#include "content/station/layout.h"
#include "content/station/models/pump.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr float RoofTop = Layout::CanopyClearance + 0.86f;
constexpr Vec2 PumpFootprint{1, 0.6f};

Model canopyRoof() {
    // Swapped, because the canopy is turned by 90 degrees: its local x runs along the world's z.
    const Vec2 size(Layout::CanopySize.y, Layout::CanopySize.x);
    const auto layer = [size](float grow, float height, float edge) {
        // `grow` counts both sides, so half of it goes into the corner radius, which keeps the
        // layers' corners concentric. With -0.6 each edge moves in by 0.3 and the radius falls
        // from 1.2 to 0.9.
        return RoundedBox({size.x + grow, height, size.y + grow}, edge, 1.2f + grow / 2);
    };
    Model roof;
    roof.Add(layer(-0.6f, 0.1f, 0.04f)).At({0, -0.03f, 0}).Painted(Color::Hex(0x2FB8B4)).Glowing(0.6f);
    roof.Add(layer(-0.1f, 0.16f, 0.06f)).At({0, 0.07f, 0}).Painted(Palette::Yellow).Glossy(0.5f);
    roof.Add(layer(-0.2f, 0.74f, 0.14f)).At({0, 0.4f, 0}).Painted({Palette::Red, 0.5f, 0.1f, 0.1f});
    roof.Add(layer(0, 0.18f, 0.08f)).At({0, 0.76f, 0}).Painted(Palette::White).Glossy(0.3f);
    roof.Add(layer(-0.8f, 0.05f, 0.02f)).At({0, 0.85f, 0}).Painted(Color::Hex(0x2CC0B8));
    roof.Add(Box({0.1f, 0.06f, size.y - 1.1f}))
        .At({-3.15f, 0.89f, 0})
        .Repeated(8, {0.9f, 0, 0})
        .Painted(Color::Hex(0x62D6CC));
    // One lamp, mirrored both ways, makes four.
    roof.Add(Cylinder(0.32f, 0.06f))
        .At({2.7f, -0.1f, 0.95f})
        .MirroredX()
        .MirroredZ()
        .Painted(Palette::White)
        .Glowing(1);
    roof.Add(NameBadge()).At({0, 0.62f, size.y / 2 + 0.05f});
    return roof;
}

Model pylon() {
    constexpr float Fork = 2.9f;
    // Starts inside the column and ends at 2.9 + 1.55 = 4.45. With the tube's radius of 0.15
    // there, the tip reaches into the roof, which hangs at `CanopyClearance`, 4.5.
    const Path arm{{0.05f, Fork - 0.5f, 0}, {0.3f, Fork + 0.45f, 0}, {1.2f, Fork + 1.15f, 0}, {2.7f, Fork + 1.55f, 0}};
    Model column;
    column.Add(RoundedBox({0.62f, Fork + 0.2f, 0.52f}, 0.16f))
        .At({0, Fork / 2, 0})
        .Painted({Palette::White, 0.3f, 0.2f});
    column.Add(Tube(Spline(arm, 3), 0.24f, 0.15f)).MirroredX().Painted({Palette::White, 0.3f, 0.2f, 0.05f});
    column.Add(RoundedBox({0.74f, 1.2f, 0.64f}, 0.14f)).At({0, 0.7f, 0}).Painted(Palette::Teal).Glossy(0.4f);
    column.Add(RoundedBox({0.7f, 0.12f, 0.6f}, 0.05f, 0.16f)).At({0, 1.38f, 0}).Painted(Palette::Yellow);
    return column;
}

Model rooftopDrop() {
    // Starts and ends at radius 0, so that the turned drop is closed at the bottom and at the tip.
    const Outline profile = Joined({Arc({0, 0}, 0.62f, -90, 30, 6), {{0.27f, 0.72f}, {0.08f, 1.06f}, {0, 1.14f}}});
    Model emblem;
    // The drop's lowest point, 0.85 - 0.62 = 0.23, sinks into the base, whose top is at 0.27.
    emblem.Add(Lathe(profile, 70)).At({0, 0.85f, 0}).Painted({Palette::Amber, 0.9f, 0.2f, 0.3f});
    emblem.Add(Cylinder(0.5f, 0.3f, 0.08f)).At({0, 0.12f, 0}).Painted(Palette::White);
    return emblem;
}

Model lantern() {
    Model post;
    post.Add(Cylinder(0.08f, 2.7f)).At({0, 1.35f, 0}).Painted(Palette::White).Glossy(0.4f);
    post.Add(Cylinder(0.5f, 0.2f, 0.06f)).Along(Axis::Forward).At({0, 3, 0}).Painted(Palette::Teal).Glossy(0.5f);
    post.Add(Cylinder(0.39f, 0.24f)).Along(Axis::Forward).At({0, 3, 0}).Painted(Palette::Cream).Glowing(0.5f);
    post.Add(Logo(0.21f)).At({0, 3, 0.13f}).Around(2);
    return post;
}

Model charger() {
    const Path cable{
        {0.3f, 1.3f, 0}, {0.56f, 1.1f, 0.05f}, {0.55f, 0.5f, 0.1f}, {0.4f, 0.5f, 0.1f}, {0.36f, 0.9f, 0.05f}};
    Model post;
    post.Add(RoundedBox({0.66f, 1.7f, 0.4f}, 0.16f)).At({0, 0.8f, 0}).Painted({Palette::White, 0.6f, 0.2f});
    // Deeper than the post, 0.44 against 0.4, so one plate shows on both faces. The bolts at 0.235
    // clear its surface at 0.22.
    post.Add(Plate({0.46f, 0.9f}, 0.14f, 0.44f)).At({0, 1.05f, 0}).Painted(Palette::Green).Glowing(0.3f);
    post.Add(PictogramShape(Pictogram::Bolt)).At({0, 1.05f, 0.235f}).Scaled(0.55f).Around(2).Painted(Palette::White);
    post.Add(Tube(Spline(cable, 2), 0.035f)).Painted(Palette::Tyre);
    return post;
}

Model priceBoard() {
    Model board;
    board.Add(Plate({2.3f, 1.15f}, 0.2f, 0.34f)).Painted(Palette::Navy);
    Model rows;
    const auto addRow = [&](float y, Color grade, std::string_view price) {
        rows.Add(Polygon(Circle(0.15f, 12))).Turned({0, 180, 0}).At({0.7f, y, 0}).Painted(grade).Glowing(0.4f);
        rows.Add(Lettering(price, 0.44f, Palette::White)).At({-0.25f, y, 0});
    };
    addRow(0.24f, Palette::Regular, "1.49");
    addRow(-0.24f, Palette::Premium, "1.79");
    // The rows are set 0.015 ahead of the board's face at 0.17. `Around(2)` repeats them on the
    // back, where they read the right way round too.
    board.Add(std::move(rows)).At({0, 0, 0.185f}).Around(2);
    return board;
}

} // namespace

Scenery PumpIsland(float length) {
    constexpr float Width = 1.3f;
    constexpr float Height = Layout::IslandHeight;
    Scenery island;
    // Both layers are centred on the ground, so only their upper halves show. The pale one rises
    // to `IslandHeight`, 0.16, and the yellow one to 0.096, as a kerb that sticks out 0.1 on each
    // side.
    island.Ground.Add(RoundedBox({length - 0.2f, 2 * Height, Width - 0.2f}, 0.05f, 0.6f)).Painted(Color::Hex(0xF8F3EA));
    island.Ground.Add(RoundedBox({length, Height * 1.2f, Width}, 0.03f, 0.7f)).Painted(Palette::Yellow);
    island.AddShade(Vec3(0), {length - 0.5f, Width - 0.5f});
    return island;
}

Scenery Canopy() {
    Scenery canopy;
    canopy.Solid.Add(canopyRoof()).At({0, Layout::CanopyClearance, 0});
    canopy.Solid.Add(pylon());
    return canopy;
}

Scenery SecondPump() {
    // The distance from the canopy's centre to the levels' pump: -2.8 + 4.3 = 1.5. Local +X points
    // to world -Z, so the positive offset puts this pump on the far side of the pylon, at z = -4.3
    // - 1.6 = -5.9.
    const float offset = Layout::Pump.Position.z - Layout::CanopyCenter.z;
    Scenery extras;
    extras.Place(FuelPump(Palette::Teal), {offset + 0.1f, Layout::IslandHeight, 0}, 0, PumpFootprint * 0.6f);
    extras.Solid.Add(rooftopDrop()).At({3.1f, RoofTop, -0.3f});
    return extras;
}

Scenery IslandPlanter() {
    Scenery planter;
    // Stands nearly where `SecondPump` puts its pump, which takes over this place when it is
    // built.
    planter.Solid.Add(Planter(1.6f, Palette::Pink)).At({1.5f, Layout::IslandHeight, 0});
    return planter;
}

Scenery RoadsidePumps() {
    Scenery island = PumpIsland(4.9f);
    island.Solid.Add(FuelPump(Palette::Blue)).At({-1.15f, Layout::IslandHeight, 0}).Scaled(0.92f);
    island.Solid.Add(FuelPump(Palette::Orange)).At({1.15f, Layout::IslandHeight, 0}).Scaled(0.92f);
    island.Solid.Add(lantern());
    return island;
}

Scenery ChargingBays() {
    constexpr Vec2 Bay{2.5f, 4.6f};
    constexpr float Back = -Bay.y / 2 - 0.3f;
    constexpr float RoofHeight = 3;
    Scenery bays;
    for (const float x : {-Bay.x / 2, Bay.x / 2}) {
        // Leaves a strip of 0.16 uncoloured along each edge of the bay.
        const Vec2 half = Bay / 2.0f - 0.16f;
        bays.Ground.Add(
            Surface({Vec2(x, 0) - half, Vec2(x, 0) + half}, GroundLevel::Paint, Color::Hex(0x6FD39A), 0.3f));
        // Pitched by -90, the picture faces up instead of towards +Z.
        bays.Ground.Add(PictogramShape(Pictogram::Bolt))
            .Turned({-90, 0, 0})
            .Scaled(1.7f)
            .At({x, 0, 0.8f})
            .Painted(Palette::White);
        bays.Place(charger(), {x, 0, Back + 0.3f}, 0, {0.6f, 0.4f});
    }
    bays.Ground.Add(ParkingBays(2, Bay));

    Model roof;
    roof.Add(RoundedBox({2 * Bay.x + 0.3f, 0.26f, 2.5f}, 0.1f, 0.4f)).Painted(Palette::Green).Glossy(0.4f);
    roof.Add(SolarPanel({Bay.x - 0.2f, 2.1f})).At({Bay.x / 2 - 0.05f, 0.15f, 0}).MirroredX();
    // The negative pitch raises the front edge. Above the posts, 0.7 behind its middle, the roof
    // is about 0.09 lower, so their tops at 2.9 end inside it.
    bays.Solid.Add(std::move(roof)).At({0, RoofHeight, Back + 0.7f}).Turned({-7, 0, 0});
    bays.Solid.Add(RoundedBox({0.26f, RoofHeight, 0.3f}, 0.08f))
        .At({Bay.x - 0.15f, RoofHeight / 2 - 0.1f, Back})
        .MirroredX()
        .Painted(Palette::White);
    return bays;
}

Scenery PylonSign() {
    const Vec2 board = Layout::BoardSize;
    // Lies 0.04 behind the surface that the player paints, so that a painted board in front covers
    // the lettering.
    const float face = Layout::BoardCenter.z - 0.04f;
    Model side;
    // Its front is at 0.16 + 0.05 = 0.21, between the red board's 0.19 and the lettering's 0.23.
    // That order keeps each layer visible.
    side.Add(Plate(board + 0.14f, 0.16f, 0.1f)).At({0, 0, face - 0.07f}).Painted({Palette::Cream, 0, 0.5f, 0.04f});
    // Flattened to 0.8 of its depth: the highlight, its foremost part, lies at 0.17 + 0.078 =
    // 0.248 and stays behind the painted surface at 0.27.
    side.Add(Logo(0.54f)).At({0, 0.4f, face - 0.06f}).Scaled({1, 1, 0.8f});
    side.Add(Lettering(StationName, 0.64f, Palette::Red, board.x - 0.4f)).At({0, -0.8f, face});

    Scenery sign;
    sign.Solid.Add(std::move(side)).At({0, Layout::BoardCenter.y, 0}).Around(2);
    sign.Solid.Add(Plate(board + 0.56f, 0.45f, 0.38f))
        .At({0, Layout::BoardCenter.y, 0})
        .Painted({Palette::Red, 0.5f, 0.1f});
    // The poles end at 3.8, inside the red board, whose lower edge is at 5.2 - 1.64 = 3.56.
    sign.Solid.Add(Cylinder(0.12f, 3.8f)).At({0.85f, 1.9f, 0}).MirroredX().Painted(Palette::White).Glossy(0.5f);
    // Its top, 2.8 + 0.575 = 3.375, stays below the red board.
    sign.Solid.Add(priceBoard()).At({0, 2.8f, 0});
    sign.Place(Planter(2.9f, Palette::Yellow), {0, GroundLevel::Pavement, 0}, 0, {2.6f, 0.6f});
    return sign;
}

} // namespace Pellbrook::Content::Station
