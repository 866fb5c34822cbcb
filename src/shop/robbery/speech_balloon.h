#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class RectTransform;
}

namespace Pellbrook::Robbery {

struct SpeechBalloonFields {
    Ref<RectTransform> _backgroundImage;
    float _strength = 100; ///< Pixels of the shake.
    int _vibrato = 10;     ///< Shakes a second.
};

/// What the robber shouts, over his head. Hidden until it is shown.
class SpeechBalloon : public Authored<SpeechBalloonFields> {
public:
    /// Shows it shaking for half of `seconds` and still for the other half, then hides it.
    Tween ShowTween(float seconds);

private:
    void OnFirstFrame() override;

    Tween shake(float seconds);
};

} // namespace Pellbrook::Robbery
