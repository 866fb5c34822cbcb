#pragma once

#include "core/actors/customer_skin_root.h"
#include "core/actors/skin_ids.h"

namespace Pellbrook {

struct CustomerSkinFields {
    ObjectRef _container;
    /// Shown when the component is created.
    CustomerSkinId _customerSkinId = CustomerSkinId::Female01;
};

/// Shows the customer model that an id names.
class CustomerSkin : public Authored<CustomerSkinFields> {
public:
    /// How far below a car's seat point the customer is placed.
    static constexpr float WaistHeight = 0.5f;

    /// Costs nothing when that model is shown already.
    void ChangeSkin(Pellbrook::CustomerSkinId customerSkinId);

    /// The id that the template set; a change of model leaves it alone.
    Pellbrook::CustomerSkinId CustomerSkinId() const { return _customerSkinId; }

    /// The root of the model now shown.
    ObjectRef Model() const { return _currentSkinRoot->Object(); }
    Ref<Engine::Animator> Animator() const { return _currentSkinRoot->Animator(); }
    Ref<Engine::ClipPlayer> ClipPlayer() const { return _currentSkinRoot->ClipPlayer(); }

private:
    void OnCreate() override;

    Ref<CustomerSkinRoot> _currentSkinRoot;
};

} // namespace Pellbrook
