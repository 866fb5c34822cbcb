#pragma once

#include "core/game.h"

namespace Pellbrook::ChangeTire {

struct TakeOffTireFields {
    /// The old wheel.
    ObjectRef _model;
    /// Its way out, in its parent's space.
    Vec3 _movePosition1;
    Vec3 _movePosition2;
};

/// The old wheel, once its nuts are off.
class TakeOffTire : public Authored<TakeOffTireFields> {
public:
    static constexpr float LegSeconds = 0.85f;

    /// Takes it off the hub and out of view.
    void ScreenOut(std::function<void()> callback);
};

} // namespace Pellbrook::ChangeTire
