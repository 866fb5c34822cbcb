/*
 * Models the shop's furniture, with the shop's side towards +Z, and fills it with goods.
 * `StockedShelves` and `Fridge` have `rowOfGoods` pack each board by seed, so the same seed gives
 * the same shelves every time. `Shelving` and `StockedShelves` work out their heights from the
 * same constants, which is what puts the goods on the boards. The other pieces are built from
 * fixed measures or from the sizes passed in.
 */
#include "content/models/shop/fittings.h"

#include "content/models/props/scenery.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Shop {

using namespace Engine;

namespace {

// A half turn for flat pieces such as tags, stars and the ice cream sign, so that they are seen
// from +Z.
constexpr Vec3 FaceFront{0, 180, 0};
constexpr std::array PackColors{Palette::Orange, Palette::Blue, Palette::Red,   Palette::Green,
                                Palette::Purple, Palette::Pink, Palette::Yellow};
constexpr std::array Groceries{GoodsKind::Crisps,    GoodsKind::Soda,      GoodsKind::Jam,   GoodsKind::Cereal,
                               GoodsKind::Can,       GoodsKind::Chocolate, GoodsKind::Juice, GoodsKind::Noodles,
                               GoodsKind::Detergent, GoodsKind::Milk};
constexpr std::array Drinks{GoodsKind::Soda, GoodsKind::Can, GoodsKind::Milk, GoodsKind::Juice};

/// Runs of two or three like articles side by side, centred on x = 0.
Model rowOfGoods(float width, std::span<const GoodsKind> range, int seed) {
    constexpr float Gap = 0.035f;
    Model runs;
    float filled = 0;
    // Ends at the first kind of which not even one fits, though a narrower kind might follow. What
    // is left over is shared between both ends by the centring below.
    for (int run = seed;; ++run) {
        const GoodsKind kind = range[static_cast<std::size_t>(run) % range.size()];
        const float step = GoodsSize(kind).x + Gap;
        // Two or three, but no more than still fit: with 0.5 left and a step of 0.2, a run of
        // three is cut to two. So `filled` does not pass `width`.
        const int count = std::min(Props::Scatter(run) < 0.5f ? 2 : 3, static_cast<int>((width - filled) / step));
        if (count == 0) {
            break;
        }
        // There are seven colours and ten groceries, with no common factor, so when a kind comes
        // round again ten runs later its colour has moved on by three.
        const Color paint = PackColors[static_cast<std::size_t>(run + seed) % PackColors.size()];
        runs.Add(Goods(kind, paint)).At({filled + step / 2, 0, 0}).Repeated(count, {step, 0, 0});
        filled += step * static_cast<float>(count);
    }
    Model row;
    // The runs were laid from x = 0 to the right. Moving them back by half of what was filled
    // centres them, whatever the width left over.
    row.Add(std::move(runs)).At({-filled / 2, 0, 0});
    return row;
}

Model shelfBoard(float width) {
    constexpr float TagSpacing = 0.5f;
    constexpr float Front = ShelfDepth / 2;
    Model board;
    // The board's upper face is at y = 0, so a board and its goods can be placed at the same
    // height.
    board.Add(Box({width, 0.04f, ShelfDepth})).At({0, -0.02f, 0}).Painted(Palette::White).Glowing(0.2f);
    board.Add(Box({width, 0.07f, 0.02f})).At({0, -0.03f, Front}).Painted(Palette::Teal).Glowing(0.15f);
    // For a width of 2 this gives 4 tags, from x = -0.75 to 0.75. They stand 3 mm in front of the
    // teal strip, whose face is 0.01 past `Front`.
    board.Add(Quad({0.11f, 0.042f}))
        .Turned(FaceFront)
        .At({(TagSpacing - width) / 2, -0.03f, Front + 0.013f})
        .Repeated(static_cast<int>(width / TagSpacing), {TagSpacing, 0, 0})
        .Painted({Palette::Cream, 0, 0.3f, 0});
    return board;
}

/// The panelled doors on one long side of a counter.
Model counterPanels(float length, float height) {
    // Whole doors at least 0.7 wide, stretched to fill the length: 2 gives two doors of 1. The
    // minimum of one keeps a short counter from dividing by zero.
    const int count = std::max(1, static_cast<int>(length / 0.7f));
    const float step = length / static_cast<float>(count);
    Model door;
    door.Add(Plate({step - 0.08f, height - 0.26f}, 0.04f, 0.03f)).Painted(Palette::Lighter(Palette::Teal, 0.14f));
    Model panels;
    panels.Add(std::move(door)).At({(step - length) / 2, height / 2 - 0.02f, 0}).Repeated(count, {step, 0, 0});
    return panels;
}

} // namespace

