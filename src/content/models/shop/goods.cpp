/*
 * Builds the shop's goods out of simple solids, in metres, standing on y = 0 with the front
 * towards +Z. One table ties a kind to its modelling function, usual colour and size, and the
 * public functions find their answer there. The modelling functions share two helpers, for flat
 * pictures and for raised roundels. Pictures and labels lie a few millimetres in front of what
 * they cover, since surfaces in one plane would flicker against one another.
 */
#include "content/models/shop/goods.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

#include <array>
#include <fmt/format.h>

namespace Pellbrook::Content::Shop {

using namespace Engine;

namespace {

constexpr Finish Paper{Palette::White, 0.1f, 0.2f, 0.06f};
constexpr float CloseUpDetail = 1.6f;

/// A flat picture on the front of a pack.
void print(Model& pack, Outline picture, Vec3 place, Color ink) {
    // A polygon faces -Z, so the half turn brings it round to the front. It also swaps left and
    // right: a point at +x in the picture ends up at -x on the pack.
    pack.Add(Polygon(std::move(picture))).Turned({0, 180, 0}).At(place).Painted({ink, 0.1f, 0.25f, 0});
}

/// A white roundel with a picture on it, thick enough to sit on a curved pack. `place` is the middle of its face.
void addRoundel(Model& pack, float radius, Vec3 place, Outline picture, Color ink) {
    constexpr float Depth = 0.03f;
    // The disc reaches back from its face, so that its edge still touches a round pack. On the jam
    // jar, of radius 0.09, the glass has curved back to z = 0.077 at the roundel's rim, 0.046 from
    // the middle, and the disc fills z = 0.062 to 0.092.
    pack.Add(Extrusion(Circle(radius, 20), Depth)).At(place - Axis::Forward * (Depth / 2)).Painted(Paper).CloseUpOnly();
    pack.Add(Polygon(Circle(radius, 10))).Turned({0, 180, 0}).At(place).Painted(Paper).WideViewOnly();
    print(pack, std::move(picture), place + Axis::Forward * 0.003f, ink);
}

Model soda(Color paint) {
    // Points are (radius, height), from the foot up. The paper label is 0.003 wider than the
    // glass, and the drop lies 0.002 in front of the label.
    const Outline glass{{0.06f, 0},      {0.076f, 0.02f}, {0.076f, 0.19f},
                        {0.062f, 0.24f}, {0.032f, 0.29f}, {0.028f, 0.33f}};
    Model bottle;
    bottle.Add(Lathe(glass, 60)).Painted(paint).Glossy(0.8f);
    bottle.Add(Lathe({{0.079f, 0.07f}, {0.079f, 0.17f}})).Painted(Paper);
    bottle.Add(Lathe({{0.037f, 0.32f}, {0.037f, 0.352f}, {0.03f, 0.36f}})).Painted(Paper);
    print(bottle, Drop(0.024f), {0, 0.112f, 0.081f}, paint);
    return bottle;
}

Model can(Color paint) {
    Model tin;
    tin.Add(Lathe({{0.062f, 0.01f}, {0.075f, 0.03f}, {0.075f, 0.19f}, {0.062f, 0.21f}})).Painted(paint).Glossy(0.8f);
    // The chrome tube of radius 0.066 hides inside the painted wall of 0.075 and shows only at the
    // ends, where the paint narrows to 0.062.
    tin.Add(Lathe({{0.066f, 0}, {0.066f, 0.22f}, {0.057f, 0.22f}, {0.055f, 0.212f}})).Painted(Palette::Chrome).Glossy();
    tin.Add(Torus(0.016f, 0.005f)).At({0, 0.217f, 0.012f}).Painted(Palette::Steel).CloseUpOnly();
    print(tin, Star(0.045f, 0.021f), {0, 0.11f, 0.077f}, Palette::White);
    return tin;
}

Model crisps(Color paint) {
    const auto pillow = [](float u, float v) {
        // The swell is 0 along the four edges and 1 in the middle, where the surface is at z =
        // 0.05 and y = 0.145. The sine of a rounded Pi can fall just below 0, and without the max
        // its root would be NaN, which spoils the mesh.
        const float swell = std::sqrt(std::max(0.0f, std::sin(u * Pi) * std::sin(v * Pi)));
        const float width = 0.22f - 0.025f * std::sin(v * Pi);
        return Vec3((u - 0.5f) * width, 0.02f + 0.25f * v, 0.05f * swell);
    };
    Model bag;
    bag.Add(Patch(pillow, 8, 8, {0, 0.14f, -0.1f})).MirroredZ().Painted(paint).Glossy(0.7f);
    bag.Add(Box({0.226f, 0.026f, 0.012f})).At({0, 0.013f, 0}).Repeated(2, {0, 0.264f, 0}).Painted(Paper);
    addRoundel(bag, 0.056f, {0, 0.145f, 0.053f}, Star(0.044f, 0.02f), Palette::Orange);
    return bag;
}

Model milk(Color paint) {
    constexpr float Half = 0.075f;
    Model carton;
    carton.Add(Box({2 * Half, 0.22f, 2 * Half})).At({0, 0.11f, 0}).Painted(Paper).Shaded(0.16f);
    // The quarter turn makes the ridge run from left to right, so that a slope faces the front and
    // carries the spout.
    carton.Add(Extrusion({{-Half, 0.22f}, {Half, 0.22f}, {0, 0.29f}}, 2 * Half)).Turned({0, 90, 0}).Painted(paint);
    carton.Add(Box({2 * Half, 0.035f, 0.012f})).At({0, 0.298f, 0}).Painted(paint);
    carton.Add(Box({2 * Half + 0.004f, 0.055f, 2 * Half + 0.004f})).At({0, 0.0275f, 0}).Painted(paint);
    carton.Add(Cylinder(0.022f, 0.03f)).Along({0, 1, 1}).At({0, 0.258f, 0.042f}).Painted(Paper).CloseUpOnly();
    print(carton, Drop(0.04f), {0, 0.125f, Half + 0.002f}, paint);
    return carton;
}

Model cereal(Color paint) {
    constexpr float Front = 0.047f;
    Model box;
    box.Add(RoundedBox({0.22f, 0.31f, 0.09f}, 0.008f)).At({0, 0.155f, 0}).Painted(paint).CloseUpOnly();
    box.Add(Box({0.22f, 0.31f, 0.09f})).At({0, 0.155f, 0}).Painted(paint).WideViewOnly();
    print(box, RoundedRectangle({0.17f, 0.055f}, 0.025f, 2), {0, 0.255f, Front}, Palette::Red);
    print(box, RoundedRectangle({0.11f, 0.014f}, 0.006f, 1), {0, 0.255f, Front + 0.002f}, Palette::White);
    for (const Vec2& flake : {Vec2(-0.046f, 0.135f), Vec2(0.046f, 0.135f), Vec2(0, 0.158f)}) {
        print(box, Circle(0.03f, 10), {flake, Front}, Palette::Wood);
    }
    // The lower half of a disc, 0.002 in front of the flakes: it hides what they have below y =
    // 0.128 and leaves their tops showing.
    print(box, Arc({0, 0}, 0.085f, 180, 360), {0, 0.128f, Front + 0.002f}, Palette::White);
    return box;
}

Model jam(Color paint) {
    Model jar;
    jar.Add(Lathe({{0.065f, 0}, {0.09f, 0.025f}, {0.09f, 0.125f}, {0.068f, 0.155f}}, 60)).Painted(paint).Glossy();
    jar.Add(Lathe({{0.08f, 0.15f}, {0.08f, 0.182f}, {0.07f, 0.19f}})).Painted(Palette::Gold).Glossy(0.7f);
    addRoundel(jar, 0.046f, {0, 0.076f, 0.092f}, Heart(0.06f), paint);
    return jar;
}

Model noodles(Color paint) {
    Model cup;
    cup.Add(Lathe({{0.068f, 0}, {0.098f, 0.16f}})).Painted(Paper).Shaded(0.2f);
    cup.Add(Lathe({{0.079f, 0.045f}, {0.095f, 0.125f}})).Painted(paint);
    cup.Add(Lathe({{0.106f, 0.158f}, {0.106f, 0.172f}})).Painted(paint).Glossy(0.5f);
    cup.Add(Cylinder(0.06f, 0.004f)).At({0, 0.174f, 0}).Painted(Palette::Yellow);
    print(cup, Arc({0, 0}, 0.036f, 180, 360), {0, 0.098f, 0.094f}, Palette::Yellow);
    return cup;
}

Model chocolate(Color paint) {
    Model bar;
    bar.Add(Box({0.15f, 0.29f, 0.03f})).At({0, 0.15f, 0}).Painted(Palette::Darker(Palette::Brown, 0.2f));
    Model squares;
    squares.Add(RoundedBox({0.062f, 0.045f, 0.046f}, 0.008f)).At({0.036f, 0.218f, 0}).MirroredX().CloseUpOnly();
    squares.Add(Box({0.062f, 0.045f, 0.046f})).At({0.036f, 0.218f, 0}).MirroredX().WideViewOnly();
    // Two squares side by side, stacked twice, make the four above the wrapper. They are thicker
    // than the bar, 0.046 against 0.03, and so stand out at front and back.
    bar.Add(std::move(squares)).Repeated(2, {0, 0.053f, 0}).Painted(Palette::Brown).Glossy(0.4f);
    bar.Add(Box({0.16f, 0.03f, 0.052f})).At({0, 0.182f, 0}).Painted(Palette::Gold).Glossy();
    bar.Add(Box({0.165f, 0.17f, 0.056f})).At({0, 0.085f, 0}).Painted(paint).Glossy(0.4f);
    print(bar, Ellipse({0.06f, 0.04f}, 14), {0, 0.09f, 0.03f}, Palette::Cream);
    print(bar, Heart(0.05f), {0, 0.09f, 0.032f}, Palette::Brown);
    return bar;
}

Model detergent(Color paint) {
    const Outline side{{-0.1f, 0}, {0.1f, 0}, {0.1f, 0.2f}, {0.07f, 0.26f}, {-0.02f, 0.26f}, {-0.1f, 0.14f}};
    Model jug;
    jug.Add(Extrusion(RoundCorners(side, 0.025f, 2), 0.1f, 0.016f)).Painted(paint).Glossy(0.6f);
    jug.Add(Tube(Spline({{-0.01f, 0.245f, 0}, {-0.08f, 0.235f, 0}, {-0.085f, 0.13f, 0}}, 3), 0.016f)).Painted(paint);
    jug.Add(Lathe({{0.036f, 0.255f}, {0.032f, 0.31f}})).At({0.03f, 0, 0}).Painted(Palette::Pink);
    addRoundel(jug, 0.058f, {0.008f, 0.1f, 0.053f}, Star(0.046f, 0.016f, 4), Palette::Blue);
    return jug;
}

Model juice(Color paint) {
    Model pack;
    pack.Add(RoundedBox({0.15f, 0.2f, 0.1f}, 0.012f)).At({0, 0.1f, 0}).Painted(paint).CloseUpOnly();
    pack.Add(Box({0.15f, 0.2f, 0.1f})).At({0, 0.1f, 0}).Painted(paint).WideViewOnly();
    pack.Add(Tube({{0.03f, 0.19f, 0}, {0.03f, 0.25f, 0}, {0.07f, 0.27f, 0}}, 0.009f)).Painted(Paper);
    addRoundel(pack, 0.056f, {0, 0.1f, 0.052f}, Shifted(Circle(0.034f, 12), {0, -0.005f}), Palette::Red);
    print(pack, Ellipse({0.018f, 0.009f}, 8), {-0.012f, 0.133f, 0.057f}, Palette::Pine);
    return pack;
}

struct Article {
    Model (*Describe)(Color paint);
    Color Paint;
    // Written by hand, not measured from the model, so a change of shape needs a change here:
    // soda's 0.36 is the top of its cap.
    Vec3 Size;
};

const Article& articleOf(GoodsKind kind) {
    // The rows follow the order of `GoodsKind`, which is their index; a row out of place gives the
    // wrong article without an error. A kind past the last row makes `at` throw std::out_of_range.
    static const std::array<Article, 10> Articles{{
        {soda, Palette::Orange, {0.16f, 0.36f, 0.16f}},
        {can, Palette::Red, {0.15f, 0.22f, 0.15f}},
        {crisps, Palette::Purple, {0.226f, 0.29f, 0.1f}},
        {milk, Palette::Blue, {0.155f, 0.315f, 0.155f}},
        {cereal, Palette::Yellow, {0.22f, 0.31f, 0.09f}},
        {jam, Color::Hex(0xE2447E), {0.18f, 0.19f, 0.18f}},
        {noodles, Palette::Navy, {0.21f, 0.175f, 0.19f}},
        {chocolate, Palette::Pink, {0.165f, 0.3f, 0.056f}},
        {detergent, Palette::Teal, {0.2f, 0.31f, 0.1f}},
        {juice, Palette::Green, {0.15f, 0.28f, 0.1f}},
    }};
    return Articles.at(static_cast<std::size_t>(kind));
}

} // namespace

Vec3 GoodsSize(GoodsKind kind) {
    return articleOf(kind).Size;
}

Model Goods(GoodsKind kind) {
    return Goods(kind, articleOf(kind).Paint);
}

Model Goods(GoodsKind kind, Color paint) {
    return articleOf(kind).Describe(paint);
}

MeshPtr GoodsMesh(GoodsKind kind) {
    // The key holds the kind alone, which is enough because the colour is the usual one; a mesh in
    // another paint would need a key of its own. The lambda takes `kind` by copy, so it does not
    // depend on this call's stack.
    return CachedMesh(fmt::format("Shop/Goods/{}", static_cast<int>(kind)),
                      [kind] { return Goods(kind).Build(CloseUpDetail); });
}

} // namespace Pellbrook::Content::Shop
