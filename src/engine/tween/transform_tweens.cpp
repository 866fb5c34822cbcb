/*
 * Makes the tweens that move, turn and scale a scene object. Each factory hands `Tween` a way to
 * read the start and a way to write each step, with the target as the tween's owner. The start is
 * read when the tween takes its first step, not when it is made, so a tween that waits in a
 * sequence sets off from where the one before left the object. Paths go through `PathWalker`,
 * which keeps count of the waypoints it has passed.
 */
#include "engine/tween/euler_turn.h"
#include "engine/tween/tween.h"

namespace Engine {
namespace {

/// One of an object's values, as a pair of its accessors.
template <class T>
struct Access {
    T (SceneObject::*Get)() const;
    void (SceneObject::*Set)(T);
};

constexpr Access<Vec3> WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Access<Vec3> LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Access<Vec3> LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Access<Quat> WorldRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Access<Quat> LocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

Tween vectorTween(ObjectRef target, Access<Vec3> access, Vec3 to, float seconds) {
    const auto get = [=] { return std::invoke(access.Get, *target); };
    const auto set = [=](Vec3 value) { std::invoke(access.Set, *target, value); };
    return Tween::Property(target, get, set, to, seconds);
}

/// Leaves the other two axes to whoever else moves them.
Tween axisTween(ObjectRef target, Access<Vec3> access, int axis, float to, float seconds) {
    const auto get = [=] { return std::invoke(access.Get, *target)[axis]; };
    const auto set = [=](float value) {
        // Read anew at each step: a MoveX and a MoveY on one object can then run together, as each
        // writes back what the other has set.
        Vec3 whole = std::invoke(access.Get, *target);
        whole[axis] = value;
        std::invoke(access.Set, *target, whole);
    };
    return Tween::Property(target, get, set, to, seconds);
}

/// An angle of 0 may read back a hair below 360, which must not cost a whole turn.
Vec3 withoutRoundingTurns(Vec3 angles) {
    constexpr float NearlyWhole = 359.99f;
    for (int axis = 0; axis < 3; ++axis) {
        // 359.995 becomes -0.005. Exactly 360 and more stay as they are, because a goal may ask
        // for whole turns.
        if (angles[axis] > NearlyWhole && angles[axis] < 360) {
            angles[axis] -= 360;
        }
    }
    return angles;
}

Tween eulerTween(ObjectRef target, Access<Quat> access, Vec3 degrees, float seconds, Turn turn) {
    return Tween::Custom(target, seconds, [=](bool isRelative) -> Tween::Stepper {
        const Quat rotation = std::invoke(access.Get, *target);
        Vec3 from = withoutRoundingTurns(ToEuler(rotation));
        // A relative goal counts from the angles as read, and `turn` has no say in it: 450 more
        // degrees are a turn and a quarter.
        const Vec3 to = isRelative ? from + degrees : withoutRoundingTurns(degrees);
        if (!isRelative && turn == Turn::ShortestWay) {
            // The start is rewritten, not the goal. From a yaw of 350 to one of 10, it becomes -10
            // and the object turns 20 degrees, where the full way would turn 340 degrees back.
            from = EulerNear(rotation, to);
        }
        // Unclamped, so that an easing such as `OutBack` can swing past the goal; at 1 the goal
        // itself is set, free of rounding.
        return [=](float t) { std::invoke(access.Set, *target, FromEuler(t == 1 ? to : LerpUnclamped(from, to, t))); };
    });
}

struct PathWalker {
    ObjectRef Target;
    MeasuredPath Way;
    PathOptions Options;
    int NextWaypoint = 0;

