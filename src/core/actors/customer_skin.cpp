#include "core/actors/customer_skin.h"

#include "core/actors/skin_container.h"

namespace Pellbrook {

// A level may have chosen the model while the rig was still switched off.
void CustomerSkin::OnCreate() {
    if (!_currentSkinRoot) {
        ChangeSkin(_customerSkinId);
    }
}

void CustomerSkin::ChangeSkin(Pellbrook::CustomerSkinId customerSkinId) {
    const std::string name = EnumName(customerSkinId);
    ObjectRef model = FindShownModel(_container, name);
    if (!model) {
        ClearModels(_container);
        model = LoadModel(_container, "CustomerSkins/" + name);
    }
    if (!model) {
        Log::Error("customer skin model not found.{}", name);
        return;
    }
    _currentSkinRoot = model->Get<CustomerSkinRoot>();
}

} // namespace Pellbrook
