/*
 * Lets an animal stand on the spot or stroll round its waypoints. A stroll alternates two state
 * actions: `rotateAsync` pauses and turns, `moveAsync` walks, and each ends by asking the state
 * machine for the other. Both take their target from `currentWayPoint`, through the shared
 * `_wayPointIndex`, which `moveAsync` advances and `currentWayPoint` wraps.
 */
#include "day/decorations/deco_animal.h"

#include "engine/animation/animator.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Deco {
namespace {

constexpr int StandingPattern = 1;
constexpr int WalkingPattern = 2;
constexpr float ShortestPause = 2;
constexpr float LongestPause = 4;
constexpr float TurnTime = 0.1f;
constexpr float SlowestSpeed = 0.4f;
constexpr float FastestSpeed = 0.6f;

} // namespace

void DecoAnimal::StartIfNeed() {
    if (Object()->IsActive()) {
        return;
    }
    Object()->SetActive(true);
    // An idle animal never enters the state machine, so it needs no waypoints.
    if (_pattern == Pattern::Idle) {
        _animator->SetInteger("Pattern", StandingPattern);
        return;
    }
    // The stroll heads for the second waypoint first; with a single one, 1 % 1 wraps the index to
    // 0.
    _wayPointIndex = 1;
    _animator->SetInteger("Pattern", WalkingPattern);
    _stateMachine->ChangeState(State::Rotate);
}

void DecoAnimal::OnCreate() {
    _stateMachine.emplace(Lifetime());
    _stateMachine->RegisterAction(State::Rotate, [this](CancellationToken ct) { return rotateAsync(ct); });
    _stateMachine->RegisterAction(State::Move, [this](CancellationToken ct) { return moveAsync(ct); });
    Object()->SetActive(false);
}

void DecoAnimal::OnUpdate() {
    _stateMachine->Update(Time::Delta());
}

std::optional<Vec3> DecoAnimal::currentWayPoint() {
    std::vector<ObjectRef> wayPoints;
    std::ranges::copy_if(_wayPoints, std::back_inserter(wayPoints),
                         [](const ObjectRef& point) { return static_cast<bool>(point); });
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (wayPoints.empty()) {
        return std::nullopt;
    }
    // Empty entries do not count, so the round may be shorter than the list.
    _wayPointIndex %= wayPoints.size();
    return wayPoints[_wayPointIndex]->Position();
}

Task<> DecoAnimal::rotateAsync(CancellationToken ct) {
    const std::optional<Vec3> wayPoint = currentWayPoint();
    if (!wayPoint) {
        // No further state is requested, so the stroll ends here.
        co_return;
    }
    const Vec3 target = *wayPoint;
    _animator->SetTrigger("Stay");
    co_await Delay(Random().Range(ShortestPause, LongestPause), ct);
    if (_pattern == Pattern::Move) {
        Tween::Rotation(_body, LookRotation(target - _body->Position()), TurnTime).Eased(Ease::Linear);
        // Waits as long as the tween runs, so that the turn is over before the walk begins.
        co_await Delay(TurnTime, ct);
    }
    _stateMachine->ChangeState(State::Move);
}

Task<> DecoAnimal::moveAsync(CancellationToken ct) {
    const Vec3 target = currentWayPoint().value_or(_body->Position());
    // The speed is drawn anew for each leg: 3 units at 0.5 a second take 6 seconds, for both the
    // tween and the wait.
    const float seconds = glm::distance(_body->Position(), target) / Random().Range(SlowestSpeed, FastestSpeed);
    _animator->SetTrigger("Run");
    Tween::Move(_body, target, seconds).Eased(Ease::Linear);
    co_await Delay(seconds, ct);
    ++_wayPointIndex;
    _stateMachine->ChangeState(State::Rotate);
}

} // namespace Pellbrook::Deco
