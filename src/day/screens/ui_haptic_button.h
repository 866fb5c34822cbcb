#pragma once

#include "core/game.h"

namespace Pellbrook {

/// Gives a pulse at every click of the button on its object, if there is one.
class UIHapticButton : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace Pellbrook
