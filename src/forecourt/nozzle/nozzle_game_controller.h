/*
 * Declares the nozzle level's controller and the scene objects it works on. OnAwake builds the
 * state machine and OnStart sets it going; from then on the private handlers do the work, and the
 * level's outcome is read from the sign of Progress.
 */
#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/nozzle/car_content.h"
#include "forecourt/nozzle/nozzle_cam.h"
#include "forecourt/nozzle/nozzle_data.h"
#include "forecourt/nozzle/nozzle_state.h"

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::Nozzle {

class NozzleGamePlay;
class NozzleMover;

struct NozzleGameObjects {
    CarContent _carContent;
    Ref<NozzleMover> _nozzleMover;
    Ref<Emotion> _emotion;
    // Empty until StartEnter fills it.
    std::shared_ptr<const NozzleData> Data;
};

struct NozzleGameFields {
    NozzleCam _nozzleCam;
    NozzleGameObjects _gameObjects;
    Ref<NozzleGamePlay> _gamePlay;
};

/// The player guides the pump's nozzle into the filler. The vehicle and the nozzle are then handed on for refuelling.
class NozzleGameController : public Authored<NozzleGameFields, LevelControllerBase> {
public:
    bool IsLevelCompleted() const override { return Progress > 0; }
    bool IsLevelFailed() const override { return Progress < 0; }
    Ref<Camera> GetMainCamera() const override { return _nozzleCam.MainCamera(); }
    void OnAwake() override { Initialize(); }
    void OnStart() override { GameStart(); }

private:
    void OnDestroy() override;

    void Initialize();
    void GameStart();
    void OnChangeNextState(NozzleState::State state);
    void OnChangeCurrentState(NozzleState::State state);
    void StartEnter();
    void DoStart();
    void DoPlay();
    void DoSuccess();

    // Above 0 counts as completed and below 0 as failed; 0 is neither.
    int Progress = 0;
    // Built in Initialize, since it is given a pointer to this controller; empty before that.
    std::optional<NozzleState> State;
};

} // namespace Pellbrook::Nozzle
