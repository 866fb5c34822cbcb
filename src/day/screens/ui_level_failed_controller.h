#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace Pellbrook {

struct UILevelFailedControllerFields {
    Ref<Button> _retryButton;
};

/// The screen after a failed level. It starts hidden.
class UILevelFailedController : public Authored<UILevelFailedControllerFields> {
public:
    /// Ends, hidden again, when the player has asked to try again.
    Task<> ShowAsync();

private:
    void OnCreate() override;

    bool _shouldClose = false;
};

} // namespace Pellbrook
