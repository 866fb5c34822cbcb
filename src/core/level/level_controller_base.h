#pragma once

#include "core/level/day_customize.h"
#include "core/level/level_data_base.h"
#include "core/level/transition_type.h"

namespace Engine {
class Camera;
}

namespace Pellbrook {

/// The component on the root of every level, and all that the day flow knows of it.
class LevelControllerBase : public Component {
public:
    /// The way from one stage of a level to its next.
    struct TransitionData {
        Day::TransitionType TransitionType = Day::TransitionType::Immediately;
        /// Seconds; 0 or less lets the level switcher choose.
        float Duration = 0;
        Ref<Camera> NextCamera;
        /// Runs when the flow enters the level again.
        std::function<void()> OnComplete;
        float LightAngleY = 0;
        bool IsDisableSkyAndFog = false;
        bool IsWithAds = true;
    };

    /// Null for home and the visitor, which no flow brings in.
    std::shared_ptr<Day::DayCustomize> DayCustomize;
    LevelDataPtr LevelData;

    /// Both are polled in every frame while the level is current; completion wins.
    virtual bool IsLevelCompleted() const = 0;
    virtual bool IsLevelFailed() const = 0;
    /// Where a transition into the level ends, and one out of it begins.
    virtual Ref<Camera> GetMainCamera() const = 0;
    /// Once, with the record set, before the transition that brings the level into view.
    virtual void OnAwake() {}
    /// The level is in view, and play begins.
    virtual void OnStart() = 0;

    /// How a flow calls `OnAwake` and `OnStart`: what they start then belongs to the level.
    void Wake(LevelDataPtr data, std::shared_ptr<Day::DayCustomize> customize);
    void Begin();
    bool HasBegun() const { return _hasBegun; }

    /// Every level of the run, as it is woken.
    static const Observable<Ref<LevelControllerBase>>& OnWoken();

    ObjectRef GetRootGameObject() const { return Object(); }
    void SetActive(bool flg) { Object()->SetActive(flg); }

    bool IsProceedLevelInternallyRequested() const { return _processLevelTransitionData.has_value(); }
    const std::optional<TransitionData>& GetProceedLevelInternallyTransitionData() const {
        return _processLevelTransitionData;
    }
    void OnCompleteProceedLevelInternally();

    bool IsFailLevelInternallyRequested() const { return _onCompleteFailLevelInternally != nullptr; }
    void OnCompleteFailLevelInternally();

    /// The record as the level's own class; null when it is of another.
    template <class Data>
    std::shared_ptr<const Data> LevelDataAs() const {
        return std::dynamic_pointer_cast<const Data>(LevelData);
    }

protected:
    // A request to proceed counts the stage as a completed level, and resumes this controller after the transition.
    // A new request replaces the pending one of its kind, whose callback then never runs.
    void RequestProceedLevelInternally(std::function<void()> onComplete);
    Observable<> RequestProceedLevelInternallyAsync();
    Task<> RequestProceedLevelInternallyWithCameraTransitionAsync(Ref<Camera> nextCamera, float duration,
                                                                  float lightAngleY, bool isWithAds,
                                                                  bool isDisableSkyAndFog);
    Task<> RequestProceedLevelInternallyWithFadeTransitionAsync(Ref<Camera> nextCamera, float duration,
                                                                float lightAngleY, bool isWithAds,
                                                                bool isDisableSkyAndFog);

    /// Shows the level-failed screen, and then resumes this controller instead of a fresh one.
    void RequestFailLevelInternally(std::function<void()> onComplete);

private:
    Task<> requestProceedAsync(TransitionData transition);
    void resumeWith(const std::function<void()>& callback);

    std::function<void()> _onCompleteFailLevelInternally;
    std::optional<TransitionData> _processLevelTransitionData;
    bool _hasBegun = false;
};

} // namespace Pellbrook
