/*
 * Runs a parking stage: it builds one car for each start mark, turns touches into routes, and
 * drives the cars. Each frame of play finds the finger on the ground, hands it to the picked car,
 * and on release starts a drive in which one shared length, _pathMoveLen, places all the cars. A
 * new touch on the ground resets that length through the picked car's OnFingerDown. When every car
 * is parked, _endF shuts out touches and resets while the customers smile, and then the level
 * completes.
 */
#include "forecourt/park/park_game_controller.h"

#include "core/actors/customer_car.h"
#include "core/actors/tire_auto_rotator.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "forecourt/park/park_car.h"

namespace Pellbrook::Park {
namespace {

constexpr CustomerSkinId HiddenCustomer = CustomerSkinId::Female01;

// Goes through the whole tree, because switching on a parent does not switch on a child that was
// itself switched off, as a collected dollar is. Anything under the stage that was set inactive on
// purpose is shown too.
void showEverything(const ObjectRef& object) {
    object->SetActive(true);
    for (const ObjectRef& child : object->Children()) {
        showEverything(child);
    }
}

} // namespace

void ParkGameController::OnCreate() {
    _reTryButton->OnClick.Subscribe(this, [this] { OnResetButton(); });
}

void ParkGameController::OnAwake() {
    _stateMachine.emplace(Lifetime());
    _stateMachine->RegisterAction(State::Gameing, {}, [this](float dt) { gameingUpdate(dt); });
    _stateMachine->RegisterAction(State::Complete);
    // The record has to be read before the stage is chosen and the cars are built, since StageID()
    // reads from it.
    _parkData = LevelDataAs<ParkData>();

    for (const ObjectRef& stage : _stageObj) {
        stage->SetActive(false);
    }
    _stageObj.at(StageID())->SetActive(true);
    buildCars();
    _reTryButton->Object()->SetActive(false);
}

void ParkGameController::buildCars() {
    const ObjectRef starts = _carStart.at(StageID());
    const ObjectRef spots = _carPark.at(StageID());
    for (int i = 0; i < starts->ChildCount(); ++i) {
        const Ref<ParkCar> car = _oneParkCarObj.Instantiate(Object())->Get<ParkCar>();
        _cars.push_back(car);
        car->PGC = this;
        const Ref<CustomerCar> model = car->_customerCar;
        model->ChangeSkin(HiddenCustomer, i == 0 ? _parkData->CarSkinId : OtherCarsModel);
        // Hidden only after ChangeSkin, which is what sets the skin.
        model->CustomerSkin()->Object()->SetActive(false);
        for (const Ref<TireAutoRotator>& wheel : model->Object()->GetAllInChildren<TireAutoRotator>()) {
            wheel->SetEnabled(false);
        }
    }
    for (std::size_t k = 0; k < _cars.size(); ++k) {
        // Car, colour, start mark and spot are matched by index. A stage with more start marks
        // than colours makes at() throw.
        _cars[k]->SetColor(_colors.at(k));
        _cars[k]->SetStartParkTrans(starts->Child(static_cast<int>(k)), spots->Child(static_cast<int>(k)));
    }
}

void ParkGameController::OnStart() {
    _tutorial->Show();
    _stateMachine->ChangeState(State::Gameing);
}

void ParkGameController::OnUpdate() {
    if (_stateMachine) {
        _stateMachine->Update(Time::Delta());
    }
}

std::optional<Vec3> ParkGameController::fingerOnGround() const {
    const Ray ray = _camera->ScreenPointToRay(Pointer::Position());
    // Only the ground layer is tested, so cars and obstacles do not block the finger.
    const std::optional<RayHit> hit = Physics::Raycast(ray, TouchReach, LayerMask::Only(GroundLayer));
    if (!hit) {
        return std::nullopt;
    }
    return hit->Point + Vec3(0, PathOffsetY, 0);
}

// Needs at least one car. Each car counts both where it stands and where it starts, so a car that
// has driven off can be picked at either place. There is no limit on the distance; OnFingerDown
// decides whether a route begins.
Ref<ParkCar> ParkGameController::nearestCar(Vec3 point) const {
    Ref<ParkCar> pick = _cars.front();
    float best = std::numeric_limits<float>::max();
    for (const Ref<ParkCar>& car : _cars) {
        for (const Vec3& place : {car->CarModel()->Position(), car->StartPos()}) {
            const float distance = glm::distance(point, place);
            if (distance < best) {
                best = distance;
                pick = car;
            }
        }
    }
    return pick;
}

void ParkGameController::gameingUpdate(float dt) {
    if (_endF) {
        return;
    }
    // Off the ground the finger points at nothing: such a frame neither picks a car nor adds to a route, and a touch
    // that begins there draws for no car, not even for the one that the last touch picked.
    const std::optional<Vec3> finger = fingerOnGround();
    if (Pointer::WentDown()) {
        if (finger) {
            const Ref<ParkCar> pick = nearestCar(*finger);
            // Set before OnFingerDown, which reads it for the distance test and the second route
            // point.
            pick->WorldFingerPos = *finger;
            pick->OnFingerDown();
            _controlCar = pick;
            _reTryButton->Object()->SetActive(true);
        } else if (_controlCar) {
            _controlCar->FingerDown = false;
            _controlCar = nullptr;
        }
    }
    if (_controlCar) {
        _controlCar->FingerDown = Pointer::IsHeld() && finger.has_value();
        if (finger) {
            _controlCar->WorldFingerPos = *finger;
        }
    }
    // A release starts the drive even if some cars have no route yet; those stay where they are.
    if (Pointer::WentUp()) {
        _pathMoveF = true;
    }
    if (_pathMoveF) {
        // At 12 metres a second, half a second gives 6 metres for every car, so cars on shorter
        // routes arrive first.
        _pathMoveLen += DriveSpeed * dt;
        for (const Ref<ParkCar>& car : _cars) {
            car->DoMovePath(_pathMoveLen);
        }
    }
    // A car without a finished route never sets Parking, so the level cannot end until every car
    // has reached its spot.
    if (std::ranges::all_of(_cars, [](const Ref<ParkCar>& car) { return car->Parking; })) {
        finish();
    }
}

void ParkGameController::finish() {
    // Set first, so that neither the retry button nor a touch can send the cars back during the
    // smiles.
    _endF = true;
    _reTryButton->Object()->SetActive(false);
    for (const Ref<ParkCar>& car : _cars) {
        car->EndF = true;
        car->Emotion([this] { _stateMachine->ChangeState(State::Complete, true); });
    }
}

void ParkGameController::OnResetButton() {
    if (_endF) {
        return;
    }
    _tutorial->Show();
    for (const Ref<ParkCar>& car : _cars) {
        car->ReTry();
    }
    // The cars are already back, but this also stops the drive and brings back the dollars.
    MoveResetSync();
}

void ParkGameController::MoveResetSync() {
    if (_endF) {
        return;
    }
    // The length goes back to zero along with the flag; otherwise the next drive would start
    // partway along the routes.
    _pathMoveLen = 0;
    _pathMoveF = false;
    for (const Ref<ParkCar>& car : _cars) {
        car->Restore();
    }
    showEverything(_stageObj.at(StageID()));
}

} // namespace Pellbrook::Park
