/*
 * Spins the dollar at a speed independent of frame rate, and sets the letter's rotation once.
 */
#include "forecourt/park/park_dollar.h"

#include "engine/runtime/time.h"

namespace Pellbrook::Park {

void ParkDollar::OnUpdate() {
    Object()->Rotate({0, TurnDegreesPerSecond * Time::Delta(), 0});
}

void ParkPRot::OnFirstFrame() {
    Object()->SetEuler(FlatAngles);
}

} // namespace Pellbrook::Park
