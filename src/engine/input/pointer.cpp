/*
 * Turns the touches a host pushes at any moment into a state that holds still for a whole frame.
 * Push queues them and keeps downs and lifts strictly alternating; latch, run in the frame's input
 * phase, moves one frame's share out of the queue and works out the flags that polling reads.
 */
#include "engine/input/pointer.h"

#include "engine/runtime/frame.h"

namespace Engine {

Pointer::Pointer() {
    Frame::On(FramePhase::Input).Subscribe(this, [this] { latch(); });
}

bool Pointer::WentDown() {
    return Service<Pointer>()._wentDown;
}

bool Pointer::IsHeld() {
    return Service<Pointer>()._isHeld;
}

bool Pointer::WentUp() {
    return Service<Pointer>()._wentUp;
}

Vec2 Pointer::Position() {
    return Service<Pointer>()._position;
}

Vec2 Pointer::Delta() {
    return Service<Pointer>()._delta;
}

Subscription Pointer::Block(Ref<Owner> owner) {
    const Ref<Pointer> pointer = &Service<Pointer>();
    const Subscription block(owner);
    // Blocks are counted, so overlapping ones must all end before polling sees the finger again.
    ++pointer->_blockers;
    block.OnDispose([pointer] {
        if (pointer) {
            --pointer->_blockers;
        }
    });
    return block;
}

std::span<const Touch> Pointer::Touches() {
    return Service<Pointer>()._touches;
}

void Pointer::Push(Touch touch) {
    Pointer& pointer = Service<Pointer>();
    // Judged by the last touch pushed, not the latched flags, as several can arrive between two
    // frames.
    const bool isDown = pointer._lastPushed.Type != Touch::Kind::Up;
    if (touch.Type == Touch::Kind::Down && isDown) {
        // A second down without a lift first ends the earlier touch where it was.
        Lift();
    } else if (touch.Type != Touch::Kind::Down && !isDown) {
        return;
    }
    pointer._lastPushed = touch;
    pointer._pending.push_back(touch);
}

void Pointer::Lift() {
    Push({Touch::Kind::Up, Service<Pointer>()._lastPushed.Position});
}

void Pointer::latch() {
    takeTouches();
    const bool isBlocked = _blockers > 0;
    // Since downs and lifts alternate and a frame ends at a lift, a down can only be first and a
    // lift only last.
    const bool pressed = !_touches.empty() && _touches.front().Type == Touch::Kind::Down;
    const bool lifted = !_touches.empty() && _touches.back().Type == Touch::Kind::Up;

    _wentDown = pressed && !isBlocked;
    // A block that starts in mid-touch reports one lift. That clears `_isSeenDown`, so the rest of
    // the touch stays unseen even if the block ends.
    _wentUp = (_isSeenDown || _wentDown) && (lifted || isBlocked);
    _isSeenDown = (_isSeenDown || _wentDown) && !_wentUp;
    _isHeld = _isSeenDown || _wentDown;
}

/// A frame ends at a lift: the next touch waits, so that a frame never holds parts of two.
void Pointer::takeTouches() {
    _touches.clear();
    _delta = {};
    while (!_pending.empty() && (_touches.empty() || _touches.back().Type != Touch::Kind::Up)) {
        const Touch touch = _touches.emplace_back(_pending.front());
        _pending.pop_front();
        // A new touch may land far from the last one, and that jump is not a drag.
        if (touch.Type != Touch::Kind::Down) {
            _delta += touch.Position - _position;
        }
        _position = touch.Position;
    }
}

} // namespace Engine