Model Shelving(float width, int rows) {
    const float height = LowestShelfHeight + ShelfSpacing * static_cast<float>(rows);
    Model unit;
    unit.Add(Box({width, height, 0.04f}))
        .At({0, height / 2, 0.02f - ShelfDepth / 2})
        .Painted({Color::Hex(0xF6D9B4), 0, 0.3f});
    // The plinth ends 0.04 below the lowest shelf, just where the underside of that board begins.
    unit.Add(Box({width, LowestShelfHeight - 0.04f, ShelfDepth - 0.06f}))
        .At({0, LowestShelfHeight / 2 - 0.02f, 0})
        .Painted(Palette::Darker(Palette::Teal, 0.3f));
    // The side panels are centred on the ends, so the unit is 0.06 wider than `width` and each
    // panel takes 0.03 from the shelves inside.
    unit.Add(RoundedBox({0.06f, height + 0.04f, ShelfDepth + 0.04f}, 0.025f))
        .At({width / 2, height / 2, 0})
        .MirroredX()
        .Painted(Palette::White);
    unit.Add(shelfBoard(width)).At({0, LowestShelfHeight, 0}).Repeated(rows, {0, ShelfSpacing, 0});
    return unit;
}

Model StockedShelves(float width, int rows, int seed) {
    Model shelves = Shelving(width, rows);
    for (int row = 0; row < rows; ++row) {
        // The step of 13 starts each row three kinds further along the ten groceries: with seed 0,
        // crisps, then cereal, then juice. The width leaves out the side panels and 1 cm more at
        // each end.
        shelves.Add(rowOfGoods(width - 0.08f, Groceries, seed + 13 * row))
            .At({0, LowestShelfHeight + ShelfSpacing * static_cast<float>(row), 0.11f})
            .Glowing(0.14f);
    }
    return shelves;
}

Model Fridge() {
    constexpr int Rows = 4;
    constexpr float Front = 0.33f;
    const Vec2 door{0.8f, 1.72f};
    Model fridge;
    fridge.Add(Box({1.6f, 2.1f, 0.04f})).At({0, 1.05f, -0.2f}).Painted({Palette::Glass, 0, 0.7f, 0.3f});
    fridge.Add(RoundedBox({0.08f, 2.1f, 0.66f}, 0.03f)).At({0.81f, 1.05f, 0}).MirroredX().Painted(Palette::Blue);
    fridge.Add(Box({1.6f, 0.16f, 0.62f})).At({0, 0.08f, 0}).Painted(Palette::Navy);
    fridge.Add(RoundedBox({1.74f, 0.34f, 0.72f}, 0.06f)).At({0, 2.03f, 0}).Painted(Palette::Blue).Glossy(0.5f);
    fridge.Add(Polygon(Star(0.11f, 0.035f, 6)))
        .Turned(FaceFront)
        .At({-0.36f, 2.03f, 0.365f})
        .Repeated(3, {0.36f, 0, 0})
        .Painted({Palette::White, 0, 0.6f, 0});
    for (int row = 0; row < Rows; ++row) {
        const float y = 0.2f + 0.42f * static_cast<float>(row);
        fridge.Add(Box({1.56f, 0.025f, 0.46f})).At({0, y - 0.012f, 0.03f}).Painted(Palette::White).Glowing(0.5f);
        // With four drinks, a step of 5 moves the first kind on by one per shelf, so the shelves
        // start with soda, can, milk and juice in turn.
        fridge.Add(rowOfGoods(1.5f, Drinks, 5 * row)).At({0, y, 0.15f}).Glowing(0.35f);
    }
    // Each door is a frame 0.045 wide round an opening, through which the goods show. It overlaps
    // plinth and canopy by 1 cm each, and the mirrored pair leaves 1 cm between the doors.
    fridge.Add(Extrusion(RoundedRectangle(door, 0.04f, 2), 0.04f, 0, {RoundedRectangle(door - 0.09f, 0.05f, 2)}))
        .At({0.405f, 1.01f, Front})
        .MirroredX()
        .Painted(Palette::White);
    fridge.Add(Capsule(0.02f, 0.5f)).At({0.06f, 1.05f, Front + 0.05f}).MirroredX().Painted(Palette::Steel).Glossy();
    return fridge;
}

