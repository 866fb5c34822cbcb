/*
 * Plays a customer's arrival as the level's record describes it. OnAwake dresses the car and
 * places it, then OnStart launches arriveAsync, which awaits the steps one after another: the run,
 * the camera blend, the greeting, a pause and the hand-over. The steps are public tasks, so a
 * caller can also put them together differently, as long as OnAwake has loaded the record.
 */
#include "day/visitor/visitor_game_controller.h"

#include "core/actors/customer_car.h"
#include "core/level/global_object_manager.h"
#include "day/visitor/visitor_car.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"

namespace Pellbrook::Visitor {
namespace {

constexpr float PauseAfterHello = 0.5f;

} // namespace

void VisitorGameController::OnAwake() {
    _visitorData = LevelDataAs<VisitorData>();
    // Stops here on a record of another type, because the later steps read the record without a
    // check.
    if (!_visitorData) {
        Raise("Invalid cast: the visitor's record is no VisitorData");
    }
    _visitorCar->CustomerCar()->ChangeSkin(_visitorData->CustomerSkinId, _visitorData->CarSkinId);
    // Puts the car at the start of the path already now, so that it does not stand elsewhere until
    // the run begins.
    _visitorCar->SetPosition(_pathComing, 0);
}

void VisitorGameController::OnStart() {
    arriveAsync().Forget();
}

Task<> VisitorGameController::PlayComing(float duration) {
    return _visitorCar->PlayRunAsync(_pathComing, duration);
}

Task<> VisitorGameController::PlayComingShort(float duration) {
    return _visitorCar->PlayRunAsync(_pathComingShort, duration);
}

Task<> VisitorGameController::PlayWalk(float duration) {
    return _visitorCar->PlayRunAsyncForWalk(_pathComingShort, duration);
}

Task<> VisitorGameController::PlayExiting(float duration) {
    co_await _visitorCar->PlayRunAsync(_pathExiting, duration);
    // Takes back the registration under the same condition that made it, and only after the car
    // has driven off.
    if (_visitorData->RegisterCustomerCarToGlobalObject) {
        GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::CustomerCar);
    }
}

Task<> VisitorGameController::PlayTransition() {
    _virtualCamera2->Object()->SetActive(true);
    // The step has no duration of its own; it lasts as long as the camera brain reports a blend.
    co_await WaitWhile([this] { return _cameraBrain->IsBlending(); });
}

Task<> VisitorGameController::PlayHello() {
    co_await _visitorCar->PlayHelloAsync();
    _visitorCar->CustomerCar()->AlignMessageWithCar();
    _visitorCar->CustomerCar()->PlayMessage(_visitorData->Emoji);
}

Task<> VisitorGameController::PlayTalk() {
    co_await _visitorCar->PlayTalkAsync();
    // On foot the message goes with the customer, while PlayHello aligns it with the car.
    _visitorCar->CustomerCar()->AlignMessageWithCustomer();
    _visitorCar->CustomerCar()->PlayMessage(_visitorData->Emoji);
}

void VisitorGameController::RegisterGlobalObjectIfNeed() {
    if (_visitorData->RegisterCustomerCarToGlobalObject) {
        GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::CustomerCar,
                                                          _visitorCar->CustomerCar()->Object());
    }
}

void VisitorGameController::DisableCamera() {
    _camera->SetEnabled(false);
    _virtualCamera1->SetEnabled(false);
    _virtualCamera2->SetEnabled(false);
}

Task<> VisitorGameController::arriveAsync() {
    co_await PlayComing(_pathComingDuration);
    co_await PlayTransition();
    co_await PlayHello();
    co_await Delay(PauseAfterHello);
    RegisterGlobalObjectIfNeed();
    // Set last, so that whoever sees the level completed finds the hand-over already done.
    _isCompleted = true;
}

} // namespace Pellbrook::Visitor
