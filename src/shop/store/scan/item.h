#pragma once

#include "core/game.h"

namespace Engine {
class RigidBody;
}

namespace Pellbrook::ConvenienceStore {

class Barcode;

struct ItemFields {
    /// What is seen of the article.
    ObjectRef _model;
    /// Without gravity until the article is dropped.
    Ref<RigidBody> _rigidbody;
    /// The local rotation that shows the barcode to the scanner.
    Vec3 _barCodeAngle;
    /// Its local position in the scan area.
    Vec3 _offsetPosition;
    Ref<Barcode> _barCode;
};

/// One article that the customer buys.
class Item : public Authored<ItemFields> {
public:
    static constexpr float TurnSeconds = 0.35f;
    static constexpr float ArriveSeconds = 0.35f;
    static constexpr float TrashDelaySeconds = 0.5f;
    static constexpr float TrashSeconds = 0.75f;

    Ref<Barcode> BarCode() const { return _barCode; }
    Ref<RigidBody> Body() const { return _rigidbody; }

    /// Turns its barcode up and brings it to that local position of the scan area; then calls back.
    void MoveToScanArea(Vec3 scanArea, std::function<void()> callback);
    /// Sweeps it to that point of the world, where it disappears.
    void MoveToTrashArea(Vec3 trashArea);
    /// Its barcode may be read, and shows its frame.
    void EnableScan();
    void UseGravity();

private:
    void holdStill();
    Task<> trashAsync(Vec3 trashArea);
};

} // namespace Pellbrook::ConvenienceStore
