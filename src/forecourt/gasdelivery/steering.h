#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Pellbrook::GasDelivery {

class SteeringRotator;

struct SteeringFields {
    Ref<Image> _img;
    Color _defaultColor;
    Color _driveColor;
    Ref<SteeringRotator> _rotator;
};

/// The steering wheel on the screen. Holding it is the accelerator; letting go springs it back to the middle.
class Steering : public Authored<SteeringFields> {
public:
    static constexpr float MaxAngle = 120;
    static constexpr float OneFrameAngle = 5; ///< The most it turns at one drag.
    static constexpr float UndoSeconds = 0.15f;

    /// Every frame: whether it is held, and the angle at which it shows, in degrees.
    Subject<std::pair<bool, float>> OnControl;

    Ref<RectTransform> Self;
    float Angle = 0; ///< Degrees, anticlockwise positive.
    std::optional<Tween> Undo;
    bool IsTouched = false;
    float PrevAngle = 0;

    /// The angle at which it shows now, in -180..180.
    float ShownAngle() const;

    void OnRotate(float delta);
    void OnTouched(bool touched);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Pellbrook::GasDelivery
