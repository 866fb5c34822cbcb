#pragma once

#include "core/level/level_controller_base.h"

namespace Pellbrook {

class DebugLevelData : public LevelDataBase {};

struct DebugLevelFields {
    Ref<Camera> _camera1;
    Ref<Camera> _camera2;
};

/// A level for trying out transitions: it waits, fades to its second camera, waits again and is complete.
class DebugLevel : public Authored<DebugLevelFields, LevelControllerBase> {
public:
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _camera1; }
    void OnStart() override { playAsync().Forget(); }

private:
    Task<> playAsync();

    bool _isLevelCompleted = false;
};

} // namespace Pellbrook
