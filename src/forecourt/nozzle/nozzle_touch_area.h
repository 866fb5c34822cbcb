/*
 * Passes pointer events from a touch surface to one listener, which is set from outside;
 * NozzleMover puts itself there in its OnCreate. The three overrides share one helper that takes
 * the listener's method as a pointer, so the test for a missing listener stands in one place.
 * Events that come before a listener is set are dropped.
 */
#pragma once

#include "core/game.h"
#include "engine/ui/pointer_handler.h"

namespace Pellbrook::Nozzle {

/// Hears what the finger does on the touch area.
class INozzleGripMoveListener {
public:
    virtual ~INozzleGripMoveListener() = default;
    virtual void OnPointerDown(const PointerEvent& eventData) = 0;
    virtual void OnPointerUp(const PointerEvent& eventData) = 0;
    virtual void OnDrag(const PointerEvent& eventData) = 0;
};

/// The surface on which the nozzle is dragged.
class NozzleTouchArea : public Component, public PointerHandler {
public:
    Ref<INozzleGripMoveListener> Listener;

    void OnPointerDown(const PointerEvent& event) override { tell(&INozzleGripMoveListener::OnPointerDown, event); }
    void OnDrag(const PointerEvent& event) override { tell(&INozzleGripMoveListener::OnDrag, event); }
    void OnPointerUp(const PointerEvent& event) override { tell(&INozzleGripMoveListener::OnPointerUp, event); }

private:
    // The call through a member pointer is still virtual, so the listener's own override runs.
    void tell(void (INozzleGripMoveListener::*handler)(const PointerEvent&), const PointerEvent& event) const {
        if (Listener) {
            std::invoke(handler, *Listener, event);
        }
    }
};

} // namespace Pellbrook::Nozzle
