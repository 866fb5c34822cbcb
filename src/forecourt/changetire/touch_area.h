#pragma once

#include "core/game.h"
#include "engine/ui/pointer_handler.h"

namespace Pellbrook::ChangeTire {

/// Passes on what the finger does on its rectangle.
class TouchArea : public Component, public PointerHandler {
public:
    Subject<PointerEvent> OnTouchDown;
    Subject<PointerEvent> OnTouchUp;
    /// A drag; its delta is the movement since the last one.
    Subject<PointerEvent> OnTouch;

    void OnPointerDown(const PointerEvent& event) override { tell(OnTouchDown, event); }
    void OnPointerUp(const PointerEvent& event) override { tell(OnTouchUp, event); }
    void OnDrag(const PointerEvent& event) override { tell(OnTouch, event); }

private:
    static void tell(const Subject<PointerEvent>& subject, const PointerEvent& event) {
        if (subject.HasSubscribers()) {
            subject.Emit(event);
        }
    }
};

} // namespace Pellbrook::ChangeTire
