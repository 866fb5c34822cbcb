/*
 * Builds the shop and the paved platform it stands on. The front windows, entrance and roof are
 * modelled about their own origins, then joined to the walls in one house model that faces +Z. The
 * planter, fruit stand and drinks machine are placed separately, and the mat and platform go to
 * the ground part. Everything placed here rests on Floor, the height of the platform's top.
 */
#include "content/models/props/facade.h"
#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/palette.h"
#include "content/station/models/buildings.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr Vec3 Size{8.2f, 3.9f, 5.4f};
constexpr float Floor = GroundLevel::Pavement;

Model shopWindow() {
    Model window;
    window.Add(GlassPane({1.12f, 1.5f})).At({-0.6f, 1.7f, 0.095f}).Repeated(2, {1.2f, 0, 0});
    window.Add(RoundedBox({2.6f, 1.76f, 0.16f}, 0.06f)).At({0, 1.7f, 0}).Painted(Palette::White);
    window.Add(Awning(2.9f, 1, Palette::Red)).At({0, 3.3f, 0});
    return window;
}

Model entrance() {
    Model doors;
    // One handle is set at 0.14 and mirrored, which puts each beside the inner edge of its door's
    // glass, 0.07 from the middle.
    doors.Add(Box({0.05f, 0.5f, 0.06f})).At({0.14f, 1.3f, 0.17f}).MirroredX().Painted(Palette::Yellow);
    doors.Add(GlassPane({0.68f, 2})).At({-0.41f, 1.35f, 0.125f}).Repeated(2, {0.82f, 0, 0});
    doors.Add(RoundedBox({1.8f, 2.5f, 0.22f}, 0.06f)).At({0, 1.3f, 0}).Painted(Palette::Red);
    return doors;
}

Model roof() {
    Model top;
    top.Add(AirConditioner()).At({1.1f, 0.25f, -1.2f}).Repeated(2, {1.55f, 0, 0});
    top.Add(SolarPanel({1.35f, 1.7f})).At({-2.8f, 0.6f, -1}).Turned({18, 0, 0}).Repeated(2, {1.5f, 0, 0});
    // Lies 0.02 above the slab, whose top is at 0.25, so the two do not flicker against each
    // other. The slab is centred on the top of the walls and hides the joint.
    top.Add(FlatPolygon(RoundedRectangle({Size.x - 0.3f, Size.z - 0.3f}, 0.2f)))
        .At({0, 0.27f, 0})
        .Painted(Color::Hex(0xF3E2CC));
    top.Add(RoundedBox({Size.x + 0.5f, 0.5f, Size.z + 0.5f}, 0.14f, 0.4f)).Painted(Palette::Teal).Glossy(0.3f);
    return top;
}

Model drinksMachine() {
    Model machine;
    machine.Add(RoundedBox({0.95f, 1.8f, 0.7f}, 0.08f)).At({0, 0.9f, 0}).Painted(Palette::Blue).Glossy(0.6f);
    machine.Add(Panel({0.7f, 0.95f}, Palette::Cream)).At({0, 1.15f, 0.365f}).Glowing(0.5f);
    machine.Add(Panel({0.6f, 0.18f}, Palette::Navy)).At({0, 0.36f, 0.365f});
    // The rows stand at 0.86, 1.15 and 1.44, with the middle one at the centre of the cream panel.
    // The depths rise from 0.35 for the case to 0.365 for the panel and 0.38 for the cans, so each
    // layer shows in front of the last.
    float y = 0.86f;
    for (const Color can : {Palette::Red, Palette::Orange, Palette::Green}) {
        machine.Add(Panel({0.13f, 0.21f}, can)).At({-0.21f, y, 0.38f}).Repeated(3, {0.21f, 0, 0});
        y += 0.29f;
    }
    return machine;
}

Model fruitStand() {
    Model stand;
    stand.Add(Box({2, 0.55f, 0.7f})).At({0, 0.28f, 0}).Painted(Palette::Wood);
    float x = -0.64f;
    for (const Color fruit : {Palette::Red, Palette::Yellow, Palette::Orange}) {
        // One sphere becomes a square of four: repeated along x and mirrored in z. The spacing of
        // 0.28 is twice the radius, so neighbours just touch, and their undersides sink into the
        // crate, whose top is at about 0.55.
        stand.Add(Sphere(0.14f))
            .At({x - 0.14f, 0.62f, -0.14f})
            .Repeated(2, {0.28f, 0, 0})
            .MirroredZ()
            .Painted(fruit)
            .Glossy(0.4f);
        x += 0.64f;
    }
    return stand;
}

} // namespace

Scenery Shop() {
    constexpr float Front = Size.z / 2;
    Model house;
    house.Add(shopWindow()).At({-2.5f, 0, Front}).Repeated(2, {5, 0, 0});
    house.Add(entrance()).At({0, 0, Front});
    house.Add(PictogramBadge(Palette::Orange, {Pictogram::Basket})).At({0, Size.y + 0.45f, Front + 0.3f}).Scaled(1.25f);
    house.Add(Window({2.2f, 1.2f})).Turned({0, 90, 0}).At({Size.x / 2, 2.1f, -0.4f}).MirroredX();
    house.Add(roof()).At({0, Size.y, 0});
    house.Add(RoundedBox({Size.x + 0.1f, 0.7f, Size.z + 0.1f}, 0.06f, 0.2f)).At({0, 0.35f, 0}).Painted(Palette::Teal);
    house.Add(RoundedBox(Size, 0.16f)).At({0, Size.y / 2, 0}).Painted({Color::Hex(0xFFEBC8), 0.1f, 0.1f, 0.2f});

    Scenery shop;
    shop.Place(std::move(house), {0, Floor, 0}, 0, {Size.x, Size.z});
    shop.Place(Planter(2.1f, Palette::Pink), {2.6f, Floor, Front + 1.1f}, 0, {1.9f, 0.6f});
    shop.Place(fruitStand(), {-2.4f, Floor, Front + 1}, 0, {1.8f, 0.5f});
    // Turned to face -X with its back to the side wall. The machine's back comes to x -4.17, just
    // clear of the teal skirting at -4.15, so the 0.42 depends on the depth of both.
    shop.Place(drinksMachine(), {-Size.x / 2 - 0.42f, Floor, 1.8f}, -90, {0.8f, 0.5f});
    shop.Ground.Add(
        Surface({{-0.85f, Front + 0.25f}, {0.85f, Front + 1.15f}}, Floor + 0.02f, Color::Hex(0xD8604E), 0.15f));
    // Twice Floor high and centred on y 0, so its top is exactly at Floor and the lower half is
    // buried. The shift of 0.7 leaves 2.1 in front of the shop for the planter and stand, but only
    // 0.7 behind it.
    shop.Ground.Add(RoundedBox({Size.x + 1.9f, 2 * Floor, Size.z + 2.8f}, 0.05f, 0.6f))
        .At({0, 0, 0.7f})
        .Painted(Color::Hex(0xF6DFC0));
    return shop;
}

} // namespace Pellbrook::Content::Station
