#pragma once

#include "engine/tween/curve.h"

#include <string>

namespace Engine {

/// "In" is about the arrival at the new view, "Out" about the departure from the old one.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

/// How one view gives way to the next.
struct CameraBlend {
    BlendStyle Style = BlendStyle::EaseInOut;
    float Seconds = 1;
    Curve CustomCurve; ///< From 0 to 1; its whole length stands for the blend's.

    /// Seconds; 0 for a cut.
    float Duration() const { return Style == BlendStyle::Cut || Seconds < 0 ? 0 : Seconds; }
    /// The new view's share at `t` in 0..1.
    float ShareAt(float t) const;

    bool operator==(const CameraBlend&) const = default;
};

/// The blend between two virtual cameras, by the names of their objects.
struct CustomBlend {
    std::string From;
    std::string To;
    CameraBlend Blend;

    bool operator==(const CustomBlend&) const = default;
};

/// The first entry that names a pair is used for it.
using CustomBlends = std::vector<CustomBlend>;

} // namespace Engine
