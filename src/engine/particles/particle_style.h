#pragma once

#include "engine/physics/layers.h"
#include "engine/render/blend_mode.h"
#include "engine/tween/curve.h"

#include <memory>
#include <vector>

namespace Engine {

class Texture;

/// Each particle draws its own number from here.
struct Between {
    Between(float value = 0) : Min(value), Max(value) {}
    Between(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

enum class ParticleFacing {
    Viewer,
    Stretched, ///< Drawn out along its path, as sparks and jets are.
    Tumbling,  ///< Turns over like a scrap of paper.
    Ground,    ///< Lies in the emitter's XZ plane.
};

/// What a particle does at a solid collider. Unless it `Passes`, the hit is reported, as is entering a trigger.
enum class ParticleImpact { Passes, Dies, Bounces };

/// How one kind of particle is born, moves and looks. Lengths are in the emitter's own units, so that scaling its
/// object scales the effect; times are seconds and angles degrees.
struct ParticleStyle {
    std::shared_ptr<Texture> Picture;
    BlendMode Blend = BlendMode::Alpha;
    ParticleFacing Facing = ParticleFacing::Viewer;
    float Stretch = 0.04f; ///< A stretched particle is longer by the way it covers in this time.

    float Delay = 0;
    int Burst = 0;      ///< Born at the start, and again at each loop.
    float Rate = 0;     ///< Born each second.
    float Duration = 0; ///< Of the emission.
    bool Loops = false;

    Vec3 Center; ///< Of the box in which they are born.
    Vec3 Area;   ///< That box's size.
    Vec3 Direction{0, 1, 0};
    float Spread = 180;          ///< From `Direction`; 180 is all round.
    std::optional<Vec3> FanAxis; ///< They spread only by turning about it: a flat fan instead of a cone.
    Between Radius;              ///< How far along its direction a particle starts.
    Between Speed;
    Between Life = 1;
    Between Size = 0.1f;
    Between Angle;
    Between Spin;              ///< Degrees a second.
    std::vector<Color> Colors; ///< They take turns; white when empty.

    Vec3 Gravity;                ///< Acceleration along the world's axes.
    float Drag = 0;              ///< Speed dies away at this rate each second.
    float Sway = 0;              ///< The speed of a side-to-side flutter.
    bool FollowsEmitter = false; ///< Otherwise they stay behind when it moves.

    Curve SizeOverLife{{0, 1}}; ///< Over the life as 0..1.
    Curve AlphaOverLife{{0, 1}};
    Color EndTint; ///< What the colour is multiplied by at the end of the life.

    ParticleImpact Impact = ParticleImpact::Passes;
    float ImpactRadius = 0;
    LayerMask ImpactLayers;
};

} // namespace Engine
