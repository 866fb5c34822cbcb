/*
 * Finds, clears and loads the models under a container; CustomerSkin looks for the shown one first
 * and loads only when it is absent.
 */
#include "core/actors/skin_container.h"

#include "engine/assets/assets.h"

namespace Pellbrook {

ObjectRef FindShownModel(ObjectRef container, std::string_view name) {
    for (const ObjectRef& model : container->Children()) {
        if (!model->IsBeingDestroyed()) {
            // The first live child decides; later ones are not compared.
            return model->Name == name ? model : nullptr;
        }
    }
    return {};
}

void ClearModels(ObjectRef container) {
    for (const ObjectRef& model : container->Children()) {
        model->Destroy();
    }
}

ObjectRef LoadModel(ObjectRef container, const std::string& key) {
    const AssetHandle<ObjectTemplate> asset = Assets::Load<ObjectTemplate>(key);
    if (!asset) {
        return {};
    }
    const ObjectRef model = asset->Instantiate(container);
    // The callback does nothing itself: its capture holds the asset until the model is disposed
    // of.
    Subscription(model).OnDispose([asset] {});
    return model;
}

} // namespace Pellbrook
