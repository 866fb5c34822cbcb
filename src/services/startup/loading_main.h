#pragma once

#include "core/statemachine/simple_state_machine_async.h"

namespace Engine {
class RectTransform;
}

namespace Pellbrook {

class UICompletedForm;

struct LoadingMainFields {
    Ref<RectTransform> _loadingImage;
    Ref<UICompletedForm> _uiCompletedForm;
    /// Makes the consent form open when the mediation SDK has started.
    bool ForceLocationEU_Test = false;
    float MinWaitSec = 1;
    /// After so long the game starts with whatever services are ready.
    float MaxWaitSec = 10;
};

/// The start-up scene: brings the services up, waits for them, records the installation and loads the day scene.
class LoadingMain : public Authored<LoadingMainFields> {
private:
    enum class State { ShowCompletedForm };

    void OnFirstFrame() override;
    void OnUpdate() override;

    bool areServicesReady() const;
    void OnNext();
    Task<> loadNextScene(CancellationToken ct);

    float _waitSec = 0;
    bool _isDone = false;
    bool _isMediationReady = false;
    SimpleStateMachineAsync<State> _stateMachine{Lifetime()};
};

} // namespace Pellbrook
