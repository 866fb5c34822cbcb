/*
 * Builds the cash drawer, its piles and pocket outline, the register and a tray. The drawer parts
 * share PocketPoint, which gives the top of a pile rather than the pocket's floor: PocketPile
 * hangs down from it, the clips and the outline sit above it, and labels and coins take just its x
 * or z. TillDrawer is EmptyDrawer with a pile added at each point, so bills placed one by one over
 * an empty drawer land in the same places.
 */
#include "content/models/cash/till.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"
#include "engine/text/fonts.h"
#include "engine/text/lettering.h"

namespace Pellbrook::Content::Cash {

using namespace Engine;

namespace {

constexpr Color Casing = Color::Hex(0x7F88B5);
constexpr float DrawerFloor = 0.04f;
constexpr float PileHeight = 0.04f;
constexpr float PocketMiddle = -0.075f;
constexpr float CoinRowMiddle = 0.18f;
const Vec2 PocketSize{0.186f, 0.35f};

Model compartments() {
    std::vector<Outline> holes;
    for (int i = 0; i < BillCount; ++i) {
        const float x = PocketPoint(i).x;
        // The outline's y becomes z once the tray is laid flat. The bill pocket then runs from
        // -0.25 to 0.1 and the coin pocket from 0.1175 to 0.2425, with a wall of 0.0175 between
        // them.
        holes.push_back(Shifted(RoundedRectangle(PocketSize, 0.014f, 2), {x, PocketMiddle}));
        holes.push_back(Shifted(RoundedRectangle({PocketSize.x, 0.125f}, 0.014f, 2), {x, CoinRowMiddle}));
    }
    Model tray;
    tray.Add(Extrusion(RoundedRectangle({DrawerSize.x, DrawerSize.z}, 0.03f), DrawerSize.y, 0.005f, std::move(holes)))
        .Turned({90, 0, 0})
        .At({0, DrawerSize.y / 2, 0})
        .Painted({Casing, 0.3f, 0, 0.6f});
    // The holes go right through the tray, and this slab closes them from below. It fills 0.04 of
    // the 0.1 height, so pockets are 0.06 deep and a pile of 0.04 stays below the rim.
    tray.Add(Box({DrawerSize.x - 0.03f, DrawerFloor, DrawerSize.z - 0.03f}))
        .At({0, DrawerFloor / 2, 0})
        .Painted(Palette::Darker(Palette::Slate, 0.35f));
    return tray;
}

Model looseCoins(Color metal, float yaw) {
    Model heap;
    heap.Add(Coin(metal)).At({-0.04f, 0, 0}).Repeated(2, {0.004f, 0.013f, 0.003f});
    heap.Add(Coin(metal)).At({0.042f, 0, -0.006f}).Repeated(3, {-0.002f, 0.013f, 0.003f});
    heap.Add(Coin(metal)).At({-0.004f, 0.036f, 0.008f}).Turned({8, 0, 14});
    Model turned;
    // Turning the finished heap swings the coins' positions too, so one arrangement looks
    // different from pocket to pocket.
    turned.Add(std::move(heap)).Turned({0, yaw, 0});
    return turned;
}

/// Tells which bill an empty pocket is for.
Model pocketLabel(int index) {
    const Color color = BillColor(index);
    const std::string figure = std::to_string(BillValues.at(static_cast<std::size_t>(index)));
    Model label;
    label.Add(Polygon(RoundedRectangle(BillSize - 0.012f, 0.02f, 2)))
        .Painted({Palette::Darker(color, 0.55f), 0, 0.3f, 0});
    label.Add(LetteringMesh(Fonts::For("en"), figure, {.Size = 0.1f, .MaxWidth = 0.11f, .Tint = color}))
        .At({0, 0, -0.001f})
        .Scaled({1, 1.25f, 1});
    return label;
}

Model keyboard() {
    Model row;
    row.Add(RoundedBox({0.052f, 0.024f, 0.044f}, 0.01f)).At({-0.066f, 0, 0}).Repeated(4, {0.066f, 0, 0});
    Model keys;
    keys.Add(std::move(row)).Repeated(2, {0, 0, 0.056f}).Painted(Palette::Cream);
    // One deep key in the column beside the rows. It spans z from -0.022 to 0.078, exactly the
    // depth of both rows together.
    keys.Add(RoundedBox({0.052f, 0.024f, 0.1f}, 0.01f)).At({-0.132f, 0, 0.028f}).Painted(Palette::Green);
    return keys;
}

} // namespace

// Counts down along x: index 0 is at 0.408, index 2 at 0 and index 4 at -0.408. The whole-number
// half of BillCount centres the row only for an odd count.
Vec3 PocketPoint(int index) {
    return {PocketSpacing * static_cast<float>(BillCount / 2 - index), DrawerFloor + PileHeight, PocketMiddle};
}

Model EmptyDrawer() {
    // Relative to the pile's top. The clip starts level with the tray's rim behind the pocket and
    // ends 0.012 above the bills; its radius of 0.009 keeps it from cutting into them.
    const Path clip{{0, 0.02f, -0.18f}, {0, 0.035f, -0.16f}, {0, 0.012f, -0.135f}};
    Model drawer = compartments();
    for (int i = 0; i < BillCount; ++i) {
        const Vec3 pocket = PocketPoint(i);
        drawer.Add(pocketLabel(i)).Turned({90, 180, 0}).At({pocket.x, DrawerFloor + 0.001f, pocket.z});
        drawer.Add(Tube(Spline(clip, 3), 0.009f)).At(pocket).Painted(Palette::Chrome).Glossy();
        drawer.Add(looseCoins(i % 2 == 0 ? Palette::Gold : Palette::Chrome, i % 3 == 0 ? 170 : 8))
            .At({pocket.x, DrawerFloor, CoinRowMiddle});
    }
    // The panel is 0.05 deep, so this middle makes it overlap the tray's edge by 0.01 and leaves
    // no gap.
    const float front = DrawerSize.z / 2 + 0.015f;
    drawer.Add(RoundedBox({DrawerSize.x + 0.04f, 0.15f, 0.05f}, 0.022f))
        .At({0, 0.035f, front})
        .Painted(Palette::Red)
        .Glossy(0.6f);
    drawer.Add(Cylinder(0.024f, 0.02f, 0.006f))
        .Along(Axis::Forward)
        .At({0, 0.04f, front + 0.025f})
        .Painted(Palette::Chrome);
    return drawer;
}

Model PocketPile(int index) {
    Model pile;
    // Moves the pile's top to the origin, as PocketPoint expects.
    pile.Add(BillPile(index, PileHeight)).At({0, -PileHeight, 0});
    return pile;
}

Model TillDrawer() {
    Model drawer = EmptyDrawer();
    for (int i = 0; i < BillCount; ++i) {
        drawer.Add(PocketPile(i)).At(PocketPoint(i));
    }
    return drawer;
}

Model PocketFrame() {
    Model frame;
    frame.Add(Hoop(Flat(RoundedRectangle(PocketSize + 0.012f, 0.024f), 0.028f), 0.013f))
        .Painted({Color::Hex(0xFFE94A), 0.3f, 0.9f, 0});
    return frame;
}

Model CashRegister() {
    const Outline wedge{{-0.15f, 0}, {0.15f, 0}, {0.15f, 0.13f}, {-0.15f, 0.06f}};
    Model screen;
    // Both plates stay behind z 0, the plane where a canvas with the same centre and angles lies.
    screen.Add(Plate(RegisterScreenSize + 0.06f, 0.045f, 0.05f)).At({0, 0, 0.03f}).Painted(Palette::Red).Glossy(0.6f);
    screen.Add(Plate(RegisterScreenSize + 0.012f, 0.028f, 0.01f)).At({0, 0, 0.007f}).Painted(Palette::Ink);
    Model till;
    // The quarter turn brings the wedge's low end, 0.06 high, to the front and lays the 0.4
    // extrusion along x.
    till.Add(Extrusion(RoundCorners(wedge, 0.025f), 0.4f, 0.018f))
        .Turned({0, 90, 0})
        .Painted(Palette::Red)
        .Glossy(0.6f);
    // The wedge rises 0.07 over 0.3, about 13 degrees, so the keys lie along its slope. Their
    // middle is slightly above the surface, which leaves them partly sunk in it.
    till.Add(keyboard()).Turned({13, 0, 0}).At({0, 0.092f, 0.04f});
    till.Add(std::move(screen)).Turned(RegisterScreenAngles).At(RegisterScreenCenter);
    return till;
}

Model Tray(Vec2 size) {
    Model tray;
    // The slab's top is at TrayFloor, where things in the tray rest. The rim below uses the same
    // size and corner radius, so a change to one needs the other.
    tray.Add(RoundedBox({size.x, TrayFloor, size.y}, 0.003f, 0.05f))
        .At({0, TrayFloor / 2, 0})
        .Painted({Palette::Lighter(Palette::Teal, 0.3f), 0.2f, 0, 0});
    tray.Add(Hoop(Flat(RoundedRectangle(size, 0.05f), 0.012f), 0.013f)).Painted(Palette::Teal).Glossy(0.5f);
    return tray;
}

} // namespace Pellbrook::Content::Cash
