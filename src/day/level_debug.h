#pragma once

#include "core/level/level_controller_base.h"

namespace Pellbrook {

struct LevelDebugFields {
    Ref<LevelControllerBase> _levelController;
    LevelDataPtr _levelData;
};

/// Runs one level without the day loop: answers its requests at once, shows the game's end screens, and loads the
/// scene again.
class LevelDebug : public Authored<LevelDebugFields> {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void proceedInternally();
    Task<> showResultAsync();
    Task<> showFailureAsync();

    bool _isCompleted = false;
    bool _isFailed = false;
};

} // namespace Pellbrook
