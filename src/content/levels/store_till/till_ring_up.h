#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::ConvenienceStore::Pos {
class PosDisplay;
}

namespace Pellbrook::Content::StoreTill {

struct TillRingUpFields {
    Ref<ConvenienceStore::Pos::PosDisplay> _display;
    Ref<ParticleSystem> _twinkle;
    ObjectRef _register;
};

/// Whenever the till's amount changes (the price rung up, a bill landed in a pocket or on the mat) the register
/// twinkles and hops.
class TillRingUp : public Authored<TillRingUpFields> {
private:
    void OnUpdate() override;

    std::optional<int> _lastAmount;
};

} // namespace Pellbrook::Content::StoreTill
