/*
 * Runs a level's hooks and holds its pending requests to the day flow. A derived level files a
 * request to proceed or to fail, the flow polls for it, and the matching `OnComplete...` method
 * takes it out and resumes the level. Hooks and callbacks run inside an `OwnerScope` of the level.
 * One request of each kind can be pending at a time.
 */
#include "core/level/level_controller_base.h"

namespace Pellbrook {
namespace {

// A type of its own, because `Service` finds its instance by type.
struct WokenLevels : Subject<Ref<LevelControllerBase>> {};

} // namespace

const Observable<Ref<LevelControllerBase>>& LevelControllerBase::OnWoken() {
    return Service<WokenLevels>();
}

// The fields are set before `OnAwake`, which may read them, and subscribers hear of the level only
// after that hook has returned.
void LevelControllerBase::Wake(LevelDataPtr data, std::shared_ptr<Day::DayCustomize> customize) {
    LevelData = std::move(data);
    DayCustomize = std::move(customize);
    const OwnerScope scope(this);
    OnAwake();
    Service<WokenLevels>().Emit(this);
}

void LevelControllerBase::Begin() {
    const OwnerScope scope(this);
    // Set before `OnStart`, so code that runs within it already sees `HasBegun` as true.
    _hasBegun = true;
    OnStart();
}

// Each request is cleared before its callback runs, since the callback may make the next one.
void LevelControllerBase::OnCompleteProceedLevelInternally() {
    if (const auto request = std::exchange(_processLevelTransitionData, std::nullopt)) {
        resumeWith(request->OnComplete);
    }
}

void LevelControllerBase::OnCompleteFailLevelInternally() {
    resumeWith(std::exchange(_onCompleteFailLevelInternally, nullptr));
}

void LevelControllerBase::resumeWith(const std::function<void()>& callback) {
    if (callback) {
        const OwnerScope scope(this);
        callback();
    }
}

void LevelControllerBase::RequestProceedLevelInternally(std::function<void()> onComplete) {
    // The other fields keep their defaults, which means an immediate transition with ads. An empty
    // callback still counts as a request here, since the optional holds a value.
    _processLevelTransitionData = TransitionData{.OnComplete = std::move(onComplete)};
}

Observable<> LevelControllerBase::RequestProceedLevelInternallyAsync() {
    // The request is filed on subscription, not when this method is called. Subscribing again
    // replaces a request that is still pending.
    return Observable<>([level = Ref<LevelControllerBase>(this)](const Observer<>& observer) {
        level->RequestProceedLevelInternally([observer] {
            observer.Emit();
            observer.Complete();
        });
    });
}

Task<> LevelControllerBase::RequestProceedLevelInternallyWithCameraTransitionAsync(Ref<Camera> nextCamera,
                                                                                   float duration, float lightAngleY,
                                                                                   bool isWithAds,
                                                                                   bool isDisableSkyAndFog) {
    // The values follow the field order of `TransitionData`, where `IsDisableSkyAndFog` stands
    // before `IsWithAds`, the reverse of the parameters. Both are bools, so a swap would still
    // compile. The callback stays empty until `requestProceedAsync` sets it.
    return requestProceedAsync(
        {Day::TransitionType::Camera, duration, nextCamera, {}, lightAngleY, isDisableSkyAndFog, isWithAds});
}

Task<> LevelControllerBase::RequestProceedLevelInternallyWithFadeTransitionAsync(Ref<Camera> nextCamera, float duration,
                                                                                 float lightAngleY, bool isWithAds,
                                                                                 bool isDisableSkyAndFog) {
    return requestProceedAsync(
        {Day::TransitionType::Fade, duration, nextCamera, {}, lightAngleY, isDisableSkyAndFog, isWithAds});
}

// The task completes when `OnCompleteProceedLevelInternally` runs the stored callback. If another
// request replaces this one first, that callback is dropped and does not complete the task.
Task<> LevelControllerBase::requestProceedAsync(TransitionData transition) {
    const CompletionSource<> entered;
    transition.OnComplete = [entered] { entered.Complete(); };
    _processLevelTransitionData = std::move(transition);
    return entered.AsTask();
}

void LevelControllerBase::RequestFailLevelInternally(std::function<void()> onComplete) {
    // An empty callback is no request at all, because `IsFailLevelInternallyRequested` tests the
    // function itself.
    _onCompleteFailLevelInternally = std::move(onComplete);
}

} // namespace Pellbrook
