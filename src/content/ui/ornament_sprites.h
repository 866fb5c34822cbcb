#pragma once

#include "content/ui/theme.h"
#include "engine/ui/sprite.h"

/// Pictures of the UI that keep their shape.
namespace Pellbrook::Content::Sprites {

/// The radius of the arch through the middle of a ribbon.
inline constexpr float RibbonArchRadius = 2250;

/// An arched banner with folded ends; the middle of its band is the middle of the picture.
SpritePtr Ribbon(const Hue& hue);

/// White, fading outwards.
SpritePtr SunRays();
SpritePtr Glow();

/// The little screen with a play sign that marks an ad, for a button of that hue.
SpritePtr AdBadge(const Hue& hue);
SpritePtr Spinner();
SpritePtr Switch(bool isOn);
/// The white cross of a close button.
SpritePtr Cross(const Hue& hue);

} // namespace Pellbrook::Content::Sprites
