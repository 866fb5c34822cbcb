/*
 * Models the things on the shop's counter out of simple solids, placed by fixed measures in
 * metres. Parts that other code has to meet hang on the constants in the header: the spout on
 * `CoffeeSpout`, the tray on `DripTrayHeight`, the tablet's screen on `TabletScreenCenter`. The
 * cup, the coffee's surface and its body are separate models about the same origin, all worked out
 * from the cup's measures, so they fit when put in the same place. The bag and the basket borrow
 * their contents from `Goods`.
 */
#include "content/models/shop/checkout.h"

#include "content/models/shop/goods.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Shop {

using namespace Engine;

namespace {

// Shared by the scanner and its cradle, so that the two match.
constexpr Color ScannerBody = Color::Hex(0x3E4A7A);
constexpr Color ScannerWindow = Color::Hex(0xFF5A4E);
constexpr Color MachineBody = Color::Hex(0x2F3A66);
constexpr Color Paper = Color::Hex(0xF3E3C8);
// Used for the beans in the machine as well as for the coffee in the cup.
constexpr Color Coffee = Color::Hex(0x6B3A22);
constexpr Color Crema = Color::Hex(0xB0703E);

} // namespace

Model HandScanner() {
    Model scanner;
    // The head, whose window reads downwards, and the body that runs back towards the hand.
    scanner.Add(RoundedBox({0.085f, 0.06f, 0.095f}, 0.022f)).At({0, 0.032f, 0}).Painted(ScannerBody).Glossy(0.5f);
    // The window reaches 3 mm below the head, whose underside is at 0.002, so it is not buried in
    // the casing.
    scanner.Add(RoundedBox({0.068f, 0.008f, 0.074f}, 0.003f)).At({0, 0.003f, 0}).Painted(ScannerWindow).Glowing(0.8f);
    scanner.Add(RoundedBox({0.056f, 0.048f, 0.13f}, 0.018f)).At({0, 0.05f, -0.09f}).Painted(ScannerBody).Glossy(0.5f);
    scanner.Add(RoundedBox({0.06f, 0.012f, 0.05f}, 0.005f))
        .At({0, 0.078f, -0.02f})
        .Painted(Palette::Yellow)
        .Glossy(0.4f);
    // The grip, leaning back, with its trigger.
    scanner.Add(Capsule(0.024f, 0.14f)).Turned({-28, 0, 0}).At({0, 0.0f, -0.15f}).Painted(Palette::Yellow).Glossy(0.4f);
    // The trigger's top, at 0.027, just enters the body, whose underside is at 0.026.
    scanner.Add(RoundedBox({0.018f, 0.034f, 0.018f}, 0.006f)).At({0, 0.01f, -0.1f}).Painted(Palette::Ink);
    return scanner;
}

Model ScannerCradle() {
    Model cradle;
    cradle.Add(RoundedBox({0.13f, 0.025f, 0.16f}, 0.012f)).At({0, 0.0125f, 0}).Painted(Palette::Ink).Glossy(0.3f);
    cradle.Add(RoundedBox({0.1f, 0.05f, 0.02f}, 0.008f)).At({0, 0.04f, -0.06f}).Painted(ScannerBody);
    // The cable leaves the base at its edge, z = 0.08, then drops to lie along the counter.
    const Path cable{{0, 0.02f, 0.08f}, {0.05f, 0.005f, 0.16f}, {0.16f, 0.005f, 0.2f}, {0.3f, 0.005f, 0.18f}};
    cradle.Add(Tube(Spline(cable, 4), 0.006f)).Painted(Palette::Ink);
    return cradle;
}

Model ShoppingBag() {
    constexpr Vec3 Size{0.3f, 0.3f, 0.17f};
    Model bag;
    bag.Add(RoundedBox(Size, 0.01f)).At({0, Size.y / 2, 0}).Painted(Palette::Wood).Shaded(0.2f);
    // The bag is a closed box. This dark panel rises 5 mm out of its top and makes it look open;
    // without it the top would be plain paper.
    bag.Add(Box({Size.x - 0.02f, 0.01f, Size.z - 0.02f}))
        .At({0, Size.y, 0})
        .Painted(Palette::Darker(Palette::Wood, 0.4f));
    // Set 2 mm out from the wall, so that the label and the paper do not lie in one plane and
    // flicker.
    bag.Add(Plate({0.14f, 0.1f}, 0.05f, 0.004f)).At({0, 0.16f, -Size.z / 2 - 0.002f}).Painted(Palette::Red);
    const Path handle{{-0.06f, Size.y, 0}, {-0.04f, Size.y + 0.08f, 0}, {0.04f, Size.y + 0.08f, 0}, {0.06f, Size.y, 0}};
    bag.Add(Tube(Spline(handle, 4), 0.006f)).Painted(Palette::Darker(Palette::Wood, 0.2f));
    // The packet starts 0.06 above the bottom, inside the closed box, so the paper hides it up to
    // the mouth and only what rises past that is seen.
    bag.Add(Goods(GoodsKind::Cereal)).Scaled(0.9f).Turned({0, 20, 8}).At({0.04f, 0.06f, 0.02f});
    return bag;
}