Model Counter(Vec2 top, float height) {
    constexpr float Thickness = 0.07f;
    constexpr int Planks = 5;
    const Color wood = Color::Hex(0xEDAE6B);
    // The top juts out 0.06 beyond the base on every side.
    const Vec2 base = top - 0.12f;
    const float plank = (top.y - 0.06f) / Planks;
    Model counter;
    counter.Add(Box({base.x - 0.04f, 0.08f, base.y - 0.04f})).At({0, 0.04f, 0}).Painted(Palette::Navy);
    counter.Add(RoundedBox({base.x, height - 0.1f, base.y}, 0.03f))
        .At({0, height / 2 + 0.01f, 0})
        .Painted(Palette::Teal);
    // The doors are mirrored to both long sides, while the yellow strip that follows goes on the
    // -Z side only.
    counter.Add(counterPanels(base.x - 0.1f, height)).At({0, 0, base.y / 2}).MirroredZ();
    counter.Add(Box({base.x - 0.06f, 0.05f, 0.02f})).At({0, height - 0.11f, -base.y / 2}).Painted(Palette::Yellow);
    counter.Add(RoundedBox({top.x, Thickness, top.y}, 0.03f))
        .At({0, height - Thickness / 2 - 0.002f, 0})
        .Painted({Palette::Darker(wood, 0.1f), 0.2f, 0, 0.3f});
    // The planks lie 2 mm above the slab, so that they do not flicker against it, and its darker
    // wood shows in the 5 mm seams. The whole-number half of `Planks` gives -2 to 2, which is
    // centred only for an odd number.
    for (int i = 0; i < Planks; ++i) {
        counter.Add(FlatPolygon(RoundedRectangle({top.x - 0.06f, plank - 0.005f}, 0.004f, 1)))
            .At({0, height, plank * static_cast<float>(i - Planks / 2)})
            .Painted({Palette::Lighter(wood, i % 2 == 0 ? 0.1f : 0), 0.15f, 0, 0});
    }
    return counter;
}

Model Freezer() {
    Model cone;
    cone.Add(Polygon({{-0.07f, 0}, {0, -0.2f}, {0.07f, 0}})).Painted(Palette::Wood);
    // The scoop lies 3 mm towards -Z from the wafer. Once `FaceFront` has turned the sign, that
    // puts it in front.
    cone.Add(Polygon(Circle(0.085f, 12))).At({0, 0.04f, -0.003f}).Painted(Palette::Pink);
    Model chest;
    chest.Add(RoundedBox({1.4f, 0.7f, 0.7f}, 0.06f)).At({0, 0.37f, 0}).Painted(Palette::White).Glossy(0.4f);
    chest.Add(RoundedBox({1.44f, 0.08f, 0.74f}, 0.03f)).At({0, 0.7f, 0}).Painted(Palette::Pink);
    chest.Add(Box({0.62f, 0.02f, 0.58f})).At({0.33f, 0.74f, 0}).MirroredX().Painted({Palette::Glass, 0.9f, 0.3f});
    chest.Add(std::move(cone)).Turned(FaceFront).At({-0.35f, 0.42f, 0.355f}).Repeated(3, {0.35f, 0, 0}).Glowing(0.3f);
    return chest;
}

Model BasketStack(int count) {
    const auto ring = [](float width, float y) { return Flat(RoundedRectangle({width, width - 0.15f}, 0.05f, 2), y); };
    Model basket;
    // The rings climb the outside, step in at the rim and go down the inside to 0.12, which gives
    // the basket its wall.
    basket.Add(Loft({ring(0.42f, 0), ring(0.52f, 0.24f), ring(0.48f, 0.24f), ring(0.42f, 0.12f)}))
        .Painted(Palette::Red);
    basket.Add(Hoop(ring(0.52f, 0.24f), 0.016f)).Painted(Palette::Yellow);
    Model stack;
    // Each basket is 0.24 tall but rises only 0.085 above the last, so they sit inside each other:
    // three reach 0.41.
    stack.Add(std::move(basket)).Repeated(count, {0, 0.085f, 0});
    return stack;
}

} // namespace Pellbrook::Content::Shop
