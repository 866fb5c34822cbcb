#pragma once

#include "core/game.h"

namespace Engine {
class Line;
}

namespace Pellbrook::ConvenienceStore {

struct BarcodeScannerLazerFields {
    /// Where the beam starts, and its forward axis the beam's direction.
    ObjectRef _rayPointer;
    Ref<Line> _lineRenderer;
};

/// The red beam of the hand scanner, drawn while the scanner is held. It stops at whatever it meets.
class BarcodeScannerLazer : public Authored<BarcodeScannerLazerFields> {
public:
    bool Visible = false;
    float LazerDistance = 0.075f;
    float LineWidth = 0.08f;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
};

} // namespace Pellbrook::ConvenienceStore
