/*
 * Takes the nozzle level from Start through Play to Success, where the callback that ends one
 * stage sets the next state. Start picks the vehicle and moves the nozzle to it, Play hands the
 * nozzle to the player, and Success registers both objects and completes the level. StartEnter has
 * to come before DoStart, which reads the vehicle kind that SetCar finds.
 */
#include "forecourt/nozzle/nozzle_game_controller.h"

#include "core/actors/customer_car.h"
#include "core/level/global_object_manager.h"
#include "forecourt/nozzle/nozzle_game_play.h"
#include "forecourt/nozzle/nozzle_mover.h"

namespace Pellbrook::Nozzle {
namespace {

/// A motorcycle is filled from above, so the target mark lies flat.
const Vec3 MotorcycleMarkAngles{90, 0, 0};

} // namespace

void NozzleGameController::Initialize() {
    // Both handlers are subscribed here, before GameStart sets the first state, so that they hear
    // of Start.
    State.emplace(this);
    State->OnChangeCurrentState.Subscribe(this, [this](NozzleState::State state) { OnChangeCurrentState(state); });
    State->OnChangeNextState.Subscribe(this, [this](NozzleState::State state) { OnChangeNextState(state); });
}

void NozzleGameController::GameStart() {
    State->SetState(NozzleState::State::Start);
}

void NozzleGameController::OnDestroy() {
    // State is empty until Initialize has run, so there may be nothing to dispose.
    if (State) {
        State->Dispose();
    }
}

void NozzleGameController::OnChangeNextState(NozzleState::State state) {
    if (state == NozzleState::State::Start) {
        StartEnter();
    }
}

void NozzleGameController::OnChangeCurrentState(NozzleState::State state) {
    if (state == NozzleState::State::Start) {
        DoStart();
    } else if (state == NozzleState::State::Play) {
        DoPlay();
    } else if (state == NozzleState::State::Success) {
        // The shots are switched off before DoSuccess sets Progress, so the level does not count
        // as completed while it still holds the camera.
        _nozzleCam.Dispose();
        DoSuccess();
    }
}

void NozzleGameController::StartEnter() {
    _gameObjects._carContent.SetCar();
    _gameObjects.Data = LevelDataAs<NozzleData>();
}

void NozzleGameController::DoStart() {
    const Ref<NozzleMover> nozzle = _gameObjects._nozzleMover;
    const bool isMotorcycle = _gameObjects._carContent.IsMotorcycle;
    nozzle->IsMotorcycleRefuling = isMotorcycle;
    _gamePlay->IsMotorcycleRefuling = isMotorcycle;

    // A car keeps its present shot until the mover calls closeIn. A motorcycle changes to its own
    // grip shot at once and closes in with a different one.
    std::function<void()> closeIn = [this] { _nozzleCam.ChangeVcamCarRefuling(); };
    if (isMotorcycle) {
        _gamePlay->TargetIconTransform()->SetLocalEuler(MotorcycleMarkAngles);
        nozzle->RayPoint()->SetLocalEuler(NozzleRayPoint::AimAngles);
        _nozzleCam.ChangeVcamGripForBike();
        closeIn = [this] { _nozzleCam.ChangeVcamBikeRefuling(); };
    }
    nozzle->MoveToRefulingPoint(closeIn, [this] { State->SetState(NozzleState::State::Play); });
}

void NozzleGameController::DoPlay() {
    _gamePlay->Run(_gameObjects._carContent.Car->Object(), _gameObjects._nozzleMover, _gameObjects._emotion,
                   [this] { State->SetState(NozzleState::State::Success); });
}

void NozzleGameController::DoSuccess() {
    _gameObjects._carContent.Save();
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::RefuelingNozzle,
                                                      _gameObjects._nozzleMover->Object());
    // Set last, so that both objects are registered by the time IsLevelCompleted turns true.
    Progress = 1;
}

} // namespace Pellbrook::Nozzle
