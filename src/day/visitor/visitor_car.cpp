/*
 * Moves a customer along a path and chooses their clips by the vehicle's skin. A run is split in
 * two: runAsync stores its data and waits, while OnUpdate advances the position and clears
 * `_isPlaying` at the end, which lets the waiting task finish. The run therefore needs the
 * component to be updated.
 */
#include "day/visitor/visitor_car.h"

#include "core/actors/customer_car.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/smooth_path.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Visitor {
namespace {

constexpr float ScaleOnFoot = 1.6f;
constexpr float HelloSpeed = 2;
constexpr float TurnSeconds = 0.25f;
const Vec3 TalkingAngles{0, 90, 0};

} // namespace

Task<> VisitorCar::PlayRunAsync(Ref<SmoothPath> path, float duration) {
    // This method is no coroutine, so the clip starts at the call itself, before the returned task
    // is awaited.
    PlaySit();
    return runAsync(path, duration);
}

Task<> VisitorCar::PlayRunAsyncForWalk(Ref<SmoothPath> path, float duration) {
    PlayWalk();
    return runAsync(path, duration);
}

void VisitorCar::SetPosition(Ref<SmoothPath> path, float normalizedPosition) {
    path->Place(Object(), normalizedPosition);
}

void VisitorCar::PlaySit() {
    _customerCar->CustomerSkin()->ClipPlayer()->Play(GetSitClip(_customerCar->CarSkinId()));
}

void VisitorCar::PlayWalk() {
    // Sets the scale instead of multiplying it, so a second walk does not enlarge the customer
    // further.
    _customerCar->CustomerSkin()->Object()->SetLocalScale(ScaleOnFoot);
    _customerCar->CustomerSkin()->ClipPlayer()->Play(_walkAnimationClip);
}

Task<> VisitorCar::PlayHelloAsync() {
    co_await _customerCar->CustomerSkin()
        ->ClipPlayer()
        ->Play(GetHelloClip(_customerCar->CarSkinId()))
        .AtSpeed(HelloSpeed);
}

Task<> VisitorCar::PlayTalkAsync() {
    // Not awaited, so that the customer turns while already talking.
    _customerCar->CustomerSkin()->ClipPlayer()->Play(_talkAnimationClip);
    co_await Tween::Euler(_customerCar->CustomerSkin()->Object(), TalkingAngles, TurnSeconds);
}

ClipPtr VisitorCar::GetSitClip(CarSkinId skinId) const {
    // These motorcycles each have a clip of their own, and other skins share the common one. A new
    // skin with its own pose needs a case both here and in GetHelloClip.
    switch (skinId) {
    case CarSkinId::MotorcycleBigCruiser:
        return _motorCycleSitClips.Sit01;
    case CarSkinId::MotorcycleCruiser:
        return _motorCycleSitClips.Sit02;
    case CarSkinId::MotorcycleNakedWhite:
        return _motorCycleSitClips.Sit03;
    default:
        return _sitAnimationClip;
    }
}

ClipPtr VisitorCar::GetHelloClip(CarSkinId skinId) const {
    switch (skinId) {
    case CarSkinId::MotorcycleBigCruiser:
        return _motorCycleHelloClips.Hello01;
    case CarSkinId::MotorcycleCruiser:
        return _motorCycleHelloClips.Hello02;
    case CarSkinId::MotorcycleNakedWhite:
        return _motorCycleHelloClips.Hello03;
    default:
        return _helloAnimationClip;
    }
}

void VisitorCar::OnUpdate() {
    if (_isPlaying) {
        // With a duration of 2 seconds and frames of 0.02, each frame adds 0.01, and the run takes
        // about 100 frames.
        _normalizedPosition += Time::Delta() / _duration;
        SetPosition(_path, _normalizedPosition);
        _isPlaying = _normalizedPosition < 1;
    }
}

Task<> VisitorCar::runAsync(Ref<SmoothPath> path, float duration) {
    _path = path;
    _duration = duration;
    _normalizedPosition = 0;
    _isPlaying = true;
    co_await WaitWhile([this] { return _isPlaying; });
}

} // namespace Pellbrook::Visitor
