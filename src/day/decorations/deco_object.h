#pragma once

#include "core/game.h"

namespace Pellbrook::Deco {

/// A loose prop that settles, on its first frame, onto a collider just below it.
class DecoObject : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace Pellbrook::Deco
