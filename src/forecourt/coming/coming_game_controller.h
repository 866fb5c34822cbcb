#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/coming/coming_data.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Pellbrook {
class CustomerCar;
class Emotion;
} // namespace Pellbrook

namespace Pellbrook::Coming {

class GasSelector;

struct ComingGameFields {
    Ref<Camera> _camera;
    /// Switched off; used when no car has been handed on.
    Ref<CustomerCar> _customerCar;
    Ref<GasSelector> _gasSelector;
    Ref<CanvasGroup> _msgBalloon;
    Ref<Text> _msg;
    Ref<Emotion> _emotion;
};

/// The customer asks for a fuel grade, and the player taps its button. A wrong one fails the level.
class ComingGameController : public Authored<ComingGameFields, LevelControllerBase> {
public:
    /// The values of `Progress`. Each is acted on a frame after it is set.
    enum class State { None, Start, Play, End };
    static constexpr int GameClear = 3;

    bool IsLevelCompleted() const override { return Progress.Value() > GameClear; }
    bool IsLevelFailed() const override { return IsFailed; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnAwake() override;
    void OnStart() override;

    /// The request `formatKey` with the name of the grade `gasKey` in it.
    static std::string GetComingMsg(const std::string& formatKey, const std::string& gasKey);

private:
    void OnChangeState(int progress);
    void OnStateStart();
    Task<> _OnStatePlay();

    ReactiveProperty<int> Progress;
    Ref<CustomerCar> Car;
    std::shared_ptr<const ComingData> Data;
    bool IsFailed = false;
};

/// The key of a grade's name; empty for a kind that is no grade.
std::string GradeKey(GasKind kind);

} // namespace Pellbrook::Coming
