#pragma once

#include "core/actors/customer_message.h"
#include "core/actors/emotion.h"

namespace Pellbrook::Content {

/// Adds a child "Emote" with an overlay canvas of its own. The face is 260 pixels wide and pops up for 1.2 s, centred
/// on the point that it is given; above the middle of the screen until then.
Ref<Emotion> EmoteOverlay(Builder parent);

/// Adds a child "Message": a white balloon that faces the camera, `width` metres wide, with the tip of its tail at the
/// child's position. Place it through the result's `Object()`.
Ref<CustomerMessage> MessageBubble(Builder parent, float width = 1.5f);

} // namespace Pellbrook::Content
