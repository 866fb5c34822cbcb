/*
 * Turns a blend's progress into the new view's share, through an easing or the custom curve.
 */
#include "engine/camera/camera_blend.h"

#include "engine/math/scalar.h"

namespace Engine {

float CameraBlend::ShareAt(float t) const {
    switch (Style) {
    case BlendStyle::Cut:
        return 1;
    case BlendStyle::EaseInOut:
        return SmoothStep(0, 1, t);
    // Easing into the new view means slowing down on arrival, which is what an "out" easing does,
    // so the two names cross here.
    case BlendStyle::EaseIn:
        return EaseValue(Ease::OutSine, t);
    case BlendStyle::EaseOut:
        return EaseValue(Ease::InSine, t);
    case BlendStyle::HardIn:
        return EaseValue(Ease::InCubic, t);
    case BlendStyle::HardOut:
        return EaseValue(Ease::OutCubic, t);
    case BlendStyle::Linear:
        return t;
    case BlendStyle::Custom:
        // Stretches `t` over the curve's time: if that ends at 2, halfway through the blend reads
        // it at 1.
        return CustomCurve.IsEmpty() ? t : CustomCurve.Evaluate(t * CustomCurve.EndTime());
    }
    return t;
}

} // namespace Engine
