#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::ConvenienceStore {

class Barcode;
class BarcodeScannerLazer;
class BarcodeScannerTouch;

struct BarcodeScannerFields {
    /// The one through which the emote is placed.
    Ref<Camera> _camera;
    /// Where the scan ray starts; its forward axis is the ray's direction.
    ObjectRef _scanPointer;
    Ref<BarcodeScannerTouch> _touch;
    Ref<BarcodeScannerLazer> _lazer;
    Ref<Emotion> _emotion;
};

/// The hand scanner: the finger slides it over the counter, and its ray catches a barcode that may be read.
class BarcodeScanner : public Authored<BarcodeScannerFields> {
public:
    using Callback = std::function<void()>;

    // The box in which the scanner moves, in its parent's metres.
    static constexpr float MinXRange = -0.12f;
    static constexpr float MaxXRange = 0.12f;
    static constexpr float MinZRange = -0.1f;
    static constexpr float MaxZRange = 0.25f;
    static constexpr float ScanReach = 3.0f;
    static constexpr float SnapSeconds = 0.25f;
    static constexpr float RestoreSeconds = 0.5f;
    /// Where the scanner rests over a barcode that it reads, from the barcode, and how much more it tips forward.
    static constexpr Vec3 SnapOffset{0.065f, -0.11f, 0.05f};
    static constexpr float SnapTilt = 15;
    /// The customer's approval shows this far above the barcode on the screen, in pixels of its 1080 across: clear
    /// of the scan window and of the next article, which lands on the same spot.
    static constexpr Vec2 EmoteShift{60, 340};
    static constexpr Vec3 RestAngles{-10, 0, 0};

    bool CanScan = false;
    bool CanTouch = false;
    Ref<Barcode> ScanningBarcode;

    /// Still looking for a barcode.
    bool IsScanning() const { return !ScanningBarcode; }

    /// Lays the scanner over the caught barcode, which then shows that it has been read.
    void MoveToBarcode(Callback callback) { moveToBarcodeAsync(std::move(callback)).Forget(); }
    /// Takes the scanner back to where it rests.
    void Restore(Callback callback) { restoreAsync(std::move(callback)).Forget(); }

    void OnDragStart(ObjectRef model, Vec3 delta);
    void OnDragging(ObjectRef model, Vec3 delta);
    void OnDragEnd(ObjectRef model, Vec3 delta);
    /// Keeps the scanner inside its box.
    static void RestrictMovement(ObjectRef model);

private:
    void OnCreate() override;
    void move(ObjectRef model, Vec3 delta) const;
    void scan();
    Task<> moveToBarcodeAsync(Callback callback);
    Task<> restoreAsync(Callback callback);
    ObjectRef scanner() const;
};

} // namespace Pellbrook::ConvenienceStore
