#pragma once

#include "core/game.h"
#include "engine/ui/text_style.h"

namespace Pellbrook::Content {

/// The four shades of one glossy colour.
struct Hue {
    Color Top;
    Color Bottom;
    Color Lip;
    Color Rim;
};

namespace Hues {
inline constexpr Hue Green{Color::Hex(0x8BEA4E), Color::Hex(0x3FBF3A), Color::Hex(0x26902F), Color::Hex(0x17592A)};
inline constexpr Hue Orange{Color::Hex(0xFFD84A), Color::Hex(0xFF9F1F), Color::Hex(0xD06E12), Color::Hex(0x7E3E0C)};
inline constexpr Hue Blue{Color::Hex(0x5CC8FF), Color::Hex(0x2E8EF0), Color::Hex(0x1F63C0), Color::Hex(0x183C80)};
inline constexpr Hue Purple{Color::Hex(0xC08CFF), Color::Hex(0x8F5CEB), Color::Hex(0x6439BC), Color::Hex(0x3C2280)};
inline constexpr Hue Red{Color::Hex(0xFF7A62), Color::Hex(0xEB3F3C), Color::Hex(0xC02A35), Color::Hex(0x7A1626)};
inline constexpr Hue Teal{Color::Hex(0x56E3D2), Color::Hex(0x19B5B0), Color::Hex(0x11858C), Color::Hex(0x0D4F5C)};
inline constexpr Hue Silver{Color::Hex(0xD9E1F7), Color::Hex(0xA9B5DA), Color::Hex(0x7C88B6), Color::Hex(0x27305A)};
} // namespace Hues

namespace UiColors {
inline constexpr Color Ink = Color::Hex(0x27305A); ///< Outlines, and letters on white.
inline constexpr Color SoftInk = Color::Hex(0x6672A4);
inline constexpr Color Shadow = Color::Hex(0x141838, 0.25f);
/// For veils. It is far bluer than the ink, which turns muddy over grass.
inline constexpr Color Dusk = Color::Hex(0x22209A);
inline constexpr Color Paper = Color::Hex(0xF0F4FF);
inline constexpr Color PaperLip = Color::Hex(0xBFC9E8);
inline constexpr Color Gold = Color::Hex(0xFFE45C);
} // namespace UiColors

/// The width of every outline.
inline constexpr float RimWidth = 5.5f;

/// Sizes are for a screen 1080 wide; change one with `.Sized(n)`.
namespace TextStyles {
/// White with a dark rim, readable on anything.
inline constexpr TextStyle Rimmed{.Format = {.Size = 54}, .Rim = UiColors::Ink, .RimWidth = 0.115f, .RimDrop = 0.075f};
inline constexpr TextStyle Title = Rimmed.Sized(88);
inline constexpr TextStyle Caption = Rimmed.Sized(38);
/// Gold, for coins.
inline constexpr TextStyle Amount = Rimmed.Sized(78).Colored(UiColors::Gold).Rimmed(Hues::Orange.Rim).OnOneLine();

/// Plain ink, for white pills, balloons and panels.
inline constexpr TextStyle Body{.Format = {.Size = 50}, .Fill = UiColors::Ink};
inline constexpr TextStyle Speech = Body.Sized(60);
inline constexpr TextStyle Note = Body.Sized(38).Colored(UiColors::SoftInk);
} // namespace TextStyles

/// Which overlay covers which.
namespace CanvasOrder {
inline constexpr int Level = 10; ///< A mini-game's own touch areas, gauges and buttons.
inline constexpr int Emote = 20;
inline constexpr int Hint = 30;
inline constexpr int Hud = 40;
inline constexpr int Screen = 50;
inline constexpr int Dialog = 60;
inline constexpr int Confetti = 70;
inline constexpr int Transition = 80;
inline constexpr int Notice = 90;  ///< What the game tells the player whatever is on screen, even mid-fade.
inline constexpr int System = 100; ///< Ads and the dialogs of the outside services.
} // namespace CanvasOrder

} // namespace Pellbrook::Content
