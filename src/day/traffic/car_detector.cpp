#include "day/traffic/car_detector.h"

#include "engine/physics/collider.h"

namespace Pellbrook::Day {

void CarDetector::OnOverlapBegin(Ref<Collider> other) {
    const std::string& tag = other->Object()->Tag;
    if (tag == CarTag) {
        _isCarDetecting = true;
    } else if (tag == StopAreaTag) {
        _isStopAreaDetecting = true;
    }
}

void CarDetector::OnOverlapEnd(Ref<Collider> other) {
    if (other->Object()->Tag == CarTag) {
        _isCarDetecting = false;
    }
}

void CarDetector::OnDisable() {
    // A hidden car does not hear the one ahead leave, and would wait for it for ever.
    _isCarDetecting = false;
}

} // namespace Pellbrook::Day
