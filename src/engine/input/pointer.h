#pragma once

#include "engine/math/vector.h"
#include "engine/reactive/subscription.h"

#include <deque>
#include <span>

namespace Engine {

/// What the finger did, at a point in screen pixels.
struct Touch {
    enum class Kind { Down, Move, Up };

    Kind Type = Kind::Move;
    Vec2 Position;
};

/// The one finger, latched at the start of each frame. For a quick tap down, held and up are all true in one frame.
/// Polling ignores the UI that the finger is over.
class Pointer : public Owner {
public:
    Pointer();

    static bool WentDown();
    static bool IsHeld();
    static bool WentUp();

    /// Where the finger is, or was last.
    static Vec2 Position();
    /// How far it has moved on the glass during this frame.
    static Vec2 Delta();

    /// While the subscription lasts, polling sees a lifted finger: an ad or a system dialog covers the game. A touch
    /// that begins meanwhile stays unseen until it ends.
    static Subscription Block(Ref<Owner> owner);

    /// This frame's touches in order, for the event system; blocking does not hide them.
    static std::span<const Touch> Touches();

    /// Where a host enters a touch. A move or a lift with no finger down is dropped.
    static void Push(Touch touch);
    /// Lifts the finger where it is, as when the window loses the focus.
    static void Lift();

private:
    void latch();
    void takeTouches();

    std::deque<Touch> _pending;
    Touch _lastPushed{Touch::Kind::Up, {}};
    std::vector<Touch> _touches;
    Vec2 _position;
    Vec2 _delta;
    int _blockers = 0;
    bool _isSeenDown = false;
    bool _wentDown = false;
    bool _isHeld = false;
    bool _wentUp = false;
};

} // namespace Engine
