/*
 * Republishes the pointer callbacks that the object receives as emissions on matching public
 * subjects, so that other code can subscribe rather than derive from the handler. The overrides
 * are private and are reached through the PointerHandler interface; each passes its event on
 * unchanged and stores nothing.
 */
#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {

/// Offers the pointer events of its object as streams.
class PointerTrigger : public Component, public PointerHandler {
public:
    Subject<PointerEvent> Entered;
    Subject<PointerEvent> Pressed;
    Subject<PointerEvent> DragBegan;
    Subject<PointerEvent> Dragged;
    Subject<PointerEvent> Released;
    Subject<PointerEvent> Clicked;

private:
    void OnPointerEnter(const PointerEvent& event) override { Entered.Emit(event); }
    void OnPointerDown(const PointerEvent& event) override { Pressed.Emit(event); }
    void OnDragBegin(const PointerEvent& event) override { DragBegan.Emit(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Emit(event); }
};

} // namespace Engine
