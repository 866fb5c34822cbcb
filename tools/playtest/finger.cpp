/*
 * Moves one simulated finger and passes its touches to the engine's Pointer. Position and contact
 * live in a single Hand that these functions share, and touch is where contact changes. The
 * gestures are tasks built on each other: Tap and Drag begin with Press and end with Release, and
 * MoveTo repeats StepTowards. Press, Release and StepTowards end by waiting for the next step, so
 * the game can handle one touch before the next comes.
 */
#include "playtest/finger.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/runtime/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_queries.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float TapSeconds = 0.06f;
/// The least time between lifting the finger and putting it down again.
constexpr float HopSeconds = 0.08f;

struct Hand {
    Vec2 Position = Screen::Size() * 0.5f;
    bool IsDown = false;
};

// Keeps one pixel from the edges: on a 720 by 1280 screen, x stays within 1 to 719.
Vec2 onScreen(Vec2 point) {
    return glm::clamp(point, Vec2(1), Screen::Size() - 1.0f);
}

void touch(Touch::Kind kind) {
    Hand& hand = Service<Hand>();
    hand.IsDown = kind != Touch::Kind::Up;
    Pointer::Push({kind, hand.Position});
}

} // namespace

bool Finger::IsDown() {
    return Service<Hand>().IsDown;
}

Vec2 Finger::Position() {
    return Service<Hand>().Position;
}

Task<> Finger::Press(Vec2 point) {
    if (IsDown()) {
        co_await Release();
    }
    // The longer of the two decides: at top speed 0.08 s covers 320 pixels, so a farther point
    // takes longer than the hop.
    co_await WhenAll(Delay(HopSeconds), MoveTo(point, TopSpeed));
    touch(Touch::Kind::Down);
    co_await NextStep();
}

Task<> Finger::Release() {
    Lift();
    co_await NextStep();
}

Task<> Finger::Tap(Vec2 point) {
    co_await Press(point);
    co_await Delay(TapSeconds);
    co_await Release();
}

Task<> Finger::TapIfReachable(Ref<Button> button) {
    if (const std::optional<Vec2> point = TapPoint(*button)) {
        co_await Tap(*point);
    }
}

Task<> Finger::MoveTo(Vec2 point, float speed) {
    // Compares with the clamped point, which is where StepTowards heads; a point off the screen
    // would otherwise never be reached.
    while (Position() != onScreen(point)) {
        co_await StepTowards(point, speed);
    }
}

Task<> Finger::StepTowards(Vec2 point, float speed) {
    const Vec2 next = MoveTowards(Position(), onScreen(point), std::min(speed, TopSpeed) * Time::UnscaledDelta());
    // A move is sent only when the finger is down and its position changed; in the air just the
    // position is updated.
    if (std::exchange(Service<Hand>().Position, next) != next && IsDown()) {
        touch(Touch::Kind::Move);
    }
    co_await NextStep();
}

Task<> Finger::Drag(Vec2 from, Vec2 to, float speed) {
    co_await Press(from);
    co_await MoveTo(to, speed);
    co_await Release();
}

void Finger::Lift() {
    // A second lift sends nothing, so callers need not know whether the finger is down.
    if (IsDown()) {
        touch(Touch::Kind::Up);
    }
}

Vec2 ScreenPointOf(Vec3 worldPoint) {
    return Vec2(Camera::CurrentShot().View.WorldToViewport(worldPoint)) * Screen::Size();
}

Vec2 ScreenPointOf(ObjectRef object) {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    return canvas && !canvas->IsInWorld() ? Vec2(object->Position()) : ScreenPointOf(object->Position());
}

} // namespace Pellbrook::Playtest
