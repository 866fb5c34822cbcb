#include "forecourt/gasdelivery/steering.h"

#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "forecourt/gasdelivery/steering_rotator.h"

namespace Pellbrook::GasDelivery {

void Steering::OnCreate() {
    Self = Object()->Get<RectTransform>();
    _img->SetTint(_defaultColor);
    _rotator->OnTouched.Subscribe(this, [this](bool touched) { OnTouched(touched); });
    _rotator->OnRotate.Subscribe(this, [this](float delta) { OnRotate(delta); });
}

float Steering::ShownAngle() const {
    const float z = Object()->Euler().z;
    return z > 180 ? z - 360 : z;
}

// While it springs back it reports where it shows, not the angle that it is going to.
void Steering::OnUpdate() {
    OnControl.Emit({IsTouched, std::clamp(ShownAngle(), -MaxAngle, MaxAngle)});
}

void Steering::OnRotate(float delta) {
    if (!IsTouched) {
        return;
    }
    const float turned = std::clamp(Angle + delta, Angle - OneFrameAngle, Angle + OneFrameAngle);
    Angle = std::clamp(turned, -MaxAngle, MaxAngle);
    Object()->SetEuler({0, 0, Angle});
}

void Steering::OnTouched(bool touched) {
    IsTouched = touched;
    if (touched) {
        _img->SetTint(_driveColor);
        if (Undo) {
            Undo->Kill();
            Undo.reset();
        }
        return;
    }
    _img->SetTint(_defaultColor);
    Angle = 0;
    // Each release springs it back once; the tween is remembered until the next touch.
    if (!Undo) {
        Undo = Tween::LocalEuler(Object(), Vec3(0), UndoSeconds).Eased(Ease::InOutExpo);
    }
}

} // namespace Pellbrook::GasDelivery
