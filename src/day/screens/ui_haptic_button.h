#pragma once

#include "core/game.h"

namespace Pellbrook {

/// Gives one selection pulse for each click of the button on its object, if there is one.
class UIHapticButton : public Component {
protected:
    void OnFirstFrame() override;
};

} // namespace Pellbrook
