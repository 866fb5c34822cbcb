#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace Pellbrook::Playtest {

/// The autoplayer's only means of acting. Its touches enter where real ones do, it stays on the screen, and it moves no
/// faster than a hand. Points are screen pixels, and speeds pixels a second.
namespace Finger {

inline constexpr float EasySpeed = 1200;
inline constexpr float TopSpeed = 4000;

bool IsDown();
Vec2 Position();

/// Travels there through the air, comes down, and lets the game see it.
Task<> Press(Vec2 point);
/// Lifts it, and lets the game see it.
Task<> Release();
Task<> Tap(Vec2 point);
/// Does nothing when no tap would reach the button now.
Task<> TapIfReachable(Ref<Button> button);

/// Moves it in a straight line, on the glass or above it.
Task<> MoveTo(Vec2 point, float speed = EasySpeed);
/// One frame's movement towards a point: for following something.
Task<> StepTowards(Vec2 point, float speed = EasySpeed);

/// Presses, moves and releases.
Task<> Drag(Vec2 from, Vec2 to, float speed = EasySpeed);

/// Lifts it at once, when a gesture is broken off.
void Lift();

} // namespace Finger

/// Where the player sees a point of the world, or an object of the world or of any canvas.
Vec2 ScreenPointOf(Vec3 worldPoint);
Vec2 ScreenPointOf(ObjectRef object);

} // namespace Pellbrook::Playtest
