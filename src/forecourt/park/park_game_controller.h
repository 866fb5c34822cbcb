#pragma once

#include "core/level/level_controller_base.h"
#include "core/statemachine/simple_state_machine_async.h"
#include "forecourt/park/park_data.h"

namespace Engine {
class Button;
}

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::Park {

class ParkCar;

struct ParkGameControllerFields {
    Ref<Camera> _camera;
    /// Car k takes colour k.
    std::vector<Color> _colors;
    /// For each stage: its children are the start marks, in order.
    std::vector<ObjectRef> _carStart;
    /// For each stage: its children are the parking spots, in the order of the start marks.
    std::vector<ObjectRef> _carPark;
    /// For each stage: its scenery, with its obstacles and dollars.
    std::vector<ObjectRef> _stageObj;
    /// One car with its route and markers.
    ObjectTemplate _oneParkCarObj;
    Ref<UITutorialControllerV2> _tutorial;
    Ref<Button> _reTryButton;
};

/// The player draws a route from each car to its spot; on release all cars drive together.
class ParkGameController : public Authored<ParkGameControllerFields, LevelControllerBase> {
public:
    enum class State { Coming, Transition, Gameing, Complete };

    /// The drawing ground's layer.
    static constexpr int GroundLayer = 25;
    /// The other cars are all the same model; only the first is the customer's own.
    static constexpr CarSkinId OtherCarsModel = CarSkinId::MediumRed;
    /// How far a touch ray looks for the ground.
    static constexpr float TouchReach = 500;
    /// Every car drives at this speed, in metres a second.
    static constexpr float DriveSpeed = 12;
    /// Route points stand this high above the touched ground.
    static inline float PathOffsetY = 0;

    bool IsLevelCompleted() const override { return _stateMachine && _stateMachine->State() == State::Complete; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnAwake() override;
    void OnStart() override;

    const std::vector<Ref<ParkCar>>& Cars() const { return _cars; }
    Ref<ParkCar> ControlCar() const { return _controlCar; }
    int StageID() const { return _parkData->StageID; }
    /// Touches are taken.
    bool IsPlaying() const { return _stateMachine && _stateMachine->State() == State::Gameing; }
    bool IsDriving() const { return _pathMoveF; }
    bool HasEnded() const { return _endF; }

    /// The retry button: routes erased, cars and dollars back.
    void OnResetButton();
    /// Every car back at its start, routes kept, dollars back; the drive stops.
    void MoveResetSync();
    /// Starts the drive, as a release does.
    void MoveStartSync() { _pathMoveF = true; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void buildCars();
    void gameingUpdate(float dt);
    std::optional<Vec3> fingerOnGround() const;
    Ref<ParkCar> nearestCar(Vec3 point) const;
    void finish();

    std::shared_ptr<const ParkData> _parkData;
    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
    std::vector<Ref<ParkCar>> _cars;
    Ref<ParkCar> _controlCar;
    bool _endF = false;
    float _pathMoveLen = 0;
    bool _pathMoveF = false;
};

} // namespace Pellbrook::Park
