#pragma once

#include "engine/math/scalar.h"
#include "engine/reactive/observable.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/curve.h"
#include "engine/tween/measured_path.h"

namespace Engine {

namespace Detail {
class TweenState;
}

enum class LoopMode { Restart, BackAndForth };

enum class Turn {
    ShortestWay,
    FullWay, ///< From the present angles, read in [0, 360), to the angles as written: 450 is a turn and a quarter.
};

/// What becomes of a tween when the wait for it is cancelled.
enum class IfCancelled { Kill, Complete };

/// Whether a sequence that jumps to its end makes the calls that lie on the way.
enum class NestedCalls { Skip, Make };

struct PathOptions {
    PathShape Shape = PathShape::Straight;
    /// Turns the target's +Z to the point that lies this share of the path ahead.
    std::optional<float> LookAhead = std::nullopt;
    /// Called while `Listener` lives, as each point is reached: 0 is the place that the target sets off from.
    Ref<Owner> Listener = {};
    std::function<void(int)> OnWaypoint = {};
};

/// A handle to a value on its way to a goal. It plays by itself in game time, eased `OutQuad`, starts from whatever
/// the value is at its first step, lands exactly, and dies when it completes or its target ends. Dropping the handle
/// does not stop it, and every operation on a dead or empty handle does nothing.
///
///     co_await Tween::LocalEuler(_hood, OpenAngles, OpenTime).Eased(Ease::OutBack);
class Tween {
public:
    static constexpr int Forever = -1;

    /// Shows the value at an eased share of the way.
    using Stepper = std::function<void(float)>;
    /// Runs before the first step, and reads where the value stands.
    using Starter = std::function<Stepper(bool isRelative)>;

    Tween() = default;

    static Tween Move(ObjectRef target, Vec3 to, float seconds);
    static Tween MoveX(ObjectRef target, float to, float seconds);
    static Tween MoveY(ObjectRef target, float to, float seconds);
    static Tween MoveZ(ObjectRef target, float to, float seconds);
    static Tween LocalMove(ObjectRef target, Vec3 to, float seconds);
    static Tween LocalMoveX(ObjectRef target, float to, float seconds);
    static Tween LocalMoveY(ObjectRef target, float to, float seconds);
    static Tween LocalMoveZ(ObjectRef target, float to, float seconds);
    static Tween Euler(ObjectRef target, Vec3 degrees, float seconds, Turn turn = Turn::ShortestWay);
    static Tween LocalEuler(ObjectRef target, Vec3 degrees, float seconds, Turn turn = Turn::ShortestWay);
    static Tween Rotation(ObjectRef target, Quat to, float seconds);
    static Tween Scale(ObjectRef target, Vec3 to, float seconds);
    static Tween Scale(ObjectRef target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    /// From where the target stands through points of the world; at an even speed when eased `Linear`.
    static Tween Along(ObjectRef target, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});

    /// Calls `set` with a number, vector or colour at every step. Whole numbers are rounded to the nearest.
    template <class T>
    static Tween Value(Ref<Owner> owner, T from, std::type_identity_t<T> to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set) {
        return Property<T>(owner, [from] { return from; }, std::move(set), to, seconds);
    }

    /// The same, from what `get` gives at the first step.
    template <class T>
    static Tween Property(Ref<Owner> owner, std::type_identity_t<std::function<T()>> get,
                          std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
        return Custom(owner, seconds, [get = std::move(get), set = std::move(set), to](bool isRelative) -> Stepper {
            const T from = get();
            return [set, from, end = isRelative ? from + to : to](float t) { set(between(from, end, t)); };
        });
    }

    static Tween Custom(Ref<Owner> owner, float seconds, Starter start);

    /// Kills every tween of that target or owner.
    static void KillAll(Ref<Owner> target);

    // Settings: before its first step, and before it goes into a sequence.
    Tween Eased(Ease ease) const;
    /// The curve's whole length stands for the tween's, and its value for the share of the way.
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    /// The goal is measured from the start.
    Tween Relative() const;
    Tween Loops(int passes, LoopMode mode = LoopMode::Restart) const;
    /// It lives on when it completes, to be played again.
    Tween Reusable() const;
    Tween Paused() const;

    /// Each replaces the callback set before, and is called only while `listener` lives.
    Tween OnUpdate(Ref<Owner> listener, std::function<void()> callback) const;
    Tween OnComplete(Ref<Owner> listener, std::function<void()> callback) const;

    /// Both streams end when it dies. A tween that is not reusable is killed right after it has completed.
    Observable<> Completed() const;
    Observable<> Killed() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// It stands at its end. That stays so when it has died there.
    bool IsComplete() const;

    /// Plays forwards from where it stands.
    void Play() const;
    /// Plays back to its start, and pauses there.
    void PlayBackwards() const;
    void Pause() const;
    /// Jumps to its start, and pauses.
    void Rewind() const;
    void Restart() const;
    /// Jumps to its end. An endless tween has none, and goes on.
    void Complete(NestedCalls nestedCalls = NestedCalls::Skip) const;
    /// Stops it where it is, for good.
    void Kill() const;

    /// Ends when it completes. The wait ends with `Cancelled` when it is killed on the way, or by `ct`.
    Task<> AsTask(CancellationToken ct = {}, IfCancelled ifCancelled = IfCancelled::Kill) const;

private:
    friend class Sequence;

    explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    template <class T>
    static T between(const T& from, const T& to, float t) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::llround(std::lerp(static_cast<double>(from), static_cast<double>(to), t)));
        } else {
            return t == 1 ? to : LerpUnclamped(from, to, t);
        }
    }

    std::shared_ptr<Detail::TweenState> _state;
};

/// Tweens on one time line, itself a tween. Those put into it keep their own easings and callbacks, and are played,
/// paused and killed by it. Build it before its first step.
///
///     co_await Sequence(this).Append(turn).Join(walk).Wait(0.2f).Append(turnBack);
class Sequence : public Tween {
public:
    explicit Sequence(Ref<Owner> owner);

    /// Starts when all before it have ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    /// Calls back, on behalf of the sequence's owner, when all before have ended.
    Sequence Call(std::function<void()> callback) const;
};

} // namespace Engine
