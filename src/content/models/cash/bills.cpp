/*
 * Builds bills and coins as models from thin coloured shapes, with one bill design for all values
 * and the index choosing its colour and figure. Bill lays the engraving on the paper and repeats
 * it underneath, BillMesh caches the result by index, and BillPile tops plain sheets with a copy
 * of that mesh. An index outside the bill table throws from the bounds-checked lookups.
 */
#include "content/models/cash/bills.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"
#include "engine/text/fonts.h"
#include "engine/text/lettering.h"

#include <fmt/format.h>

namespace Pellbrook::Content::Cash {

using namespace Engine;

namespace {

constexpr float InkThickness = 0.0003f;

Finish ink(Color color) {
    return {color, 0, 0.25f, 0};
}

Model paper(int index) {
    Model sheet;
    sheet.Add(Box({BillSize.x, InkThickness, BillSize.y})).Painted(ink(BillColor(index)));
    return sheet;
}

/// What is printed on one side, in the XY plane and read from -Z.
Model engraving(int index) {
    const Color color = BillColor(index);
    const std::string figure = std::to_string(BillValues.at(static_cast<std::size_t>(index)));
    // Each number is one step nearer the reader at -Z, so overlapping shapes do not share a plane
    // and flicker. Layer 1 lies 0.0003 from the middle, clear of the paper's half thickness of
    // 0.00015.
    const auto layer = [](float number) { return Vec3(0, 0, -InkThickness * number); };
    Model face;
    face.Add(Polygon(RoundedRectangle(BillSize - 0.024f, 0.012f, 2)))
        .At(layer(1))
        .Painted(ink(Palette::Lighter(color, 0.6f)));
    face.Add(Polygon(Ellipse({0.062f, 0.07f}, 20))).At(layer(2)).Painted(ink(Palette::Darker(color, 0.22f)));
    for (const float y : {-0.104f, 0.104f}) {
        face.Add(Polygon(Shifted(Star(0.019f, 0.009f), {0, y}))).At(layer(2)).Painted(ink(color));
        face.Add(Polygon(Shifted(RoundedRectangle({0.028f, 0.01f}, 0.004f, 1), {0.042f, y})))
            .At(layer(2))
            .MirroredX()
            .Painted(ink(color));
    }
    face.Add(LetteringMesh(Fonts::For("en"), figure, {.Size = 0.088f, .MaxWidth = 0.1f, .Tint = Palette::White}))
        .At(layer(3))
        .Scaled({1, 1.15f, 1});
    return face;
}

} // namespace

// Needs one ink for each entry of BillValues: a sixth bill without a sixth ink would throw here.
Color BillColor(int index) {
    constexpr std::array Inks{Palette::Green, Palette::Blue, Palette::Purple, Palette::Orange, Color::Hex(0xFF5F8F)};
    return Inks.at(static_cast<std::size_t>(index));
}

Model Bill(int index) {
    Model side;
    // The quarter turn lays the print face up, and the half turn points its top away from the
    // reader at +Z.
    side.Add(engraving(index)).Turned({90, 180, 0});
    Model bill = paper(index);
    bill.Add(std::move(side)).Around(2, Axis::Forward);
    return bill;
}

MeshPtr BillMesh(int index) {
    return CachedMesh(fmt::format("Cash/Bill/{}", index), [index] { return Bill(index).Build(); });
}

Model BillPile(int index, float height) {
    constexpr int Sheets = 3;
    Model pile;
    for (int i = 0; i < Sheets; ++i) {
        const float askew = i % 2 == 0 ? 1.5f : -1.5f;
        // For a height of 0.04 the sheets lie at 0.01, 0.02 and 0.03, which leaves the last
        // quarter to the printed bill.
        pile.Add(paper(index))
            .At({0, height * static_cast<float>(i + 1) / (Sheets + 1), 0.003f * static_cast<float>(Sheets - i)})
            .Turned({0, askew, 0});
    }
    pile.Add(Mesh(*BillMesh(index))).At({0, height - BillThickness, 0});
    return pile;
}

Model Coin(Color metal) {
    Model coin;
    coin.Add(Lathe({{0.04f, 0}, {0.04f, 0.012f}, {0.031f, 0.012f}}, 40, 16)).Painted(Palette::Darker(metal, 0.1f));
    // The face lies 0.001 above the rim and makes the coin 0.013 high, the step by which the till
    // stacks its coins.
    coin.Add(FlatPolygon(Circle(0.03f, 14))).At({0, 0.013f, 0}).Painted({Palette::Lighter(metal, 0.25f), 0.7f, 0.25f});
    return coin;
}

} // namespace Pellbrook::Content::Cash
