/*
 * Picks the car for the level's record, then runs the wash as one sequence: hint, drive, closing
 * camera move, celebration and handover of the customer. Waking must come before starting, because
 * it chooses the car that the sequence uses. The end of the drive, not the state of the foam,
 * leads to the win.
 */
#include "forecourt/carwash/car_wash_game_controller.h"

#include "day/screens/ui_tutorial_controller_v2.h"
#include "forecourt/carwash/car_wash_brush_controller.h"
#include "forecourt/carwash/car_wash_camera_controller.h"
#include "forecourt/carwash/car_wash_car_controller.h"
#include "services/device/haptics.h"

namespace Pellbrook::CarWash {
namespace {

CarSkinId washedSkin(CarWashData::Car style) {
    switch (style) {
    case CarWashData::Car::SmallBlue:
        return CarSkinId::SmallBlue;
    case CarWashData::Car::SedanBlack:
        return CarSkinId::SedanBlack;
    case CarWashData::Car::MuscleBlue:
        return CarSkinId::MuscleBlue;
    }
    // Reached only by a value outside the enumerators.
    return CarSkinId::SmallBlue;
}

} // namespace

// Takes the customer by value, so the caller's copy stays as it was. Without a record the car is
// the small blue one, matching the fallback in `OnAwake`.
Day::DayCustomer CarWashGameController::Washed(const CarWashData* data, Day::DayCustomer customer) {
    customer.Car = washedSkin(data ? data->CarStyle : CarWashData::Car::SmallBlue);
    return customer;
}

void CarWashGameController::OnAwake() {
    // All three are switched off first, so whichever the scene left on, just the chosen one shows.
    for (const Ref<CarWashCarController>& car : {_smallCarController, _vanCarController, _muscleCarController}) {
        car->Object()->SetActive(false);
    }
    const std::shared_ptr<const CarWashData> data = LevelDataAs<CarWashData>();
    const CarWashData::Car style = data ? data->CarStyle : CarWashData::Car::SmallBlue;
    switch (style) {
    case CarWashData::Car::SmallBlue:
        _carController = _smallCarController;
        break;
    case CarWashData::Car::SedanBlack:
        _carController = _vanCarController;
        break;
    case CarWashData::Car::MuscleBlue:
        _carController = _muscleCarController;
        break;
    }
    _carController->Object()->SetActive(true);
}

Task<> CarWashGameController::Run(CancellationToken ct) {
    _tutorialController->SetLockTime(HintLockSeconds);
    _tutorialController->Show();
    // Not awaited, because the brush has to work while the car drives. Its loop ends with `ct` and
    // not with the drive.
    _brushController->RunAsync(_carController->Stencilprefab(), ct).Forget();
    co_await _carController->MoveAsync(ct);
    co_await NextFrame();
    co_await _cameraController->MoveToWinAsync(ClosingSeconds);
    _brushController->StopParticles();
    _tutorialController->Hide();
    Haptics::Play(HapticPattern::Selection);
    co_await _carController->OnWinAsync();
    // The levels after this one show the customer's car clean.
    if (DayCustomize && DayCustomize->Customer()) {
        DayCustomize->SetCustomer(Washed(LevelDataAs<CarWashData>().get(), *DayCustomize->Customer()));
    }
    // Set last, so the level reports completion only after the celebration has ended and the
    // customer has been updated.
    _win = true;
}

} // namespace Pellbrook::CarWash
