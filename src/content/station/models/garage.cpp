/*
 * Builds the garage as one house model with loose props along its front. Small builders return the
 * door, the roof and the tool chest, each about its own origin, and Garage() moves them into place
 * by Size and Front. The finished house is then handed to the scene as one placed piece, and the
 * chest, tyres and drums follow as pieces of their own. The walls and roof follow a change of
 * Size, but the props keep fixed x positions and would need moving by hand.
 */
#include "content/models/props/facade.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/station/models/buildings.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr Vec3 Size{7.6f, 3.9f, 5.8f};
constexpr float Front = Size.z / 2;
constexpr Vec2 DoorSize{3.5f, 3};
constexpr Color Walls = Color::Hex(0xFFD98A);

// Six slats share the 3 units of height, so each gets 0.5 and fills 0.47 of it, which leaves a
// dark 0.03 line where the navy plate shows through. The panes at 4.5 slats (y 2.25) and the small
// panel at 1.5 slats (y 0.75) land on the middle of a slat, not on a gap.
Model rollerDoor() {
    constexpr int Slats = 6;
    constexpr float Slat = DoorSize.y / Slats;
    Model door;
    door.Add(GlassPane({0.62f, 0.3f})).At({-1.2f, 4.5f * Slat, 0.17f}).Repeated(4, {0.8f, 0, 0});
    door.Add(RoundedBox({DoorSize.x, Slat - 0.03f, 0.14f}, 0.05f))
        .At({0, Slat / 2, 0.08f})
        .Repeated(Slats, {0, Slat, 0})
        .Painted({Palette::Chrome, 0.4f, 0.15f, 0.2f});
    door.Add(Panel({0.6f, 0.09f}, Palette::Navy)).At({0, 1.5f * Slat, 0.17f});
    door.Add(Plate(DoorSize + Vec2(0.5f, 0.5f), 0.2f, 0.18f)).At({0, DoorSize.y / 2, 0}).Painted(Palette::Navy);
    return door;
}

/// A shallow barrel vault over the whole building, with ribs.
Model roof() {
    // Stretches a unit half circle to the building's half width and a rise of 1.15, then adds
    // `grow` to both. The red shell at 0.2 is 4 wide to each side and 1.35 high; the ribs at 0.28
    // stand 0.08 proud of it, and the cream core at -0.1 stays inside but is 0.1 longer, so that
    // it closes the ends.
    const auto vault = [](float grow) {
        Outline curve = Arc({0, 0}, 1, 0, 180, 12);
        for (Vec2& point : curve) {
            point *= Vec2(Size.x / 2, 1.15f) + grow;
        }
        return curve;
    };
    Model top;
    top.Add(Extrusion(vault(-0.1f), Size.z + 0.5f)).Painted(Palette::Cream).Glowing(0.15f);
    top.Add(Extrusion(vault(0.28f), 0.2f))
        .At({0, 0, -Front})
        .Repeated(5, {0, 0, Size.z / 4})
        .Painted(Palette::Lighter(Palette::Red, 0.25f));
    top.Add(Extrusion(vault(0.2f), Size.z + 0.4f)).Painted(Palette::Red).Glossy(0.35f);
    top.Add(RoundedBox({Size.x + 0.7f, 0.24f, Size.z + 0.7f}, 0.08f)).Painted(Palette::White);
    return top;
}

Model toolChest() {
    Model chest;
    chest.Add(RoundedBox({1.1f, 1, 0.6f}, 0.06f)).At({0, 0.6f, 0}).Painted(Palette::Red).Glossy(0.6f);
    chest.Add(Box({0.8f, 0.05f, 0.06f})).At({0, 0.35f, 0.31f}).Repeated(3, {0, 0.26f, 0}).Painted(Palette::Chrome);
    chest.Add(Box({1.16f, 0.06f, 0.66f})).At({0, 1.11f, 0}).Painted(Palette::Navy);
    chest.Add(Box({0.12f, 0.14f, 0.5f})).At({0.4f, 0.06f, 0}).MirroredX().Painted(Palette::Tyre);
    return chest;
}

} // namespace

Scenery Garage() {
    Model house;
    house.Add(rollerDoor()).At({0, 0, Front});
    house.Add(Window({0.8f, 1})).At({2.9f, 2.15f, Front}).MirroredX();
    house.Add(Window({1.3f, 1})).Turned({0, 90, 0}).At({Size.x / 2, 2.3f, 1.3f}).MirroredX().MirroredZ();
    house.Add(PictogramBadge(Palette::Navy, {Pictogram::Car, Pictogram::Spanner}))
        .At({0, Size.y + 0.6f, Front + 0.45f});
    house.Add(roof()).At({0, Size.y, 0});
    // Slightly wider and deeper than the walls, so that the two never share a plane and flicker.
    house.Add(RoundedBox({Size.x + 0.1f, 0.9f, Size.z + 0.08f}, 0.05f, 0.18f))
        .At({0, 0.38f, 0})
        .Painted(Palette::Orange);
    house.Add(RoundedBox(Size, 0.14f)).At({0, Size.y / 2 - 0.05f, 0}).Painted({Walls, 0.1f, 0.1f, 0.2f});

    Scenery garage;
    garage.Place(std::move(house), Vec3(0), 0, {Size.x, Size.z});
    garage.Place(toolChest(), {-2.85f, 0, Front + 0.5f}, 0, {0.9f, 0.4f});
    garage.Place(TyreStack(4), {2.6f, 0, Front + 0.55f}, 0, Vec2(0.6f));
    garage.Place(TyreStack(2), {3.55f, 0, Front + 0.55f}, 0, Vec2(0.6f));
    garage.Place(OilDrum(Palette::Blue), {-4.3f, 0, Front + 0.3f}, 0, Vec2(0.5f));
    garage.Place(OilDrum(Palette::Red), {-4.35f, 0, Front - 0.55f}, 80, Vec2(0.5f));
    return garage;
}

} // namespace Pellbrook::Content::Station