    void operator()(float t) {
        const float distance = t * Way.Length();
        // The target is moved before the waypoints are announced, so a listener finds it at its
        // new place.
        Target->SetPosition(Way.PointAt(distance));
        if (const std::optional<float> share = Options.LookAhead) {
            face(distance, distance + *share * Way.Length());
        }
        // One long step can pass several waypoints: with waypoints at 0, 3 and 5, a step from 2 to
        // 6 announces 1 and then 2. Waypoint 0 lies at distance 0, and is announced by the first
        // step.
        while (NextWaypoint < Way.WaypointCount() && distance >= Way.DistanceTo(NextWaypoint)) {
            // Counted before the call, so a callback that moves this tween again does not hear of
            // the same waypoint twice.
            const int reached = NextWaypoint++;
            if (Options.Listener && Options.OnWaypoint) {
                CallFor(Options.Listener, [&] { Options.OnWaypoint(reached); });
            }
        }
    }

    void face(float distance, float distanceAhead) const {
        constexpr float ShortestSight = 0.01f;
        const Vec3 sight = Way.PointAt(distanceAhead) - Way.PointAt(distance);
        if (Way.Length() > 0) {
            // Close to the end the point ahead stops at the last waypoint and the sight shrinks to
            // nothing. Below 0.01 the path's own direction takes its place. A path without length
            // gives neither, and leaves the rotation alone.
            Target->SetRotation(LookRotation(glm::length(sight) > ShortestSight ? sight : Way.DirectionAt(distance)));
        }
    }
};

} // namespace

Tween Tween::Move(ObjectRef target, Vec3 to, float seconds) {
    return vectorTween(target, WorldPosition, to, seconds);
}

Tween Tween::MoveX(ObjectRef target, float to, float seconds) {
    return axisTween(target, WorldPosition, 0, to, seconds);
}

Tween Tween::MoveY(ObjectRef target, float to, float seconds) {
    return axisTween(target, WorldPosition, 1, to, seconds);
}

Tween Tween::MoveZ(ObjectRef target, float to, float seconds) {
    return axisTween(target, WorldPosition, 2, to, seconds);
}

Tween Tween::LocalMove(ObjectRef target, Vec3 to, float seconds) {
    return vectorTween(target, LocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(ObjectRef target, float to, float seconds) {
    return axisTween(target, LocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(ObjectRef target, float to, float seconds) {
    return axisTween(target, LocalPosition, 1, to, seconds);
}

Tween Tween::LocalMoveZ(ObjectRef target, float to, float seconds) {
    return axisTween(target, LocalPosition, 2, to, seconds);
}

Tween Tween::Euler(ObjectRef target, Vec3 degrees, float seconds, Turn turn) {
    return eulerTween(target, WorldRotation, degrees, seconds, turn);
}

Tween Tween::LocalEuler(ObjectRef target, Vec3 degrees, float seconds, Turn turn) {
    return eulerTween(target, LocalRotation, degrees, seconds, turn);
}

Tween Tween::Rotation(ObjectRef target, Quat to, float seconds) {
    return Custom(target, seconds, [=](bool isRelative) -> Stepper {
        const Quat from = target->Rotation();
        // Multiplied on the right, the relative turn is about the target's own axes, not the
        // world's.
        const Quat end = isRelative ? from * to : to;
        return [=](float t) { target->SetRotation(t == 1 ? end : glm::slerp(from, end, t)); };
    });
}

Tween Tween::Scale(ObjectRef target, Vec3 to, float seconds) {
    return vectorTween(target, LocalScale, to, seconds);
}

Tween Tween::Along(ObjectRef target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
    const auto start = [target, waypoints = std::move(waypoints), options = std::move(options)](bool isRelative) {
        // The present position becomes waypoint 0, so the path has a point even when no waypoints
        // are given.
        std::vector<Vec3> points{target->Position()};
        for (const Vec3& waypoint : waypoints) {
            // Relative waypoints are measured from the start, not from one another: from x = 1,
            // the offsets 2 and 5 lead to 3 and 6.
            points.push_back(isRelative ? target->Position() + waypoint : waypoint);
        }
        return PathWalker{target, MeasuredPath(std::move(points), options.Shape), options};
    };
    return Custom(target, seconds, start);
}

} // namespace Engine
