#pragma once

#include "core/game.h"

namespace Pellbrook::Content::People {

struct BlinkerFields {
    float _interval = 3; ///< Seconds.
};

/// Squeezes its object flat for a moment, now and then. It lies above the eyes' joint, so it works whatever clip plays.
class Blinker : public Authored<BlinkerFields> {
private:
    void OnUpdate() override;

    float _sinceStart = 0;
};

} // namespace Pellbrook::Content::People
