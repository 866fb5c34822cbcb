#pragma once

#include "core/game.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Pellbrook::ConvenienceStore {

struct BarcodeFields {
    /// Drawn across the bars once they have been read; it stays.
    Ref<Image> _scanLine;
    /// Flashes as they are read.
    Ref<Image> _hit;
    /// Shows while the barcode may be read.
    Ref<CanvasGroup> _frame;
};

/// The bars on one article. Their object carries the collider that the scanner's ray hits.
class Barcode : public Authored<BarcodeFields> {
public:
    static constexpr float FlashSeconds = 0.25f;

    ReactiveProperty<bool> EnableScanProperty{false};

    bool CanScan() const { return EnableScanProperty.Value(); }
    void SetCanScan(bool canScan) { EnableScanProperty.Set(canScan); }

    /// The answer to a read: a pulse, the scan line and a flash.
    void PlayScan();
    /// Shows or hides the frame.
    void SetEnableScan(bool enable);

private:
    void OnCreate() override;
    Task<> flashAsync();
};

/// Marks what the scanner aims at. It has no behaviour.
class BarcodeTarget : public Component {};

} // namespace Pellbrook::ConvenienceStore
