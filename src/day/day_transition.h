#pragma once

#include "core/level/day_data.h"
#include "core/level/level_controller_base.h"

namespace Engine {
class Tween;
}

namespace Pellbrook::Day {

class DecorationSystem;
class UITransition;

struct DayTransitionFields {
    /// Off except during a flight.
    Ref<Camera> _transitionCamera;
    Ref<UITransition> _uiTransition;
    ObjectRef _levelParent;
    ObjectRef _light;
    Ref<DecorationSystem> _decorationSystem;
    ObjectRef _sky;
};

/// The level switcher. It brings a level, or a level's next stage, into view by a flight, a fade or a cut, and sets the
/// light, the sky and the equipment on the way. One transition must end before the next begins.
class DayTransition : public Authored<DayTransitionFields> {
public:
    /// Puts the light, the sky and the fog back as a day begins with them.
    void SetupDay();

    /// Gives the next level's controller, woken and in view. The current level is left for the caller to destroy.
    Task<Ref<LevelControllerBase>> Transit(TransitionType transitionType,
                                           Ref<LevelControllerBase> currentLevelController,
                                           DayLevelData nextDayLevelData, float duration, bool isWithAds,
                                           std::shared_ptr<DayCustomize> dayCustomize);

    /// From one stage of a level to its next.
    Task<> Transit(LevelControllerBase::TransitionData transitionData, Ref<Camera> prevCamera, bool isWithAds);

    /// Turns the light until the subscription is disposed, or its owner, the caller, ends.
    Subscription RotateLightTemporary(Vec3 angle);

    /// Sets the equipment, the light and the sky at once as a record wants them.
    void ApplySettingsOf(const LevelDataBase& level);

private:
    Ref<LevelControllerBase> instantiateLevel(const DayLevelData& dayLevelData,
                                              std::shared_ptr<DayCustomize> dayCustomize);
    Ref<LevelControllerBase> replaceLevel(Ref<LevelControllerBase> current, const DayLevelData& dayLevelData,
                                          std::shared_ptr<DayCustomize> dayCustomize);

    Task<> transitWithCamera(Ref<Camera> prevCamera, Ref<Camera> nextCamera, std::function<void()> onStart,
                             float duration, bool isWithAds);
    Tween startFlight(Ref<Camera> prevCamera, Ref<Camera> nextCamera, float duration);
    Task<> transitWithFade(std::function<void()> onHalf, float duration, bool isWithAds);

    void rotateLight(float angleY, float duration);
    void setSkyAndFog(bool isEnabled);
    void setDecoration(const LevelDataBase& level);
};

} // namespace Pellbrook::Day
