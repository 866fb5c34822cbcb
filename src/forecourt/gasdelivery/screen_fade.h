#pragma once

#include "core/game.h"

namespace Engine {
class Image;
}

namespace Pellbrook::GasDelivery {

struct ScreenFadeFields {
    Ref<Image> _fade; ///< Covers the screen; disabled and clear while nothing fades.
};

/// Hides the jump of a retry and the cut to the refuelling view behind a dark screen.
class ScreenFade : public Authored<ScreenFadeFields> {
public:
    static constexpr float FadeSeconds = 0.35f;

    /// Darkens the screen.
    Task<> FadeOut();
    /// Clears it again.
    Task<> FadeIn();

private:
    Task<> Fade(float alpha, float duration);
};

} // namespace Pellbrook::GasDelivery
