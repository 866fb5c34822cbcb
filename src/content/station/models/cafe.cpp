/*
 * Models the cafe as a kiosk with a giant cup on its roof, a serving hatch in front and two
 * parasol tables, all on a plank deck. `giantCup` and `hatch` are built round their own origins,
 * and `Cafe` fits them to the kiosk through `Size` and `Front`. The deck's top is at `Deck`, the
 * height at which the kiosk and tables are placed.
 */
#include "content/models/props/facade.h"
#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/station/models/buildings.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr Vec3 Size{3.9f, 2.9f, 3.2f};
constexpr float Front = Size.z / 2;
constexpr float Deck = GroundLevel::Pavement;
constexpr Color Coffee = Color::Hex(0x8A5638);

Model giantCup() {
    // Pairs of radius and height: up the outside, over the lip at 1.33 and down inside to 1.16.
    // The coffee at 1.18 covers that open end, and the heart floats 0.02 above the coffee.
    const Outline bowl{{0.4f, 0.1f}, {0.72f, 0.35f}, {0.9f, 0.8f}, {0.94f, 1.3f}, {0.84f, 1.33f}, {0.8f, 1.16f}};
    const Finish china{Palette::White, 0.8f, 0.2f};
    Model cup;
    cup.Add(FlatPolygon(Heart(0.75f))).At({0, 1.2f, 0}).Turned({0, 180, 0}).Painted(Palette::Cream);
    cup.Add(FlatPolygon(Circle(0.82f, 18))).At({0, 1.18f, 0}).Painted(Coffee).Glossy(0.5f);
    cup.Add(Lathe(bowl, 60)).Painted(china);
    // Slightly wider than the bowl at both edges, 0.915 against 0.9 at the lower one, or the china
    // would hide the band.
    cup.Add(Lathe({{0.915f, 0.8f}, {0.94f, 1.04f}})).Painted(Palette::Pink).Glossy();
    cup.Add(Torus(0.3f, 0.1f)).Along(Axis::Forward).At({1.03f, 0.82f, 0}).Painted(china);
    cup.Add(Lathe({{0.6f, 0}, {1.25f, 0.16f}, {1.25f, 0.22f}, {0.6f, 0.12f}})).Painted(china);
    return cup;
}

Model hatch() {
    Model counter;
    // Sits at z = 0.1, ahead of the white box's front at 0.08, so that the box shows only as a
    // frame round it.
    counter.Add(Panel({2.6f, 1.1f}, Color::Hex(0xB9744F))).At({0, 1.7f, 0.1f}).Glowing(0.3f);
    counter.Add(Box({2.85f, 1.35f, 0.16f})).At({0, 1.7f, 0}).Painted(Palette::White);
    counter.Add(RoundedBox({3, 0.12f, 0.6f}, 0.05f)).At({0, 1.08f, 0.25f}).Painted(Palette::Wood);
    // The cups are 0.22 tall, so their middle at 1.25 puts their feet on the counter's top at 1.08
    // + 0.06 = 1.14.
    counter.Add(Cone(0.08f, 0.22f, 0.11f)).At({0.4f, 1.25f, 0.32f}).Repeated(3, {0.3f, 0, 0}).Painted(Palette::White);
    counter.Add(Cylinder(0.26f, 0.22f, 0.05f)).At({-0.8f, 1.25f, 0.3f}).Painted(Palette::Pink);
    counter.Add(Awning(3.4f, 0.7f, Palette::Purple)).At({0, 2.8f, 0});
    return counter;
}

} // namespace

Scenery Cafe() {
    Model kiosk;
    kiosk.Add(giantCup()).At({0, Size.y + 0.2f, 0});
    kiosk.Add(hatch()).At({0, 0, Front});
    kiosk.Add(PictogramBadge(Coffee, {Pictogram::Cup}))
        .Turned({0, 90, 0})
        .At({Size.x / 2, 1.75f, 0})
        .Scaled(0.85f)
        .Around(2);
    kiosk.Add(RoundedBox({Size.x + 0.5f, 0.4f, Size.z + 0.5f}, 0.14f, 0.7f))
        .At({0, Size.y, 0})
        .Painted(Palette::Lighter(Palette::Purple, 0.15f));
    kiosk.Add(RoundedBox({Size.x + 0.08f, 0.9f, Size.z + 0.08f}, 0.05f, 0.5f))
        .At({0, 0.42f, 0})
        .Painted(Palette::White);
    kiosk.Add(RoundedBox(Size, 0.1f, 0.48f)).At({0, Size.y / 2, 0}).Painted({Palette::WallRose, 0.1f, 0.12f});

    Scenery cafe;
    cafe.Place(std::move(kiosk), {0, Deck, -0.9f}, 0, {Size.x, Size.z});
    cafe.Place(ParasolTable(Palette::Yellow), {1.7f, Deck, 3.1f}, 20, Vec2(0.6f));
    cafe.Place(ParasolTable(Palette::Pink), {-2.3f, Deck, 2.9f}, -30, Vec2(0.6f));
    // Twice `Deck` tall and centred on the ground, so the top lies at `Deck`. The planks reach z =
    // 0.65 + 3.55 = 4.2, which is world x = -13.6 + 4.2 = -9.4 at the cafe's spot: a longer deck
    // would soon enter `Layout::LevelArea`, which starts at x = -9.
    cafe.Ground.Add(RoundedBox({0.66f, 2 * Deck, 7.1f}, 0.05f))
        .At({-3.15f, 0, 0.65f})
        .Repeated(10, {0.68f, 0, 0})
        .Painted(Color::Hex(0xE7AC6C));
    return cafe;
}

} // namespace Pellbrook::Content::Station