Model ShopBasket() {
    constexpr Vec3 Size{0.42f, 0.2f, 0.3f};
    Model basket;
    basket.Add(Hoop(Flat(RoundedRectangle({Size.x, Size.z}, 0.04f), Size.y), 0.008f))
        .Painted(Palette::Red)
        .Glossy(0.4f);
    basket.Add(Hoop(Flat(RoundedRectangle({Size.x - 0.04f, Size.z - 0.04f}, 0.03f), 0.0f), 0.01f))
        .Painted(Palette::Darker(Palette::Red, 0.2f));
    basket.Add(Box({Size.x - 0.03f, 0.01f, Size.z - 0.03f}))
        .At({0, 0.005f, 0})
        .Painted(Palette::Darker(Palette::Red, 0.3f));
    // Each of these is a thin sheet across the whole depth and height of the basket. The articles
    // below are placed between them: the juice at -0.1 between -0.13 and -0.04, the noodles at 0.1
    // between 0.05 and 0.14.
    for (const float x : {-0.13f, -0.04f, 0.05f, 0.14f}) {
        basket.Add(Box({0.006f, Size.y, Size.z})).At({x, Size.y / 2, 0}).Painted(Palette::Red);
    }
    basket.Add(Goods(GoodsKind::Juice)).Scaled(0.8f).Turned({0, 0, -14}).At({-0.1f, 0.01f, 0});
    basket.Add(Goods(GoodsKind::Noodles)).Scaled(0.8f).Turned({0, 30, 10}).At({0.1f, 0.01f, 0.02f});
    return basket;
}

Model CoffeeMachine() {
    Model machine;
    machine.Add(RoundedBox({0.5f, 0.06f, 0.4f}, 0.02f)).At({0, 0.03f, 0}).Painted(MachineBody).Glossy(0.5f);
    machine.Add(RoundedBox({0.5f, 0.56f, 0.2f}, 0.04f)).At({0, 0.34f, 0.1f}).Painted(MachineBody).Glossy(0.5f);
    // The head juts out to z = -0.2 while the column behind starts at z = 0. That leaves the space
    // for a cup between the tray and the head's underside at 0.47.
    machine.Add(RoundedBox({0.5f, 0.14f, 0.36f}, 0.04f)).At({0, 0.54f, -0.02f}).Painted(Palette::Red).Glossy(0.6f);
    // The drip tray, with its grille.
    machine.Add(RoundedBox({0.26f, 0.02f, 0.2f}, 0.008f))
        .At({0, DripTrayHeight, -0.1f})
        .Painted(Palette::Chrome)
        .Glossy();
    // The six bars run from z = -0.17 to -0.03, evenly about the tray's middle at -0.1. Their
    // centres lie 1 mm above the tray's top, so they stand out of it and still touch it.
    for (int bar = 0; bar < 6; ++bar) {
        machine.Add(Box({0.22f, 0.004f, 0.008f}))
            .At({0, DripTrayHeight + 0.011f, -0.17f + 0.028f * static_cast<float>(bar)})
            .Painted(Palette::Steel);
    }
    // The group head and spout.
    machine.Add(Cylinder(0.05f, 0.05f, 0.01f)).At(CoffeeSpout + Vec3(0, 0.045f, 0)).Painted(Palette::Chrome).Glossy();
    machine.Add(Cone(0.018f, 0.03f, 0.03f)).At(CoffeeSpout).Painted(Palette::Chrome).Glossy();
    // Buttons and a little display on the front.
    machine.Add(RoundedBox({0.16f, 0.06f, 0.01f}, 0.008f))
        .At({-0.1f, 0.54f, -0.2f})
        .Painted(Palette::Ink)
        .Glowing(0.3f);
    // The buttons lie with their axis along Z and are centred on the head's front face, so half of
    // each is sunk in. Only the first, at x = 0.06, is green.
    for (int i = 0; i < 3; ++i) {
        machine.Add(Cylinder(0.016f, 0.012f, 0.003f))
            .Along(Axis::Forward)
            .At({0.06f + 0.05f * static_cast<float>(i), 0.54f, -0.2f})
            .Painted(i == 0 ? Palette::Green : Palette::Cream)
            .Glowing(0.4f);
    }
    // Beans in a hopper on top.
    machine.Add(Cylinder(0.07f, 0.09f, 0.01f)).At({0.14f, 0.66f, 0.08f}).Painted(Palette::Glass.WithAlpha(0.6f));
    // The beans are 8 mm narrower in radius than the glass and end at 0.67, below its rim at
    // 0.705, so they show through it as a filling.
    machine.Add(Cylinder(0.062f, 0.05f)).At({0.14f, 0.645f, 0.08f}).Painted(Coffee);
    return machine;
}

