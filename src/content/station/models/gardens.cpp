/*
 * Lays out two kinds of green plot, each centred on its own origin with its plants standing at
 * pavement height. FountainGarden() has a fixed size and gets its symmetry from mirrored and
 * turned copies of a few plants. VacantPlot() fits any size, because its positions are fractions
 * of that size, and it takes its mix of trees, petals and furniture from one number. The same size
 * and number therefore always choose the same things.
 */
#include "content/models/props/plants.h"
#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/station/models/buildings.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr float Turf = GroundLevel::Pavement;

Model fountain() {
    constexpr Finish Water{Color::Hex(0x6FD0F8), 0.9f, 0.35f, 0};
    constexpr Finish Spray{Color::Hex(0xCFF1FF), 0.9f, 0.5f, 0.2f};
    const Outline basin{{1.5f, 0}, {1.5f, 0.38f}, {1.42f, 0.48f}, {1.26f, 0.48f}, {1.2f, 0.3f}};
    const Outline bowl{{0.34f, 0.3f}, {0.16f, 0.6f}, {0.18f, 1}, {0.66f, 1.26f}, {0.66f, 1.36f}, {0.56f, 1.3f}};
    const Path jet{{0.03f, 1.35f, 0}, {0.2f, 2.05f, 0}, {0.56f, 2.05f, 0}, {0.86f, 1.3f, 0}, {0.96f, 0.4f, 0}};
    Model fountain;
    // The disc reaches a little into the basin's sloping inner wall, which is about 1.23 from the
    // centre at this height, so no gap shows round the water.
    fountain.Add(FlatPolygon(Circle(1.25f, 18))).At({0, 0.38f, 0}).Painted(Water);
    fountain.Add(FlatPolygon(Circle(0.6f, 14))).At({0, 1.33f, 0}).Painted(Water);
    fountain.Add(Lathe(basin)).Painted(Palette::Kerb);
    fountain.Add(Lathe(bowl)).Painted(Palette::White);
    // One jet is drawn in the plane z = 0, over the bowl's rim and down to just above the lower
    // water, then copied five times round the axis.
    fountain.Add(Tube(Spline(jet, 2), 0.05f, 0.08f)).Around(5).Painted(Spray);
    return fountain;
}

} // namespace

Scenery FountainGarden() {
    Scenery garden;
    garden.Place(fountain(), {0, Turf, 0}, 0, Vec2(2.4f));
    garden.Solid.Add(Topiary()).At({1.85f, Turf, 2.3f}).MirroredX().MirroredZ();
    garden.Solid.Add(FloweringBush(0.42f, Palette::Pink))
        .At({-0.75f, Turf, 2.35f})
        .Repeated(3, {0.75f, 0, 0})
        .Around(2);
    garden.Solid.Add(FloweringBush(0.36f, Palette::Yellow)).At({2, Turf, -1}).Repeated(4, {0, 0, 0.66f}).Around(2);
    garden.Ground.Add(Lawn({5.2f, 6.2f}));
    return garden;
}

Scenery VacantPlot(Vec2 size, int variety) {
    constexpr std::array Trees{TreeKind::Apple, TreeKind::Round, TreeKind::Blossom, TreeKind::Oak, TreeKind::Pine};
    constexpr std::array Petals{Palette::Yellow, Palette::Pink};
    constexpr float RoomForTwoTrees = 7;
    // Steps through a list and starts again at its end. With variety 4 the first tree is Pine (4 %
    // 5) and the second Round (6 % 5); the bush is yellow and the patch pink. A shift of 2 in five
    // trees, or 1 in two colours, never repeats the first choice. The index stays in range for a
    // negative sum too, but the cycle then jumps.
    const auto pick = [variety](const auto& list, int shift) {
        return list[static_cast<std::size_t>(variety + shift) % list.size()];
    };
    const auto at = [size](float x, float z) { return Vec3(x * size.x, Turf, z * size.y); };
    Scenery plot;
    plot.Plant(Tree(pick(Trees, 0)), at(-0.18f, -0.2f), size.x > RoomForTwoTrees ? 1.1f : 0.85f);
    if (size.x > RoomForTwoTrees) {
        plot.Plant(Tree(pick(Trees, 2)), at(0.27f, -0.08f), 0.85f);
        plot.Place(variety % 2 == 0 ? Bench() : PicketFence(3), at(0.02f, 0.3f), 0, {1.2f, 0.2f});
    }
    plot.Solid.Add(FloweringBush(0.55f, pick(Petals, 0))).At(at(-0.32f, 0.28f));
    plot.Solid.Add(Bush(0.4f, Palette::LeafLight)).At(at(-0.32f, 0.28f) + Vec3(0.65f, 0, 0.2f));
    plot.Solid.Add(FloweringBush(0.48f, Palette::White)).At(at(0.32f, 0.27f));
    plot.Ground.Add(FlowerPatch(size * 0.4f, 16, pick(Petals, 1))).At({0, Turf, 0});
    plot.Ground.Add(Lawn(size));
    return plot;
}

} // namespace Pellbrook::Content::Station
