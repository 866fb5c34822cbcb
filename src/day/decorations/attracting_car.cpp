#include "day/decorations/attracting_car.h"

namespace Pellbrook::Day {

void AttractingCar::Show() {
    const float position = std::exchange(_isPrepared, false) ? _upgradePos : _carBehavior->StartPosition();
    // Shown first, since a car that has never been on places itself at its start when it is created.
    _carBehavior->Show();
    _carBehavior->SetNormalizedPosition(position);
}

void AttractingCar::PrepareUpgrade() {
    _carBehavior->SetNormalizedPosition(_upgradePos);
    _isPrepared = true;
}

} // namespace Pellbrook::Day
