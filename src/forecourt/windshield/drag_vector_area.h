#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"
#include "engine/ui/pointer_handler.h"

namespace Pellbrook::CarWindshieldClean {

/// A screen area that passes on how far the finger is dragged over it, in screen pixels.
class DragVectorArea : public Component, public PointerHandler {
public:
    Subject<Vec2> OnDragCallback;

    void OnDrag(const PointerEvent& event) override {
        if (OnDragCallback.HasSubscribers()) {
            OnDragCallback.Emit(event.Delta);
        }
    }
};

} // namespace Pellbrook::CarWindshieldClean
