/*
 * Swaps a car's model: one of the right name that is already shown is kept, otherwise the
 * container is emptied and the model loaded.
 */
#include "core/actors/car_skin.h"

#include "core/actors/skin_container.h"

namespace Pellbrook {

void CarSkin::ChangeSkin(Pellbrook::CarSkinId carSkinId) {
    const std::string name = EnumName(carSkinId);
    if (const ObjectRef shown = FindShownModel(_container, name)) {
        _carSkinRoot = shown->Get<Pellbrook::CarSkinRoot>();
        return;
    }
    // `None` loads nothing afterwards, so this is what leaves the car without a model.
    ClearModels(_container);
    _carSkinId = carSkinId;
    if (carSkinId == Pellbrook::CarSkinId::None) {
        Log::Info("car skin Id is none.");
    } else if (const ObjectRef model = LoadModel(_container, name)) {
        _carSkinRoot = model->Get<Pellbrook::CarSkinRoot>();
    } else {
        Log::Error("car skin model not found.{}", name);
    }
}

} // namespace Pellbrook
