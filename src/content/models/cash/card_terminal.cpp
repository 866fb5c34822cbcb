/*
 * Builds the terminal's parts as separate models: the body, a keypad key, the Enter key and the
 * card. Body assembles its upper part in a level frame with the top face at y 0, then tilts and
 * lifts it as a whole. Positions that the header gives on that face need the same turn and shift
 * when keys or a card are placed.
 */
#include "content/models/cash/card_terminal.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::CardTerminal {

using namespace Engine;

namespace {

const Vec3 BodySize{0.22f, 0.05f, 0.32f};
constexpr Color Casing = Color::Hex(0x3B3F57);
constexpr Color Bezel = Color::Hex(0x23263A);
constexpr Color Brand = Color::Hex(0x2E6FE0);

Model rail() {
    Model model;
    const float length = RailNear.z - RailFar.z;
    // The walls are 0.012 wide with their middles 0.008 to either side, which leaves a groove
    // 0.004 wide.
    model.Add(RoundedBox({0.012f, 0.036f, length}, 0.004f)).At({-0.008f, 0.018f, 0}).Painted(Casing);
    model.Add(RoundedBox({0.012f, 0.036f, length}, 0.004f)).At({0.008f, 0.018f, 0}).Painted(Casing);
    model.Add(Box({0.004f, 0.002f, length - 0.01f})).At({0, 0.006f, 0}).Painted(Bezel);
    return model;
}

} // namespace

Model Body() {
    Model top;
    top.Add(RoundedBox(BodySize, 0.02f, 0.03f)).At({0, -BodySize.y / 2, 0}).Painted({Casing, 0.3f, 0, 0.5f});
    // With its border the screen spans x from -0.105 to 0.081, just clear of the rail, which
    // starts at 0.083.
    top.Add(Plate(ScreenSize + 0.016f, 0.01f, 0.004f))
        .Turned({90, 0, 0})
        .At(ScreenCenter + Vec3{0, 0.001f, 0})
        .Painted(Bezel);
    top.Add(Box({0.16f, 0.002f, 0.006f})).At({-0.012f, 0.001f, 0.142f}).Painted(Brand).Glowing(0.4f);
    // Taking just x from RailFar works while the rail's ends lie equally far from the middle, here
    // at -0.13 and 0.13.
    top.Add(rail()).At({RailFar.x, 0, 0});
    Model body;
    body.Add(std::move(top)).Turned({Tilt, 0, 0}).At(TopCenter);
    body.Add(RoundedBox({BodySize.x - 0.02f, 0.03f, BodySize.z - 0.04f}, 0.01f)).At({0, 0.015f, 0}).Painted(Bezel);
    return body;
}

Model Key() {
    Model key;
    key.Add(RoundedBox(KeySize, 0.006f, 0.008f)).Painted({Palette::Cream, 0.4f, 0, 0.3f});
    return key;
}

Model EnterKey() {
    Model key;
    key.Add(RoundedBox(EnterSize, 0.006f, 0.01f)).Painted({Palette::White, 0.4f, 0, 0.3f});
    return key;
}

Model Card() {
    Model card;
    // CardSize holds height first, so the two are swapped to lay the length along x.
    card.Add(Plate({CardSize.y, CardSize.x}, 0.005f, 0.0012f)).Painted({Palette::Blue, 0.5f, 0.2f, 0});
    card.Add(Plate({0.012f, 0.01f}, 0.002f, 0.0004f))
        .At({-0.026f, 0.006f, 0.0008f})
        .Painted(Palette::Gold)
        .Glossy(0.8f);
    card.Add(Box({CardSize.y, 0.009f, 0.0004f})).At({0, -0.015f, -0.0008f}).Painted(Palette::Ink);
    return card;
}

} // namespace Pellbrook::Content::CardTerminal
