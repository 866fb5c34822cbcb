/*
 * Moves the hand scanner with the finger, then plays its snap onto a caught barcode and its way
 * back. Drag events come from the touch surface: with CanTouch they move the model, and with
 * CanScan as well each drag step casts a ray that may fill ScanningBarcode. MoveToBarcode needs
 * that field set, and Restore clears it.
 */
#include "shop/store/scan/barcode_scanner.h"

#include "core/actors/emotion.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "shop/store/scan/barcode.h"
#include "shop/store/scan/barcode_scanner_lazer.h"
#include "shop/store/scan/barcode_scanner_touch.h"

namespace Pellbrook::ConvenienceStore {
namespace {

/// Each angle in [0, 360).
Vec3 wrapped(Vec3 degrees) {
    // Floor rounds down for negative angles too: -10 / 360 floors to -1, so -10 becomes 350, while
    // 370 becomes 10.
    const auto wrap = [](float angle) { return angle - 360 * std::floor(angle / 360); };
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

} // namespace

void BarcodeScanner::OnCreate() {
    _touch->OnDragStart.Subscribe(this, [this](const auto& drag) { OnDragStart(drag.first, drag.second); });
    _touch->OnDragging.Subscribe(this, [this](const auto& drag) { OnDragging(drag.first, drag.second); });
    _touch->OnDragEnd.Subscribe(this, [this](const auto& drag) { OnDragEnd(drag.first, drag.second); });
}

void BarcodeScanner::OnDragStart(ObjectRef model, Vec3 delta) {
    if (CanTouch) {
        move(model, delta);
        _lazer->Visible = true;
    }
}

void BarcodeScanner::OnDragging(ObjectRef model, Vec3 delta) {
    if (!CanTouch) {
        return;
    }
    move(model, delta);
    if (CanScan) {
        scan();
    }
}

void BarcodeScanner::OnDragEnd(ObjectRef /*model*/, Vec3 /*delta*/) {
    // Not tied to CanTouch, so the beam goes out even if touch was turned off during the drag.
    _lazer->Visible = false;
}

void BarcodeScanner::RestrictMovement(ObjectRef model) {
    const Vec3 at = model->LocalPosition();
    model->SetLocalPosition({std::clamp(at.x, MinXRange, MaxXRange), at.y, std::clamp(at.z, MinZRange, MaxZRange)});
}

void BarcodeScanner::move(ObjectRef model, Vec3 delta) const {
    model->SetLocalPosition(model->LocalPosition() + delta);
    RestrictMovement(model);
}

void BarcodeScanner::scan() {
    const std::optional<RayHit> hit = Physics::Raycast({_scanPointer->Position(), _scanPointer->Forward()}, ScanReach);
    if (!hit) {
        return;
    }
    const Ref<Barcode> barcode = hit->Object->Get<Barcode>();
    if (barcode && barcode->CanScan()) {
        ScanningBarcode = barcode;
    }
}

Task<> BarcodeScanner::moveToBarcodeAsync(Callback callback) {
    // Kept locally, since restoreAsync may clear ScanningBarcode while this coroutine waits for
    // the tween.
    const Ref<Barcode> barcode = ScanningBarcode;
    const ObjectRef code = barcode->Object();
    const ObjectRef model = scanner();
    const ObjectRef codeParent = code->Parent();
    const ObjectRef scannerParent = model->Parent();
    const ObjectRef common = codeParent->Parent();
    // Under one parent the two local positions share a frame, so the barcode's point plus
    // SnapOffset can serve as the model's target.
    code->SetParent(common, Keep::WorldPose);
    model->SetParent(common, Keep::WorldPose);

    const Vec3 point = code->LocalPosition();
    // An x of -10 wraps to 350, so the tween aims at 350 - 15 = 335, the same tilt as -25.
    const Vec3 angles = wrapped(model->LocalEuler());
    co_await Sequence(this)
        .Append(Tween::LocalMove(model, point + SnapOffset, SnapSeconds).Eased(Ease::Linear))
        .Join(Tween::LocalEuler(model, {angles.x - SnapTilt, angles.y, angles.z}, SnapSeconds).Eased(Ease::Linear));

    // The world pose is kept, so neither jumps, and the scanner is back in the frame of its drag
    // box and of StartLocalPosition.
    code->SetParent(codeParent, Keep::WorldPose);
    model->SetParent(scannerParent, Keep::WorldPose);
    // Above the barcode as it stands in the world, wherever the shop is.
    _emotion->SetScreenPoint(_camera, code->Position(), EmoteShift);
    _emotion->Play(EmotionType::Like, 1.5f);
    barcode->PlayScan();
    if (callback) {
        callback();
    }
}

Task<> BarcodeScanner::restoreAsync(Callback callback) {
    // Touch goes off first, or a drag would move the model against the tween; it is not turned on
    // again here.
    CanTouch = false;
    ScanningBarcode = {};
    const ObjectRef model = scanner();
    co_await Sequence(this)
        .Append(Tween::LocalMove(model, _touch->StartLocalPosition(), RestoreSeconds).Eased(Ease::Linear))
        .Join(Tween::LocalEuler(model, RestAngles, RestoreSeconds).Eased(Ease::Linear));
    _lazer->Visible = false;
    if (callback) {
        callback();
    }
}

ObjectRef BarcodeScanner::scanner() const {
    return _touch->ScannerTransform();
}

} // namespace Pellbrook::ConvenienceStore
