#include "day/camera_flight.h"

namespace Pellbrook::Day {
namespace {

/// Nearer than this, the subject gives no sure direction, and the view turns the shortest way instead.
constexpr float ShortestSight = 0.05f;

Vec3 subjectOf(const CameraShot& shot) {
    return shot.View.Position + shot.View.Forward() * shot.FocusDistance;
}

} // namespace

Viewpoint FlightViewpoint(const CameraShot& from, const CameraShot& to, float t) {
    t = Clamp01(t);
    Viewpoint view = from.View;
    view.Position = Lerp(from.View.Position, to.View.Position, t);
    view.FieldOfView = Lerp(from.View.FieldOfView, to.View.FieldOfView, t);
    // The turned up vector keeps views that look straight down upright on the screen.
    const Quat turn = Nlerp(from.View.Rotation, to.View.Rotation, t);
    const Vec3 sight = Lerp(subjectOf(from), subjectOf(to), t) - view.Position;
    view.Rotation = glm::length(sight) < ShortestSight ? turn : LookRotation(sight, turn * Axis::Up);
    return view;
}

} // namespace Pellbrook::Day
