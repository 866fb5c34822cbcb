#pragma once

#include "core/innergame/inner_game.h"

namespace Pellbrook::ChangeTire {
class ChangeTireCam;
}

namespace Pellbrook::ChangeTire::Inner {

using Pellbrook::Inner::GameState;

struct InnerGameFields {
    /// The level's camera, which the inner games switch between their shots.
    Ref<ChangeTireCam> _tireCam;
};

/// A step of the tyre change. A template sets `_tireCam` after adding the concrete game.
class InnerGame : public Authored<InnerGameFields, Pellbrook::Inner::InnerGame> {};

} // namespace Pellbrook::ChangeTire::Inner
