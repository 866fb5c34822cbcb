/*
 * Furnishes the shop as three separate sceneries: the room, the main shelves and the counter, the
 * last two only if the options ask for them. `AddInterior` shows them below one node placed at
 * `Site`, and `ReadyInterior` prepares them in advance. The two functions must go on using the
 * same names, modelling functions and scenery options, or what was prepared is not what is shown.
 */
#include "content/models/shop/interior.h"

#include "content/models/props/plants.h"
#include "content/models/shop/fittings.h"
#include "content/models/shop/room.h"

namespace Pellbrook::Content::Shop {

using namespace Engine;
using Props::Scenery;

namespace {

constexpr int ShelfRows = 4;
constexpr Props::SceneryOptions AlongTheWalls{.Detail = 0.7f, .CastsShadows = false};

// `footprint` is (width, depth) before the turn: the side shelves, turned by 90, still pass 2.4 by
// `ShelfDepth`.
void place(Scenery& scenery, Model fitting, const Layout::Spot& spot, Vec2 footprint) {
    scenery.Place(std::move(fitting), spot.Position, spot.Yaw, footprint);
}

Model backCounter() {
    constexpr float Height = 0.8f;
    Model counter = Counter({3.6f, 0.56f}, Height);
    // The steps exceed the goods' widths, 0.26 against 0.22 for cereal, so neighbours do not
    // touch.
    counter.Add(Goods(GoodsKind::Cereal)).At({-1.5f, Height, 0}).Repeated(3, {0.26f, 0, 0});
    counter.Add(Goods(GoodsKind::Jam)).At({-0.3f, Height, 0}).Repeated(3, {0.24f, 0, 0});
    counter.Add(Goods(GoodsKind::Soda)).At({0.9f, Height, 0}).Repeated(4, {0.2f, 0, 0});
    return counter;
}

Scenery room() {
    Scenery scenery;
    scenery.Ground.Add(TiledFloor());
    scenery.Ground.Add(WallsAndCeiling());
    place(scenery, Fridge(), FridgeSpot, {1.7f, 0.66f});
    place(scenery, StockedShelves(2.4f, ShelfRows, 6), SideShelves, {2.4f, ShelfDepth});
    place(scenery, backCounter(), BackCounter, {3.5f, 0.5f});
    place(scenery, Freezer(), {{3.75f, 0, -0.6f}, -90}, {1.4f, 0.7f});
    place(scenery, BasketStack(3), {{3.8f, 0, -2.1f}, 80}, {0.4f, 0.3f});
    scenery.Plant(Props::Topiary(), {3.7f, 0, 1.2f}, 0.8f);
    return scenery;
}

Scenery mainShelves() {
    Scenery scenery;
    place(scenery, StockedShelves(MainShelvesWidth, ShelfRows, 0), MainShelves, {MainShelvesWidth, ShelfDepth});
    return scenery;
}

Scenery counter() {
    // `CounterTop` is in (x, z), so `center.y` is a z: the counter stands at x = -0.7, z = -0.24.
    const Vec2 center = CounterTop.Center();
    Scenery scenery;
    place(scenery, Counter(CounterTop.Size(), CounterHeight), {{center.x, 0, center.y}}, CounterTop.Size() - 0.2f);
    return scenery;
}

} // namespace

Builder AddInterior(Builder level, InteriorOptions options) {
    const Builder shop = level.Child("Shop").At(Site.Position).Turned({0, Site.Yaw, 0});
    Props::ShowScenery(shop.Child("Room"), "Shop/Room", room, AlongTheWalls);
    if (options.HasMainShelves) {
        Props::ShowScenery(shop.Child("Shelves"), "Shop/Shelves", mainShelves, AlongTheWalls);
    }
    if (options.HasCounter) {
        Props::ShowScenery(shop.Child("Counter"), "Shop/Counter", counter, {.Detail = 1});
    }
    return shop;
}

void ReadyInterior(InteriorOptions options) {
    Props::ReadyScenery("Shop/Room", room, AlongTheWalls);
    if (options.HasMainShelves) {
        Props::ReadyScenery("Shop/Shelves", mainShelves, AlongTheWalls);
    }
    if (options.HasCounter) {
        Props::ReadyScenery("Shop/Counter", counter, {.Detail = 1});
    }
}

CameraFields IndoorLens() {
    // The fog begins at 4.4, behind a subject 3 to 4 m away, which therefore stays clear.
    return {._fog = FogRange{4.4f, 11.5f}, ._haze = Palette::IndoorHaze};
}

} // namespace Pellbrook::Content::Shop
