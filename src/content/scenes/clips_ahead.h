#pragma once

#include "core/game.h"

namespace Pellbrook::Content {

/// On the start-up screen: bakes, one a frame, the clips that the day scene's first frames play, the staff's, the
/// mascot's and those of the visitor's arrival. The day scene baked them as it was built and as its visitor came,
/// some 25 ms in each of its first two frames; the screen shows for a second at least, long enough for all of them.
class BakesClipsAhead : public Component {
private:
    void OnUpdate() override;

    std::size_t _baked = 0;
};

} // namespace Pellbrook::Content
