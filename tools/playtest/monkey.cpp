/*
 * Sends random touches straight to the Pointer. MonkeyAsync picks a gesture, awaits it at a random
 * point or a reachable button, pauses briefly and starts over. Random choices come from Whim,
 * whose seed derives from the application's settings. Cancelling can leave the finger down, so the
 * caller has to lift it.
 */
#include "playtest/monkey.h"

#include "engine/input/pointer.h"
#include "engine/runtime/screen.h"
#include "engine/ui/ui_queries.h"
#include "playtest/autoplayer.h"

namespace Pellbrook::Playtest {
namespace {

using enum Touch::Kind;

/// Buttons are small, and what they start is where flows go wrong: some touches are aimed at them.
constexpr float ChanceOfAiming = 0.2f;

Vec2 anywhere() {
    return Vec2{Whim().Value(), Whim().Value()} * Screen::Size();
}

Vec2 target() {
    // When no button can be reached, an aimed touch lands anywhere too.
    if (Whim().Chance(ChanceOfAiming)) {
        if (const std::vector<ReachableButton> buttons = ReachableButtons(); !buttons.empty()) {
            return buttons[Whim().Range(0, static_cast<int>(buttons.size()))].ScreenPoint;
        }
    }
    return anywhere();
}

Task<> pressFor(Vec2 point, float seconds) {
    Pointer::Push({Down, point});
    co_await DelayUnscaled(seconds);
    Pointer::Lift();
    // Gives the game a frame to see the lift before the next press, which matters for doubleTap.
    co_await NextFrame();
}

Task<> tap(Vec2 point) {
    return pressFor(point, Whim().Range(0.0f, 0.1f));
}

Task<> doubleTap(Vec2 point) {
    co_await tap(point);
    co_await tap(point);
}

Task<> hold(Vec2 point) {
    return pressFor(point, Whim().Range(0.3f, 1.2f));
}

Task<> flick(Vec2 point) {
    // Nothing is awaited between these events, so press, possible move and lift all wait for the
    // same frame.
    Pointer::Push({Down, point});
    if (Whim().Chance(0.5f)) {
        Pointer::Push({Move, anywhere()});
    }
    Pointer::Lift();
    return NextFrame();
}

Task<> drag(Vec2 point) {
    Pointer::Push({Down, point});
    // The point carries over from stroke to stroke, so the strokes join into one path without a
    // lift.
    for (int strokes = Whim().Range(1, 4); strokes > 0; --strokes) {
        const Vec2 end = anywhere();
        const float speed = Whim().Range(800.0f, 8000.0f);
        while (point != end) {
            co_await NextFrame();
            point = MoveTowards(point, end, speed * Time::UnscaledDelta());
            Pointer::Push({Move, point});
        }
    }
    Pointer::Lift();
}

} // namespace

Task<> MonkeyAsync() {
    // Repeated entries are weights: tap, flick and drag each have two chances in eight, doubleTap
    // and hold one.
    constexpr std::array Gestures{tap, tap, doubleTap, flick, flick, hold, drag, drag};
    while (true) {
        const auto gesture = Gestures[Whim().Range(0, static_cast<int>(Gestures.size()))];
        co_await gesture(target());
        co_await DelayUnscaled(Whim().Range(0.0f, 0.15f));
    }
}

} // namespace Pellbrook::Playtest
