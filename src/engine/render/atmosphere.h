#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

/// Metres from the eye at which fog begins and is at its thickest.
struct FogRange {
    float Start = 0;
    float End = 0;

    bool operator==(const FogRange&) const = default;
};

/// In linear light. Sun and ambient add up to about 1, so that a lit surface shows its own colour.
struct LightColors {
    Vec3 Sun{0.57f, 0.52f, 0.28f};
    Vec3 AmbientAbove{0.45f, 0.50f, 0.73f};
    Vec3 AmbientBelow{0.62f, 0.51f, 0.52f};
    Vec3 CameraFill{0.13f, 0.11f, 0.08f};

    bool operator==(const LightColors&) const = default;
};

/// The light and air of the whole run: `Service<Atmosphere>()`.
struct Atmosphere {
    LightColors Light;
    bool IsFogOn = true;
    /// Of the fog, and of the background where no sky shows. A camera may name its own.
    Color Haze = Color::Hex(0xD6F1FF);
};

} // namespace Engine
