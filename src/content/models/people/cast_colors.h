/*
 * Gives names to the tints that describe people's hair, eyes and clothes, as compile-time
 * constants. It also brings in the general palette, so a description can write Navy and Plum alike
 * without a prefix. A name declared here hides the same name in the palette for code inside this
 * namespace.
 */
#pragma once

#include "content/palette.h"

/// The colours that only hair, eyes and clothes have, beside the town's own.
namespace Pellbrook::Content::People::Cast {

using namespace Palette;

inline constexpr Color Espresso = Color::Hex(0x4A3038);
inline constexpr Color Plum = Color::Hex(0x40385A);
inline constexpr Color Chestnut = Color::Hex(0x7A4A2C);
inline constexpr Color Auburn = Color::Hex(0xA8402E);
inline constexpr Color Ginger = Color::Hex(0xE0712C);
inline constexpr Color Blonde = Color::Hex(0xF7C955);
inline constexpr Color Silver = Color::Hex(0xCFCDE0);
inline constexpr Color Snow = Color::Hex(0xF1EEEA);

// Irises that differ from the default in Features, which is brown and so needs no name here.
inline constexpr Color BlueEyes = Color::Hex(0x3F8FD6);
inline constexpr Color GreenEyes = Color::Hex(0x4C9E58);

inline constexpr Color Denim = Color::Hex(0x4A78C8);
inline constexpr Color UniformBlue = Color::Hex(0x6FA8F0);
inline constexpr Color Violet = Color::Hex(0x6A4FC0);
inline constexpr Color Lilac = Color::Hex(0xC3A2F5);
inline constexpr Color Wine = Color::Hex(0xB03A56);
inline constexpr Color Mustard = Color::Hex(0xE8A93A);
inline constexpr Color StrawYellow = Color::Hex(0xF2D089);
inline constexpr Color Khaki = Color::Hex(0xCDB083);
inline constexpr Color Olive = Color::Hex(0x7C9A4A);
inline constexpr Color Forest = Color::Hex(0x2F8566);
inline constexpr Color Mint = Color::Hex(0xA6EBD6);

} // namespace Pellbrook::Content::People::Cast
