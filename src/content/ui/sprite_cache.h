#pragma once

#include "content/ui/theme.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite.h"

namespace Pellbrook::Content {

/// The painted sprite of that name, made once for the whole process. The name must tell apart all that `paint` and
/// the frame depend on.
SpritePtr SharedSprite(const std::string& name, const SpriteFrame& frame, std::function<void(Painter&)> paint,
                       float pixelsPerUnit = 1);

/// A hue's part in a sprite's name.
std::string NameOf(const Hue& hue);

/// A rectangle of that size round the origin.
inline Rect Centered(Vec2 size) {
    return {-size / 2.0f, size / 2.0f};
}

} // namespace Pellbrook::Content
