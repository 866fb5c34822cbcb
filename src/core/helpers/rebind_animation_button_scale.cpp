/*
 * Switches the button's animator off for a frame while the scale is restored, then enables and
 * resets it.
 */
#include "core/helpers/rebind_animation_button_scale.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace Pellbrook {

Task<> RebindAnimationButtonScale::rebindAsync() {
    const Ref<Animator> animator = _button->Object()->Get<Animator>();
    if (animator) {
        // An enabled animator could overwrite the scale set below.
        animator->SetEnabled(false);
    }
    _button->Object()->SetLocalScale(_defaultScale);
    co_await NextFrame();
    if (animator) {
        animator->SetEnabled(true);
        animator->Reset();
    }
}

} // namespace Pellbrook
