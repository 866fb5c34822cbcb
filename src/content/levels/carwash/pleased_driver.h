#pragma once

#include "content/clips/gestures.h"
#include "core/game.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook::Content {

struct PleasedDriverFields {
    Ref<ClipPlayer> _driver;
};

/// Sits on the car's sparkle: when the clean car shines, the driver at the wheel is pleased with it.
class PleasedDriver : public Authored<PleasedDriverFields> {
    void OnEnable() override {
        _driver->Play(Clips::Perform(Clips::Gesture::Pleased, Clips::Stance::Car), FadeSeconds);
    }

    static constexpr float FadeSeconds = 0.2f;
};

} // namespace Pellbrook::Content
