/*
 * Redraws the beam late in the frame, from where the pointer stands by then to the hit point or
 * the full LazerDistance; while Visible is off, no ray is cast.
 */
#include "shop/store/scan/barcode_scanner_lazer.h"

#include "engine/physics/physics.h"
#include "engine/render/line.h"

namespace Pellbrook::ConvenienceStore {

void BarcodeScannerLazer::OnFirstFrame() {
    _lineRenderer->SetStartWidth(LineWidth);
}

void BarcodeScannerLazer::OnLateUpdate() {
    _lineRenderer->SetEnabled(Visible);
    if (!Visible) {
        return;
    }
    const Ray beam{_rayPointer->Position(), _rayPointer->Forward()};
    const std::optional<RayHit> hit = Physics::Raycast(beam, LazerDistance);
    _lineRenderer->SetEnds(beam.Origin, hit ? hit->Point : beam.At(LazerDistance));
}

} // namespace Pellbrook::ConvenienceStore
