/*
 * Shows the state of a barcode: the frame follows the property that says whether it may be read,
 * and a read leaves the scan line on while the hit image goes out after FlashSeconds.
 */
#include "shop/store/scan/barcode.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "services/device/haptics.h"

namespace Pellbrook::ConvenienceStore {

void Barcode::OnCreate() {
    _scanLine->SetEnabled(false);
    _hit->SetEnabled(false);
    EnableScanProperty.Subscribe(this, [this](bool enable) { SetEnableScan(enable); });
}

void Barcode::PlayScan() {
    Haptics::Play(HapticPattern::MediumImpact);
    _scanLine->SetEnabled(true);
    flashAsync().Forget();
}

void Barcode::SetEnableScan(bool enable) {
    _frame->SetAlpha(enable ? 1 : 0);
}

Task<> Barcode::flashAsync() {
    _hit->SetEnabled(true);
    co_await Delay(FlashSeconds);
    _hit->SetEnabled(false);
}

} // namespace Pellbrook::ConvenienceStore
