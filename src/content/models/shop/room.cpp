/*
 * Builds the floor, and the walls and ceiling around it. A wall is modelled upright, facing +Z,
 * with its origin at the middle of its foot; `WallsAndCeiling` then turns it to face the room and
 * moves it to its edge of `Floor`. Flat decoration goes through one painting helper, whose layers
 * settle what covers what. The doors and name signs take their place along the wall from the
 * shared layout, so they follow a change made there.
 */
#include "content/models/shop/room.h"

#include "content/models/shop/shop_layout.h"
#include "content/station/models/brand.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Shop {

using namespace Engine;

namespace {

using Station::Pictogram;

constexpr Color WallPaint = Color::Hex(0xA6E3D8);
constexpr float TileSize = 0.7f;
constexpr float StripeHeight = 2.5f;
constexpr float SignHeight = 3.02f;

/// Paints an outline on a wall; higher layers cover lower ones.
Piece& paint(Model& wall, Outline outline, Vec2 center, int layer, Color color) {
    // Polygons face -Z, hence the half turn. A layer is 6 mm nearer to the viewer than the one
    // below; shapes that overlap need different layers, or they would flicker.
    return wall.Add(Polygon(std::move(outline)))
        .Turned({0, 180, 0})
        .At({center, 0.006f * static_cast<float>(layer)})
        .Painted({color, 0, 0.3f, 0});
}

Outline rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Model bareWall(float width) {
    Model wall;
    paint(wall, rectangle({width, CeilingHeight}), {0, CeilingHeight / 2}, 0, WallPaint);
    paint(wall, rectangle({width, 0.8f}), {0, 0.4f}, 1, Palette::Cream);
    paint(wall, rectangle({width, 0.05f}), {0, 0.8f}, 2, Palette::Teal);
    paint(wall, rectangle({width, 0.14f}), {0, 0.07f}, 2, Palette::Teal);
    // Red covers 2.52 to 2.68 m and yellow 2.435 to 2.485 m, so the two can share a layer.
    paint(wall, rectangle({width, 0.16f}), {0, StripeHeight + 0.1f}, 1, Palette::Red);
    paint(wall, rectangle({width, 0.05f}), {0, StripeHeight - 0.04f}, 1, Palette::Yellow);
    paint(wall, rectangle({width, 0.12f}), {0, CeilingHeight - 0.06f}, 1, Palette::White);
    return wall;
}

/// A pane in a red frame, centred on the origin, with sky, bushes and forecourt behind it.
Model glazing(Vec2 size) {
    // The forecourt's upper edge: it is 0.3 of the pane's height and centred at -0.35, so it ends
    // at -0.2. The row of four bushes is centred on this line, and the forecourt on layer 6 hides
    // their lower halves.
    const float ground = -size.y * 0.2f;
    // An eighth of the width as radius lets four bushes, two radii apart, fill the pane from side
    // to side.
    const float bush = size.x / 8;
    Model view;
    paint(view, rectangle(size), {0, 0}, 3, Palette::Lighter(Palette::Sky, 0.5f)).Glowing(0.8f);
    paint(view, RoundedRectangle({size.x * 0.4f, 0.13f}, 0.065f), {size.x * 0.12f, size.y * 0.3f}, 4, Palette::White)
        .Glowing(0.8f);
    paint(view, Circle(bush * 1.3f, 14), {-size.x * 0.22f, ground + bush}, 4, Palette::LeafDark).Glowing(0.6f);
    paint(view, Circle(bush, 14), {-3 * bush, ground}, 5, Palette::LeafLight)
        .Glowing(0.6f)
        .Repeated(4, {2 * bush, 0, 0});
    paint(view, rectangle({size.x, size.y * 0.3f}), {0, -size.y * 0.35f}, 6, Palette::Lighter(Palette::Lot, 0.3f))
        .Glowing(0.6f);
    paint(view, rectangle({0.05f, size.y * 0.3f}), {-size.x * 0.25f, size.y * 0.12f}, 7, Palette::Horizon)
        .Turned({0, 0, -25})
        .Glowing(0.8f);
    // The frame reaches 0.01 over the pane's edge on each side. Its depth of 0.1 encloses the
    // painted layers, the highest of which lies at 0.042.
    view.Add(Extrusion(RoundedRectangle(size + 0.14f, 0.06f, 2), 0.1f, 0, {RoundedRectangle(size - 0.02f, 0.05f, 2)}))
        .At({0, 0, 0.05f})
        .Painted({Palette::Red, 0.4f, 0.15f});
    return view;
}

Model entranceDoors() {
    const Vec2 leaf{0.78f, 2.1f};
    Model doors;
    // The frame adds 0.07 around the leaf, 2.24 m in all, so a middle at 1.12 puts its foot on the
    // floor.
    doors.Add(glazing(leaf)).At({-0.45f, 1.12f, 0}).Repeated(2, {0.9f, 0, 0});
    doors.Add(Capsule(0.025f, 0.5f)).At({0.13f, 1, 0.14f}).MirroredX().Painted(Palette::Chrome).Glossy();
    doors.Add(FlatPolygon(RoundedRectangle({1.6f, 0.9f}, 0.12f))).At({0, 0.004f, 0.6f}).Painted(Palette::Yellow);
    doors.Add(FlatPolygon(RoundedRectangle({1.48f, 0.78f}, 0.08f))).At({0, 0.008f, 0.6f}).Painted(Palette::Red);
    return doors;
}

Model staffDoor() {
    Model door;
    door.Add(Plate({1.1f, 2.2f}, 0.05f, 0.08f)).At({0, 1.08f, 0.02f}).Painted(Palette::White);
    door.Add(Plate({0.94f, 2.08f}, 0.04f, 0.08f)).At({0, 1.05f, 0.04f}).Painted(Palette::Teal);
    door.Add(Torus(0.18f, 0.03f)).Along(Axis::Forward).At({0, 1.5f, 0.09f}).Painted(Palette::Chrome);
    // Layer 15 is z = 0.09, the middle of the ring's thickness, so the ring frames the glass.
    paint(door, Circle(0.18f, 16), {0, 1.5f}, 15, Palette::Glass);
    door.Add(Sphere(0.05f)).At({0.34f, 0.95f, 0.12f}).Painted(Palette::Gold).Glossy();
    return door;
}

Model poster(Color color, Pictogram pictogram) {
    Model sheet;
    paint(sheet, RoundedRectangle({0.8f, 1.05f}, 0.06f, 2), {0, 0}, 2, Palette::White);
    paint(sheet, RoundedRectangle({0.72f, 0.97f}, 0.04f, 2), {0, 0}, 3, color);
    paint(sheet, RoundedRectangle({0.46f, 0.08f}, 0.04f, 2), {0, -0.33f}, 4, Palette::Cream);
    sheet.Add(PictogramShape(pictogram)).At({0, 0.1f, 0.03f}).Scaled(0.5f).Painted(Palette::White);
    return sheet;
}

Model frontWall() {
    Model wall = bareWall(Floor.Size().x);
    wall.Add(entranceDoors()).At({Entrance.Position.x, 0, 0});
    wall.Add(Station::NameBadge()).At({MainShelves.Position.x, SignHeight, 0.06f}).Scaled(0.42f);
    return wall;
}

/// Seen from the room, so its +X is the room's -X.
Model backWall() {
    const float middle = -BackCounter.Position.x;
    Model wall = bareWall(Floor.Size().x);
    wall.Add(staffDoor()).At({-StaffDoor.Position.x, 0, 0});
    wall.Add(Station::NameBadge()).At({middle, 1.85f, 0.06f}).Scaled(0.45f);
    wall.Add(poster(Palette::Orange, Pictogram::Cup)).At({middle + 1.9f, 1.7f, 0});
    wall.Add(poster(Palette::Blue, Pictogram::Bubbles)).At({middle - 1.9f, 1.7f, 0});
    return wall;
}

Model windowWall() {
    Model wall = bareWall(Floor.Size().y);
    wall.Add(glazing({1.7f, 1.3f})).At({-2.1f, 1.6f, 0}).Repeated(3, {2.1f, 0, 0});
    return wall;
}

Model shelfWall() {
    Model wall = bareWall(Floor.Size().y);
    // This wall's +X is the room's -Z, so the posters hang at z = 1 and 2.2, clear of the side
    // shelves, which end at z = 0.
    wall.Add(poster(Palette::Purple, Pictogram::Basket)).At({-1, 1.65f, 0});
    wall.Add(poster(Palette::Green, Pictogram::Car)).At({-2.2f, 1.65f, 0});
    return wall;
}

Model ceiling() {
    Model lamps;
    // The plane faces -Z until `WallsAndCeiling` turns it downwards, so -0.01 puts the lamps 1 cm
    // below the ceiling.
    lamps.Add(Polygon(RoundedRectangle({1.3f, 0.5f}, 0.2f))).At({-2.6f, -2, -0.01f}).Repeated(3, {2.6f, 0, 0});
    Model plane;
    plane.Add(Quad(Floor.Size())).Painted({Palette::Cream, 0, 0.45f, 0});
    plane.Add(std::move(lamps)).Repeated(3, {0, 2, 0}).Painted({Palette::White, 0, 1, 0});
    return plane;
}

} // namespace

