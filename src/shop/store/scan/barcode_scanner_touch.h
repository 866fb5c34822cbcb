#pragma once

#include "core/game.h"
#include "engine/ui/pointer_handler.h"

namespace Pellbrook::ConvenienceStore {

struct BarcodeScannerTouchFields {
    /// The scanner's model, which the finger moves.
    ObjectRef _scanner;
};

/// The surface on which the finger moves the hand scanner. It reports the finger's movement in the scanner's local
/// metres: the screen's horizontal on x and its vertical on z.
class BarcodeScannerTouch : public Authored<BarcodeScannerTouchFields>, public PointerHandler {
public:
    /// Screen pixels to a metre of the scanner's movement.
    static constexpr float PixelsPerMetre = 2000;

    Subject<std::pair<ObjectRef, Vec3>> OnDragStart;
    Subject<std::pair<ObjectRef, Vec3>> OnDragging;
    Subject<std::pair<ObjectRef, Vec3>> OnDragEnd;

    ObjectRef ScannerTransform() const { return _scanner; }
    Vec3 StartLocalPosition() const { return _startLocalPosition; }

    void OnPointerDown(const PointerEvent& event) override { OnDragStart.Emit({_scanner, movement(event)}); }
    void OnDrag(const PointerEvent& event) override { OnDragging.Emit({_scanner, movement(event)}); }
    void OnPointerUp(const PointerEvent& event) override { OnDragEnd.Emit({_scanner, movement(event)}); }

private:
    void OnCreate() override { _startLocalPosition = _scanner->LocalPosition(); }

    static Vec3 movement(const PointerEvent& event) { return Vec3(event.Delta.x, 0, event.Delta.y) / PixelsPerMetre; }

    Vec3 _startLocalPosition;
};

} // namespace Pellbrook::ConvenienceStore