Model PaperCup() {
    constexpr float Wall = 0.003f;
    constexpr float Floor = 0.006f;
    // The outline climbs the outside, crosses the brim, comes down the inside and closes along the
    // floor. This gives the paper a thickness, so the cup can be seen into from above.
    const Outline section{{0, 0},
                          {CupBottomRadius, 0},
                          {CupTopRadius, CupHeight},
                          {CupTopRadius - Wall, CupHeight},
                          {CupBottomRadius - Wall, Floor},
                          {0, Floor},
                          {0, 0}};
    // The sleeve stands just proud of the wall, which widens by this much per metre of height.
    constexpr float Flare = (CupTopRadius - CupBottomRadius) / CupHeight;
    // The radius of the wall at a height, plus 1.2 mm: at 0.035 it is 0.034 + 0.0038 + 0.0012,
    // about 0.039. The sleeve is 1 mm thick, so its inner face still clears the wall by 0.2 mm.
    const auto proud = [](float height) { return CupBottomRadius + Flare * height + 0.0012f; };
    const Outline sleeve{{proud(0.035f), 0.035f},
                         {proud(0.095f), 0.095f},
                         {proud(0.095f) - 0.001f, 0.095f},
                         {proud(0.035f) - 0.001f, 0.035f},
                         {proud(0.035f), 0.035f}};
    Model cup;
    cup.Add(Lathe(section)).Painted(Paper);
    cup.Add(Lathe(sleeve)).Painted(Palette::Red);
    return cup;
}

Model CoffeeSurface() {
    Model surface;
    // The disc's top is at 0.12, 1 cm below the brim. Its radius of 0.044 is a little more than
    // the cup's inside there, so the edge sinks into the wall and no gap shows.
    surface.Add(Cylinder(CupTopRadius - 0.004f, 0.004f)).At({0, CupHeight - 0.012f, 0}).Painted(Crema).Glossy(0.6f);
    return surface;
}

Model CoffeeBody() {
    Model body;
    // The body ends at the middle of the surface disc, which therefore covers its top. Change this
    // height and the one in `CoffeeSurface` together.
    constexpr float Height = CupHeight - 0.012f;
    body.Add(Cone(CupBottomRadius - 0.004f, Height, CupTopRadius - 0.004f)).At({0, Height / 2, 0}).Painted(Coffee);
    return body;
}

Model OrderTablet() {
    Model tablet;
    tablet.Add(RoundedBox({0.14f, 0.012f, 0.1f}, 0.005f)).At({0, 0.006f, 0}).Painted(Palette::Steel).Glossy();
    tablet.Add(RoundedBox({0.03f, 0.12f, 0.02f}, 0.008f))
        .Turned({-20, 0, 0})
        .At({0, 0.06f, 0.02f})
        .Painted(Palette::Steel);
    Model screen;
    // The casing is larger than the screen by 0.03 each way, 0.37 by 0.27, which leaves a border
    // of 15 mm all round.
    screen.Add(Plate(TabletScreen + 0.03f, 0.025f, 0.014f)).Painted(Palette::Ink).Glossy(0.5f);
    tablet.Add(std::move(screen)).Turned({TabletTilt - 90, 0, 0}).At(TabletScreenCenter + Vec3(0, 0, 0.008f));
    return tablet;
}

Model BankCard() {
    Model card;
    // The card is centred on the origin, 1.5 mm above and below it, so to lie on a surface it has
    // to be raised by that much. The chip sits exactly on its upper face.
    card.Add(RoundedBox({0.086f, 0.003f, 0.054f}, 0.001f, 0.005f)).Painted(Palette::Blue).Glossy(0.6f);
    card.Add(RoundedBox({0.013f, 0.001f, 0.01f}, 0.0005f, 0.002f)).At({-0.025f, 0.002f, 0.006f}).Painted(Palette::Gold);
    return card;
}

} // namespace Pellbrook::Content::Shop