Model TiledFloor() {
    // Conversion to int cuts off the fraction, so the 0.5 rounds: 8.4 by 7 m gives 12 by 10 tiles
    // even if a division comes out as 11.9999. A floor that is no multiple of `TileSize` would not
    // be covered exactly.
    const Vec2i count(Floor.Size() / TileSize + 0.5f);
    const Shape tile = FlatPolygon(rectangle(Vec2(TileSize)));
    Model floor;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 center = Floor.Min + (Vec2(column, row) + 0.5f) * TileSize;
            const Color color = Color::Hex((row + column) % 2 == 0 ? 0xFFF1DC : 0xF2D3AE);
            floor.Add(tile).At({center.x, 0, center.y}).Painted({color, 0.1f, 0, 0});
        }
    }
    return floor;
}

Model WallsAndCeiling() {
    Model shell;
    shell.Add(frontWall()).At({0, 0, Floor.Min.y});
    shell.Add(backWall()).Turned({0, 180, 0}).At({0, 0, Floor.Max.y});
    shell.Add(windowWall()).Turned({0, -90, 0}).At({Floor.Max.x, 0, 0});
    shell.Add(shelfWall()).Turned({0, 90, 0}).At({Floor.Min.x, 0, 0});
    shell.Add(ceiling()).Turned({-90, 0, 0}).At({0, CeilingHeight, 0});
    return shell;
}

} // namespace Pellbrook::Content::Shop
