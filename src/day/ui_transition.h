#pragma once

#include "core/game.h"

namespace Engine {
class Image;
}

namespace Pellbrook::Day {

struct UITransitionFields {
    /// Authored clear.
    Ref<Image> _blackScreen;
};

/// The screen through which one level fades into the next.
class UITransition : public Authored<UITransitionFields> {
public:
    Task<> ShowFadeoutAsync(float duration);
    Task<> ShowFadeinAsync(float duration);

private:
    void OnCreate() override;
};

} // namespace Pellbrook::Day
