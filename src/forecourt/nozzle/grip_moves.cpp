/*
 * Plays the nozzle grip's scripted moves as groups of tweens that run side by side. The
 * constructor records the start pose, and bumps and insertions take their dips from it, and most
 * of their places as shares of the way from it to a point. For cars, the strike and the line-up
 * settle height and z first and move along x last; motorcycles do each move in one stage.
 */
#include "forecourt/nozzle/grip_moves.h"

#include "engine/tween/tween.h"

namespace Pellbrook::Nozzle {
namespace {

constexpr float AimingDip = 25; ///< Degrees.
constexpr float ReturnSeconds = 0.35f;
constexpr float InsertStageSeconds = 0.35f;

// Shares are of the way from the start to the goal, for each axis.

namespace Car {
constexpr float ApproachSeconds = 0.75f;
const Vec3 PlayAngles{0, 180, 0};
constexpr float PlayBelowPort = 0.35f;
constexpr float PlayAheadOfPort = 0.1f;
/// The grip's local x is this offset plus this share of its distance from the vehicle.
constexpr float PlayOffsetX = -0.5f;
constexpr float PlayShareX = -0.5f;

/// The grip stays outside by the length of the spout.
const Vec3 StandOff{-0.15f, 0, 0};
constexpr float SwingSeconds = 0.1f;
constexpr float StrikeSeconds = 0.15f;
const Vec3 StrikeShares{0.5f, 0.3f, 1};
const Vec3 LineUpShares{0.35f, 0.4f, 1};
// Comes on top of StandOff, so the seated grip ends at the port's x minus 0.17 and its y plus
// 0.02.
const Vec2 SeatedOffset{-0.02f, 0.02f};
constexpr float SeatedDip = 80;
} // namespace Car

namespace Motorcycle {
constexpr float ApproachSeconds = 1;
const Vec3 PlayAngles{0, 270, -75};
const Vec3 PlayFromPort{-0.15f, 0, -0.5f};

constexpr float StrikeSeconds = 0.2f;
// A share of 0 keeps the start's x, so the strike moves only in y and z.
const Vec3 StrikeShares{0, 1, 0.6f};
const Vec3 LineUpShares{1, 0.35f, 0.4f};
const Vec3 SeatedShares{1, 0.5f, 0.8f};
constexpr float SeatedDip = 50;
} // namespace Motorcycle

/// Plays tweens of one length side by side at an even pace, and looks once a frame whether they have ended.
template <class... Tweens>
Task<> together(Tweens... tweens) {
    (tweens.Eased(Ease::Linear), ...);
    // All the tweens have to be complete before the task ends. The check comes before the wait, so
    // a finished group costs no further frame.
    while (!(tweens.IsComplete() && ...)) {
        co_await NextStep();
    }
}

} // namespace

// The place is kept in world space but the angles are local, so _start belongs with Move and
// _startAngles with LocalEuler.
GripMoves::GripMoves(ObjectRef grip, bool isMotorcycle)
    : _grip(grip), _isMotorcycle(isMotorcycle), _start(grip->Position()), _startAngles(grip->LocalEuler()) {}

Task<> GripMoves::Approach(ObjectRef reference) const {
    if (_isMotorcycle) {
        // The reference's local height is dropped and the offset added: (1, 0.8, 2) gives (0.85,
        // 0, 1.5). The result is a local goal for the grip, so both objects' parent spaces have to
        // match.
        const Vec3 goal = reference->LocalPosition() * Vec3(1, 0, 1) + Motorcycle::PlayFromPort;
        return together(Tween::LocalMove(_grip, goal, Motorcycle::ApproachSeconds),
                        Tween::LocalEuler(_grip, Motorcycle::PlayAngles, Motorcycle::ApproachSeconds));
    }
    const Vec3 port = reference->Position();
    // With the port's x 2 above the start's, this is 2 * -0.5 - 0.5 = -1.5. Only x is a local
    // goal; y and z below are in the world.
    const float localX = (port.x - _start.x) * Car::PlayShareX + Car::PlayOffsetX;
    return together(Tween::LocalEuler(_grip, Car::PlayAngles, Car::ApproachSeconds),
                    Tween::LocalMoveX(_grip, localX, Car::ApproachSeconds),
                    Tween::MoveZ(_grip, port.z + Car::PlayAheadOfPort, Car::ApproachSeconds),
                    Tween::MoveY(_grip, port.y - Car::PlayBelowPort, Car::ApproachSeconds));
}

Task<> GripMoves::Strike(Vec3 mark) const {
    if (_isMotorcycle) {
        co_await together(Tween::LocalEuler(_grip, dipped(AimingDip), Motorcycle::StrikeSeconds),
                          Tween::Move(_grip, towards(mark, Motorcycle::StrikeShares), Motorcycle::StrikeSeconds));
        co_return;
    }
    // The swing brings y and z to their goals in 0.1 seconds, and only then does x move, so the
    // grip meets the bodywork along x.
    const Vec3 goal = towards(mark + Car::StandOff, Car::StrikeShares);
    co_await together(Tween::LocalEuler(_grip, dipped(AimingDip), Car::SwingSeconds),
                      Tween::MoveY(_grip, goal.y, Car::SwingSeconds), Tween::MoveZ(_grip, goal.z, Car::SwingSeconds));
    co_await together(Tween::MoveX(_grip, goal.x, Car::StrikeSeconds));
}

Task<> GripMoves::Return() const {
    return together(Tween::LocalEuler(_grip, _startAngles, ReturnSeconds), Tween::Move(_grip, _start, ReturnSeconds));
}

Task<> GripMoves::LineUp(Vec3 port) const {
    // Both forms share this tween; for cars it runs in the first stage, so the spout is already
    // dipped when x starts to move.
    const Tween dip = Tween::LocalEuler(_grip, dipped(AimingDip), InsertStageSeconds);
    if (_isMotorcycle) {
        co_await together(dip, Tween::Move(_grip, towards(port, Motorcycle::LineUpShares), InsertStageSeconds));
        co_return;
    }
    const Vec3 goal = towards(port + Car::StandOff, Car::LineUpShares);
    co_await together(dip, Tween::MoveY(_grip, goal.y, InsertStageSeconds),
                      Tween::MoveZ(_grip, goal.z, InsertStageSeconds));
    co_await together(Tween::MoveX(_grip, goal.x, InsertStageSeconds));
}

Task<> GripMoves::PushIn(Vec3 port) const {
    if (_isMotorcycle) {
        return together(Tween::Move(_grip, towards(port, Motorcycle::SeatedShares), InsertStageSeconds),
                        Tween::LocalEuler(_grip, dipped(Motorcycle::SeatedDip), InsertStageSeconds));
    }
    // No z is given because LineUp, with a share of 1, has already brought the grip to the port's
    // z. For cars this move therefore has to follow LineUp.
    const Vec2 goal = Vec2(port + Car::StandOff) + Car::SeatedOffset;
    return together(Tween::MoveY(_grip, goal.y, InsertStageSeconds), Tween::MoveX(_grip, goal.x, InsertStageSeconds),
                    Tween::LocalEuler(_grip, dipped(Car::SeatedDip), InsertStageSeconds));
}

Vec3 GripMoves::dipped(float degrees) const {
    // Counted from the start's angles and not from the present ones, so repeated dips do not add
    // up: from a start z of 0, a dip of 25 and then one of 80 end at -80.
    return _startAngles - Vec3(0, 0, degrees);
}

Vec3 GripMoves::towards(Vec3 point, Vec3 shares) const {
    // For a start of 1, a point at 3 and a share of 0.35 this gives 1 + 2 * 0.35 = 1.7. A share of
    // 1 reaches the point.
    return _start + (point - _start) * shares;
}

} // namespace Pellbrook::Nozzle
