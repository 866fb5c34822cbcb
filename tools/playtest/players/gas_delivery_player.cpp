#include "engine/physics/rigid_body.h"
#include "forecourt/gasdelivery/car_controller.h"
#include "forecourt/gasdelivery/drive_controller.h"
#include "forecourt/gasdelivery/gas_delivery_game_controller.h"
#include "forecourt/gasdelivery/gear_shift.h"
#include "forecourt/gasdelivery/goal.h"
#include "forecourt/gasdelivery/guide_arrow.h"
#include "forecourt/gasdelivery/stage_props.h"
#include "forecourt/gasdelivery/steering.h"
#include "forecourt/gasdelivery/steering_rotator.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using namespace GasDelivery;

constexpr float LookingSeconds = 0.5f;
constexpr float GripRadius = 140;     // screen pixels from the wheel's middle
constexpr float MostTurnPerFrame = 4; // degrees of the finger round the wheel
constexpr float SteerGain = 1.6f;     // degrees of steer for each degree off the way
constexpr float FullLock = 30;        // degrees of steer that it asks for at most
constexpr float PassedAhead = 2.5f;   // metres: a mark this close ahead counts as passed
constexpr float StuckSpeed = 0.4f;    // m/s
constexpr float StuckSeconds = 1.6f;
constexpr float BackingSeconds = 1.4f;
constexpr float RetrySeconds = 1.6f;

struct Drive {
    Ref<GasDeliveryGameController> Level;
    Ref<Steering> Wheel;
    Ref<SteeringRotator> Grip;
    Ref<GearShift> Lever;
    Ref<RigidBody> Body;

    Vec2 WheelCenter() const { return ScreenPointOf(Grip->Object()); }
};

/// The marks of the way, as the player sees them: the arrows on the road, then the goal's glow. They lie still, so
/// they are looked for once a stage.
class MarksOfTheWay {
public:
    Vec3 Next(const Drive& drive) {
        if (_stage != drive.Level->CurrentStage) {
            _stage = drive.Level->CurrentStage;
            look();
        }
        const float z = drive.Body->Object()->Position().z;
        const auto ahead = std::ranges::find_if(_marks, [z](Vec3 mark) { return mark.z > z + PassedAhead; });
        return ahead == _marks.end() ? _marks.back() : *ahead;
    }

private:
    void look() {
        _marks.clear();
        for (const Ref<GuideArrow>& arrow : _stage->Object()->GetAllInChildren<GuideArrow>()) {
            _marks.push_back(arrow->Object()->Position());
        }
        std::ranges::sort(_marks, {}, [](Vec3 mark) { return mark.z; });
        _marks.push_back(_stage->GoalPosition());
    }

    Ref<StageProps> _stage;
    std::vector<Vec3> _marks;
};

/// The wheel's angle that points the tanker at the next mark: clockwise for a mark on the right.
float wantedWheelAngle(const Drive& drive, MarksOfTheWay& marks) {
    const ObjectRef body = drive.Body->Object();
    const Vec3 way = marks.Next(drive) - body->Position();
    const Vec3 facing = body->Forward();
    const float off = Wrap(Degrees(std::atan2(way.x, way.z) - std::atan2(facing.x, facing.z)) + 180, 360) - 180;
    const float steer = std::clamp(SteerGain * off, -FullLock, FullLock);
    if (std::abs(steer) < 0.5f) {
        return 0;
    }
    const float share = std::abs(steer) / drive.Level->_carController->_maxSteeringAngle;
    const float turn =
        CarController::ExcessPlayAngle + share * (CarController::SteeringWheelLock - CarController::ExcessPlayAngle);
    return steer > 0 ? -turn : turn;
}

/// Moves the finger round the wheel's middle, so that the wheel turns towards `angle`.
Task<> turnWheelTowards(Drive drive, float angle) {
    const Vec2 center = drive.WheelCenter();
    const Vec2 from = Finger::Position() - center;
    const float fingerAngle = Degrees(std::atan2(from.y, from.x));
    const float turn = std::clamp(angle - drive.Wheel->ShownAngle(), -MostTurnPerFrame, MostTurnPerFrame);
    const float next = Radians(fingerAngle + turn);
    co_await Finger::StepTowards(center + GripRadius * Vec2(std::cos(next), std::sin(next)), Finger::TopSpeed);
}

Task<> pressWheel(Drive drive) {
    co_await Finger::Press(drive.WheelCenter() + Vec2(0, GripRadius));
}

Task<> setGear(Drive drive, GearKind gear) {
    if (drive.Lever->Gear != gear) {
        co_await Finger::Tap(ScreenPointOf(drive.Lever->Object()));
    }
}

/// Backs up a little, straight, to get free of what it has run into.
Task<> backUp(Drive drive) {
    co_await setGear(drive, GearKind::Back);
    co_await pressWheel(drive);
    co_await Delay(BackingSeconds);
    co_await Finger::Release();
    co_await setGear(drive, GearKind::Drive);
}

bool isDriving(const Drive& drive) {
    return drive.Level->HasBegun() && drive.Level->_driveController->Object()->IsActiveInHierarchy() &&
           !drive.Level->_carController->IsStop;
}

/// Steers for the marks with the finger on the wheel until the tanker is stuck or has arrived.
Task<bool> driveOn(Drive drive) {
    co_await setGear(drive, GearKind::Drive);
    co_await pressWheel(drive);
    float stuckFor = -1; // it needs a moment to get going
    MarksOfTheWay marks;
    while (isDriving(drive)) {
        co_await turnWheelTowards(drive, wantedWheelAngle(drive, marks));
        const bool isSlow = glm::length(drive.Body->Velocity()) < StuckSpeed;
        stuckFor = isSlow ? stuckFor + Time::Delta() : std::min(stuckFor, 0.0f);
        if (stuckFor > StuckSeconds) {
            co_await Finger::Release();
            co_return true;
        }
    }
    co_await Finger::Release();
    co_return false;
}

Task<> deliverFuel(Ref<GasDeliveryGameController> level) {
    const Ref<DriveController> controls = level->_driveController;
    const Drive drive{level, controls->_steering, controls->_steering->_rotator, controls->_gearShift,
                      level->_carController->_carBody};
    if (!isDriving(drive)) {
        co_await Delay(LookingSeconds);
        co_return;
    }
    co_await Delay(LookingSeconds);
    if (!co_await driveOn(drive)) {
        co_return;
    }
    co_await backUp(drive);
    if (co_await driveOn(drive)) {
        // Still stuck after backing up: start the course again.
        co_await Finger::TapIfReachable(level->_retry);
        co_await Delay(RetrySeconds);
    }
}

} // namespace

void AddGasDeliveryPlayer(PlayerTable& table) {
    table.Add(deliverFuel);
}

} // namespace Pellbrook::Playtest
