#pragma once

#include "core/actors/emoji_type.h"
#include "engine/ui/sprite.h"

namespace Pellbrook::Content {

/// Each is a drawing in data/icons.
enum class Icon {
    // Money and rewards.
    Coin,
    CoinPile,
    Star,
    Heart,
    Crown,
    Flag,
    Drop,
    // Buttons and settings.
    Settings,
    Upgrade,
    Signboard,
    Close,
    Check,
    CheckBadge,
    Retry,
    Play,
    Lock,
    Haptics,
    Privacy,
    Info,
    Document,
    // The three kinds of upgrade: the pump stands for equipment.
    FuelPump,
    Staff,
    Attracting,
};

/// The station's work, for the roadmap and the offers.
enum class JobIcon {
    Nozzle,
    Gauge,
    FuelCan,
    Tanker,
    Wheel,
    CarWash,
    Windshield,
    Battery,
    Parking,
    Vacuum,
    Barcode,
    Till,
    Card,
    Shelf,
    Robber,
    Siren,
    Coffee,
    Cart,
    Spanner,
    Soap,
    Sponge,
};

/// Renders data/icons/`name`.svg, `side` pixels wide and high. A missing or broken file is a `ContentError`.
Engine::Bitmap DrawIconFile(std::string_view name, int side);

/// The game's pictures, as square sprites. Each is drawn when it is first shown, and shared.
namespace Icons {

Engine::SpritePtr Get(Icon icon);
Engine::SpritePtr Get(JobIcon icon);

/// A character of the emoji font, outlined to match the drawings.
Engine::SpritePtr Sticker(std::string_view emoji);

/// What a speech bubble shows; nothing for `None`.
Engine::SpritePtr Emoji(EmojiType type);

Engine::SpritePtr Emote(EmotionType type);

/// Puts the bubble pictures into the asset catalogue.
void Register();

} // namespace Icons
} // namespace Pellbrook::Content
