#pragma once

#include "core/level/level_controller_base.h"

namespace Pellbrook {

class SampleData : public LevelDataBase {
public:
    std::string message;

protected:
    void ReadOwnFields(RecordReader& reader) override { reader.Optional("message", message); }
};

namespace Sample {

struct SampleGameFields {
    Ref<Camera> _camera;
};

/// The smallest complete level, to copy for a new one. It never ends by itself.
class SampleGameController : public Authored<SampleGameFields, LevelControllerBase> {
public:
    bool IsLevelCompleted() const override { return Progress > 0; }
    bool IsLevelFailed() const override { return Progress < 0; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnStart() override { GameStart(); }

private:
    void GameStart() const {
        if (const auto data = LevelDataAs<SampleData>()) {
            Log::Info("{}", data->message);
        }
    }

    int Progress = 0;
};

} // namespace Sample
} // namespace Pellbrook
