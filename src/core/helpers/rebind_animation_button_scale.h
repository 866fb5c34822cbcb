#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace Pellbrook {

struct RebindAnimationButtonScaleFields {
    Ref<Button> _button;
    Vec3 _defaultScale{1};
};

/// Makes an animated button start from its default scale, whatever its animation had left when it was hidden.
class RebindAnimationButtonScale : public Authored<RebindAnimationButtonScaleFields> {
private:
    void OnEnable() override { rebindAsync().Forget(); }
    Task<> rebindAsync();
};

} // namespace Pellbrook
