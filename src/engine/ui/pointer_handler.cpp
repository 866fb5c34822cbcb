/*
 * Routes the frame's touches to pointer handlers, and is brought up by the constructor of the
 * first handler. A press stores its target and starting point, and later touches are judged
 * against these. There is one set of state, so touches are treated as belonging to a single
 * finger.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/input/pointer.h"
#include "engine/runtime/frame.h"
#include "engine/ui/pointer_target.h"

namespace Engine {

namespace {

/// Screen pixels that the finger must travel before a press becomes a drag.
constexpr float DragThreshold = 10;

/// Turns the frame's touches into events for the handlers.
class PointerRouter : public Owner {
public:
    PointerRouter() {
        Service<Pointer>();
        Frame::On(FramePhase::PointerEvents).Subscribe(this, [this] {
            for (const Touch& touch : Pointer::Touches()) {
                route(touch);
            }
        });
    }

private:
    using Callback = void (PointerHandler::*)(const PointerEvent&);

    void route(const Touch& touch) {
        _position = touch.Position;
        const PointerTarget under = PointerTarget::At(_position);
        if (touch.Type == Touch::Kind::Down) {
            press(under);
            return;
        }
        // The order matters: movement that arrives with the lift is still sent as a drag before
        // the press ends.
        hover(under);
        drag();
        if (touch.Type == Touch::Kind::Up) {
            release(under);
        }
    }

    void press(const PointerTarget& under) {
        _pressed = under;
        _pressPosition = _position;
        _lastDragPosition = _position;
        _isDragging = false;
        // Forgetting the last object makes every press send an enter event before the down event,
        // even on the same object.
        _hovered = nullptr;
        hover(under);
        send(_pressed, &PointerHandler::OnPointerDown);
    }

    void hover(const PointerTarget& under) {
        // Leaving for empty space is remembered too, so coming back enters again.
        if (std::exchange(_hovered, under.Receiver) != under.Receiver) {
            send(under, &PointerHandler::OnPointerEnter);
        }
    }

    // The first drag carries all the movement since the press, so that what follows the finger does not lag behind it.
    void drag() {
        // Measured straight from the press: moving by (6, 6) is about 8.5 and not yet a drag,
        // while (8, 6) is exactly 10 and starts one with that delta.
        if (!_isDragging && glm::distance(_position, _pressPosition) >= DragThreshold) {
            _isDragging = true;
            send(_pressed, &PointerHandler::OnDragBegin);
        }
        if (_isDragging && _position != _lastDragPosition) {
            send(_pressed, &PointerHandler::OnDrag, _position - std::exchange(_lastDragPosition, _position));
        }
    }

    void release(const PointerTarget& under) {
        const PointerTarget pressed = std::exchange(_pressed, {});
        send(pressed, &PointerHandler::OnPointerUp);
        // Dragging is not considered, so a drag that ends over the pressed object clicks as well.
        // When both receivers are none, nothing is sent.
        if (under.Receiver == pressed.Receiver) {
            send(pressed, &PointerHandler::OnPointerClick);
        }
    }

    void send(const PointerTarget& target, Callback callback, Vec2 delta = {}) const {
        if (!target.Receiver) {
            return;
        }
        const PointerEvent event{_position, delta, _pressPosition, target.SeenThrough};
        for (const Ref<Component>& component : target.Receiver->Components()) {
            // Liveness is checked just before each call, so a handler disabled by an earlier one
            // is passed over.
            if (const Ref<PointerHandler> handler = component.As<PointerHandler>(); handler && component->IsLive()) {
                CallFor(component, [&] { (*handler.*callback)(event); });
            }
        }
    }

    PointerTarget _pressed;
    ObjectRef _hovered;
    Vec2 _position;
    Vec2 _pressPosition;
    Vec2 _lastDragPosition;
    bool _isDragging = false;
};

} // namespace

PointerHandler::PointerHandler() {
    Service<PointerRouter>();
}

} // namespace Engine
