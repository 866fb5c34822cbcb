#pragma once

#include "forecourt/changetire/touch_area.h"

namespace Pellbrook::ChangeTire {

struct ToolTouchAreaFields {
    Ref<TouchArea> _touchArea;
};

/// Turns the finger's movement into the wrench's: 2000 pixels to a metre, mirrored left to right, since the wrench's
/// space looks at the camera.
class ToolTouchArea : public Authored<ToolTouchAreaFields> {
public:
    static constexpr float PixelsPerMetre = 2000;

    Subject<Vec3> OnDragStart;
    Subject<Vec3> OnDragging;
    Subject<Vec3> OnDragEnd;

    static Vec3 ToMovement(Vec2 pixels) { return {pixels.x / -PixelsPerMetre, pixels.y / PixelsPerMetre, 0}; }

private:
    void OnCreate() override {
        _touchArea->OnTouchDown.Subscribe(this,
                                          [this](const PointerEvent& e) { OnDragStart.Emit(ToMovement(e.Delta)); });
        _touchArea->OnTouchUp.Subscribe(this, [this](const PointerEvent& e) { OnDragEnd.Emit(ToMovement(e.Delta)); });
        _touchArea->OnTouch.Subscribe(this, [this](const PointerEvent& e) { OnDragging.Emit(ToMovement(e.Delta)); });
    }
};

} // namespace Pellbrook::ChangeTire
