/*
 * Fades one image over the screen in and out as awaitable tasks. The image is enabled before it
 * darkens and disabled only after the fade back to clear has ended.
 */
#include "forecourt/gasdelivery/screen_fade.h"

#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::GasDelivery {

Task<> ScreenFade::FadeOut() {
    _fade->SetEnabled(true);
    co_await Fade(1, FadeSeconds);
}

Task<> ScreenFade::FadeIn() {
    co_await Fade(0, FadeSeconds);
    _fade->SetEnabled(false);
}

Task<> ScreenFade::Fade(float alpha, float duration) {
    const Tween fade = UiTween::Fade(_fade, alpha, duration).Eased(Ease::Linear);
    co_await WaitUntil([fade] { return !fade.IsAlive(); });
}

} // namespace Pellbrook::GasDelivery
