#pragma once

#include "core/actors/car_skin_root.h"
#include "core/actors/skin_ids.h"

namespace Pellbrook {

struct CarSkinFields {
    ObjectRef _container;
    CarSkinId _carSkinId = CarSkinId::SmallBlue;
};

/// Shows the vehicle model that an id names, or none.
class CarSkin : public Authored<CarSkinFields> {
public:
    /// Costs nothing when that model is shown already.
    void ChangeSkin(Pellbrook::CarSkinId carSkinId);

    Pellbrook::CarSkinId CarSkinId() const { return _carSkinId; }
    /// After a change to `None`, the outgoing model's until the end of the frame, and then empty.
    Ref<Pellbrook::CarSkinRoot> CarSkinRoot() const { return _carSkinRoot; }

private:
    void OnCreate() override { ChangeSkin(_carSkinId); }

    Ref<Pellbrook::CarSkinRoot> _carSkinRoot;
};

} // namespace Pellbrook
