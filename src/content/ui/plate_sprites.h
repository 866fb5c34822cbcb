#pragma once

#include "content/ui/theme.h"
#include "engine/ui/sprite.h"

/// The surfaces of the UI. All of them stretch; outlines and shadows lie outside their rectangle.
namespace Pellbrook::Content::Sprites {

/// How much of a glossy plate's height is the lip under its face.
float LipOf(float height);

/// A glossy key of any width.
SpritePtr Glossy(const Hue& hue, float height, float radius);

/// A white pill of any width.
SpritePtr Pill(float height);

/// The white body of a window.
SpritePtr Panel();

/// A white speech balloon, and its tail, which hangs from the balloon's bottom edge by its own top edge.
SpritePtr Balloon();
SpritePtr BalloonTail();

/// Plain white, to be tinted.
SpritePtr Rounded(float radius);
SpritePtr RoundedFrame(float radius, float thickness);
SpritePtr Disc();
SpritePtr Ring();

/// The groove of a progress bar, and what fills it.
SpritePtr BarTrack(float height);
SpritePtr BarFill(const Hue& hue, float height);

} // namespace Pellbrook::Content::Sprites
