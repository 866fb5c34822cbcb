#pragma once

#include "core/level/level_controller_base.h"

namespace Pellbrook {

class Emotion;

/// The record of the painting level. The saved painting is `Signboard::SignboardData`.
class SignboardData : public LevelDataBase {};

} // namespace Pellbrook

namespace Pellbrook::Signboard {

class TouchDrawer;
class UI;

struct SignboardGameFields {
    Ref<Camera> _mainCamera;
    Ref<TouchDrawer> _touchDrawer;
    Ref<UI> _ui;
    Ref<Emotion> _emotion;
};

/// The player paints the station's sign. Retry clears it, and Finish saves it.
class SignboardGameController : public Authored<SignboardGameFields, LevelControllerBase> {
public:
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    void OnStart() override { mainLoopTask().Forget(); }

private:
    void OnCreate() override;

    Task<> mainLoopTask();
    Task<> paintUntilFinished();
    Task<> attempt();

    bool _isLevelCompleted = false;
};

} // namespace Pellbrook::Signboard
